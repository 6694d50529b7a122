/*
 * Draws the preview of an exchange file or drawing off screen and writes it as a picture, with an
 * optional text trace of the canvas calls. The options are checked first, then the outputs are
 * compared with the input, then the drawing is loaded, and after that the outputs are opened. One
 * preview object carries the loaded drawing from there through FirstShow to DrawView. The trace is
 * committed before the picture is encoded, and a failure at any of these steps ends the command
 * with kExitFailure.
 */
#include <cctype>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <string>

#include "app/cli/commands.h"
#include "app/cli/input.h"
#include "app/cli/render_target.h"
#include "app/image_search.h"
#include "app/long_render.h"
#include "app/preview.h"
#include "graphics/recording_canvas.h"
#include "platform/atomic_file.h"
#include "platform/clock.h"
#include "platform/executable_path.h"
#include "platform/keyboard.h"
#include "platform/registry.h"
#include "platform/utf8.h"
#include "search/host_lookup.h"
#include "search/image_list.h"

namespace vesk::cli {

namespace {

namespace fs = std::filesystem;

// The command table in main.cpp spells out the same text for --help, so a new option has to be
// added in both places.
constexpr const char* kRenderUsage = "[FILE] -o OUT.png [--size WxH] [--search] [--trace OUT.txt]";

// An unset `file` selects the default exchange file and an empty `trace` means that no trace is
// wanted.
struct RenderOptions {
  std::optional<std::string> file;
  std::string out;
  std::string trace;
  const char* format = "PNG";
  int width = 800;
  int height = 600;
  bool search = false;
};

// Reads WIDTHxHEIGHT; RenderSizeAllowed says whether the picture may be that large.
bool ParseSize(const std::string& text, int& w, int& h) {
  // "800x600" splits at index 3: the left number must use all 3 characters and the right one all 7
  // - 3 - 1 = 3. "800x600px" fails because only 3 of the 5 characters on the right are used. A
  // sign passes here, so the range is left to the caller's check.
  const std::size_t x = text.find('x');
  if (x == std::string::npos) return false;
  try {
    std::size_t used = 0;
    w = std::stoi(text.substr(0, x), &used);
    if (used != x) return false;
    h = std::stoi(text.substr(x + 1), &used);
    if (used != text.size() - x - 1) return false;
  } catch (const std::exception&) {
    // std::stoi throws when there are no digits, as in "x600", and when the number does not fit an
    // int. `w` may already have been changed by then.
    return false;
  }
  return true;
}

// The picture format that the output's extension names: PNG also for standard output and a name
// without extension; nothing for any other extension or one this build cannot write.
const char* PictureFormat(const fs::path& out) {
  if (IsStandardStream(out)) return "PNG";
  std::string extension = ArgFromPath(out.extension());
  // "OUT.JPG" must count as ".jpg". The cast to unsigned char is needed because std::tolower is
  // undefined for negative char values, which bytes outside ASCII can be.
  for (char& c : extension)
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  const char* format = nullptr;
  if (extension.empty() || extension == ".png") format = "PNG";
  if (extension == ".jpg" || extension == ".jpeg") format = "JPEG";
  if (extension == ".bmp") format = "BMP";
  return format != nullptr && CanEncode(format) ? format : nullptr;
}

// Returns false so that ParseOptions can print the message and fail in one return statement.
bool UsageError(const std::string& message) {
  std::cerr << "vesk-cli: render: " << message << "\nusage: vesk-cli render " << kRenderUsage
            << '\n';
  return false;
}

// Reads the arguments from left to right; when an option is repeated, the later value replaces the
// earlier one. What depends on the whole set, such as the output being given, is checked after the
// loop.
bool ParseOptions(const Args& args, RenderOptions& o) {
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    const bool hasValue = i + 1 < args.size();
    if (a == "-o" || a == "--trace" || a == "--size") {
      if (!hasValue) return UsageError("'" + a + "' needs a value");
      // Stepping `i` here keeps the loop from reading the value as an argument of its own, so "-o
      // -" takes "-" as the output.
      const std::string& v = args[++i];
      if (a == "-o") {
        o.out = v;
      } else if (a == "--trace") {
        o.trace = v;
      } else if (!ParseSize(v, o.width, o.height) || !RenderSizeAllowed(o.width, o.height)) {
        return UsageError("--size wants WIDTHxHEIGHT, each 1 to " + std::to_string(kMaxRenderSide) +
                          " and at most " + std::to_string(kMaxRenderPixels) + " pixels in all (" +
                          std::to_string(kMaxRenderSquare) + "x" +
                          std::to_string(kMaxRenderSquare) + "), not '" + v + "'");
      }
    } else if (a == "--search") {
      // A lone "-" is too short for the next test and so becomes FILE, which stands for standard
      // input.
      o.search = true;
    } else if (a.size() > 1 && a[0] == '-') {
      return UsageError("unknown option '" + a + "'");
    } else if (o.file) {
      return UsageError("unexpected argument '" + a + "'");
    } else {
      o.file = a;
    }
  }
  if (o.out.empty()) return UsageError("the output file is missing (-o OUT.png)");
  o.format = PictureFormat(PathFromArg(o.out));
  if (o.format == nullptr) {
    return UsageError(std::string("the picture is written as ") +
                      (CanEncode("JPEG") ? ".png, .jpg or .bmp" : ".png or .bmp") + ", not '" +
                      o.out + "'");
  }
  // Comparing the text catches "-" given twice and one name for two files that do not exist yet,
  // which SameFile cannot match. `out` is not empty here, so a trace that was not asked for never
  // clashes.
  if (o.out == o.trace) return UsageError("the picture and the trace need two outputs");
  return true;
}

// Whether two paths name one existing file, by identity rather than by name.
bool SameFile(const fs::path& a, const fs::path& b) {
  // The error_code form does not throw for a path that is not there, so an output yet to be
  // created simply counts as a different file.
  std::error_code error;
  return fs::equivalent(a, b, error) && !error;
}

// Refuses outputs that would overwrite the exchange file or each other.
bool OutputsAllowed(const RenderOptions& o, const fs::path& input) {
  const auto clash = [](const std::string& name, const char* message) {
    std::cerr << "vesk-cli: render: " << name << ": " << message << '\n';
    return false;
  };
  constexpr const char* kInput = "is the exchange file, which is never written";
  const fs::path out = PathFromArg(o.out);
  // With standard input there is no input file that an output could overwrite.
  const bool fromFile = !IsStandardStream(input);
  if (fromFile && SameFile(out, input)) return clash(o.out, kInput);
  if (o.trace.empty()) return true;
  const fs::path trace = PathFromArg(o.trace);
  if (fromFile && SameFile(trace, input)) return clash(o.trace, kInput);
  if (SameFile(out, trace)) return clash(o.trace, "is the picture's file too");
  return true;
}

// Standard output for "-", otherwise a file that appears only once it is complete.
class Output {
 public:
  // Leaves `file_` unset for standard output; the other methods choose between the two by that
  // alone.
  explicit Output(const fs::path& path) {
    if (!IsStandardStream(path)) file_.emplace(path);
  }
  bool is_open() const { return !file_ || file_->is_open(); }
  std::ostream& stream() { return file_ ? file_->stream() : std::cout; }
  // A failed write to std::cout leaves its error state set, so the flush reports earlier failures
  // as well.
  bool Commit() { return file_ ? file_->Commit() : static_cast<bool>(std::cout.flush()); }

 private:
  std::optional<AtomicFileWriter> file_;
};

int CannotWrite(const char* what, const std::string& name) {
  std::cerr << "vesk-cli: render: cannot write the " << what << ' ' << name << '\n';
  return kExitFailure;
}

}  // namespace

int RunRender(const Args& args) {
  RenderOptions o;
  if (!ParseOptions(args, o)) return kExitFailure;
  const fs::path input = ExchangeFilePath(o.file);
  if (!OutputsAllowed(o, input)) return kExitFailure;

  SystemClock clock;
  RenderProgress progress(
      clock, [](const std::string& line) { std::cerr << "vesk-cli: render: " << line << '\n'; });
  // Declared after `progress`, so it is destroyed before the object it refers to.
  const ProgressTicker ticker(progress);
  TPreview preview(clock);
  // Loading comes before the outputs are opened, so input that cannot be read ends the command
  // without touching them.
  if (!LoadExchangeFile(input, preview.JG, &preview.Drawing)) return kExitFailure;

  // Both outputs are opened before the drawing work, so a path that cannot be opened is reported
  // without waiting for the render.
  Output picture(PathFromArg(o.out));
  if (!picture.is_open()) return CannotWrite("picture", o.out);
  std::optional<Output> trace;
  if (!o.trace.empty()) {
    trace.emplace(PathFromArg(o.trace));
    if (!trace->is_open()) return CannotWrite("trace", o.trace);
  }

  progress.Enter(RenderStep::kPreparing);
  const std::unique_ptr<RenderTarget> surface = MakeRenderTarget(o.width, o.height);
  if (!surface) {
    std::cerr << "vesk-cli: render: not enough memory for a picture of " << o.width << "x"
              << o.height << " pixels\n";
    return kExitFailure;
  }
  progress.Enter(RenderStep::kDrawing);
  const TSettings settings = OpenDatFile(ExecutableFolder() / "vesk.dat");
  preview.FirstShow(settings, o.width, o.height);

  // The trace goes to its file as the canvas is called, so it is never held in memory.
  Canvas& canvas = surface->canvas();
  RecordingCanvas recorder(&canvas, trace ? &trace->stream() : nullptr);
  // Without a trace the preview draws straight on the surface's canvas and the recorder, which
  // then has no stream, is bypassed.
  Canvas& target = trace ? static_cast<Canvas&>(recorder) : canvas;
  NoKeyboard keyboard;
  const auto redraw = [&] { preview.DrawView(target, o.width, o.height, keyboard); };
  if (o.search) {
    const std::unique_ptr<ClassesRoot> classes = OpenClassesRoot();
    const THostProgram host = LocateHostProgram(
        MachineHostClues(classes.get(), TextFromPath(input), preview.JG.ZumenFile));
    // The search is handed `redraw` instead of the picture being drawn here first, so it decides
    // when the view is drawn.
    SearchImageReferences(preview, redraw, DrawingLabel(preview.JG), host.path);
  } else {
    redraw();
  }
  // If the trace cannot be completed, the picture is not committed either.
  if (trace && !trace->Commit()) return CannotWrite("trace", o.trace);

  progress.Enter(RenderStep::kWriting);
  std::string bytes;
  // The picture is encoded completely in memory first, so a failed encoding writes none of its
  // bytes to the output.
  if (!surface->Encode(o.format, bytes)) return CannotWrite("picture", o.out);
  picture.stream().write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!picture.Commit()) return CannotWrite("picture", o.out);
  progress.Finish();
  return kExitOk;
}

}  // namespace vesk::cli
