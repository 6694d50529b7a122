#include <QGuiApplication>
#include <QImage>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>

#include "app/cli/commands.h"
#include "app/cli/input.h"
#include "app/image_search.h"
#include "app/preview.h"
#include "graphics/recording_canvas.h"
#include "platform/clock.h"
#include "platform/executable_path.h"
#include "platform/keyboard.h"
#include "platform/registry.h"
#include "qt/qt_canvas.h"
#include "search/host_lookup.h"
#include "search/image_list.h"

namespace vesk::cli {

namespace {

constexpr const char* kRenderUsage = "[FILE] -o OUT.png [--size WxH] [--search] [--trace OUT.txt]";
constexpr int kMaxSide = 16384;

struct RenderOptions {
  std::optional<std::string> file;
  std::string out;
  std::string trace;
  int width = 800;
  int height = 600;
  bool search = false;
};

bool ParseSize(const std::string& text, int& w, int& h) {
  const std::size_t x = text.find('x');
  if (x == std::string::npos) return false;
  try {
    std::size_t used = 0;
    w = std::stoi(text.substr(0, x), &used);
    if (used != x) return false;
    h = std::stoi(text.substr(x + 1), &used);
    if (used != text.size() - x - 1) return false;
  } catch (const std::exception&) {
    return false;
  }
  return w > 0 && h > 0 && w <= kMaxSide && h <= kMaxSide;
}

bool UsageError(const std::string& message) {
  std::cerr << "vesk-cli: render: " << message << "\nusage: vesk-cli render " << kRenderUsage
            << '\n';
  return false;
}

bool ParseOptions(const Args& args, RenderOptions& o) {
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    const bool hasValue = i + 1 < args.size();
    if (a == "-o" || a == "--trace" || a == "--size") {
      if (!hasValue) return UsageError("'" + a + "' needs a value");
      const std::string& v = args[++i];
      if (a == "-o") {
        o.out = v;
      } else if (a == "--trace") {
        o.trace = v;
      } else if (!ParseSize(v, o.width, o.height)) {
        return UsageError("--size wants WIDTHxHEIGHT, each 1 to " + std::to_string(kMaxSide) +
                          ", not '" + v + "'");
      }
    } else if (a == "--search") {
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
  return true;
}

bool WriteTrace(const std::string& path, const RecordingCanvas& recorder) {
  std::ofstream out(std::filesystem::u8path(path), std::ios::binary | std::ios::trunc);
  for (const std::string& line : recorder.TraceLines())
    out << line << '\n';
  out.flush();
  if (!out) std::cerr << "vesk-cli: render: cannot write the trace " << path << '\n';
  return static_cast<bool>(out);
}

}  // namespace

int RunRender(const Args& args) {
  RenderOptions o;
  if (!ParseOptions(args, o)) return kExitFailure;

  SystemClock clock;
  TPreview preview(clock);
  if (!LoadExchangeFile(ExchangeFilePath(o.file), preview.JG, &preview.Drawing))
    return kExitFailure;

  // Fonts need a GUI application; the offscreen platform needs no display.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  int argc = 1;
  char name[] = "vesk-cli";
  char* argv[] = {name, nullptr};
  QGuiApplication app(argc, argv);
  const TSettings settings = OpenDatFile((ExecutableFolder() / "vesk.dat").string());
  preview.FirstShow(settings, o.width, o.height);

  QtCanvas canvas(o.width, o.height);
  RecordingCanvas recorder(&canvas);
  Canvas& target = o.trace.empty() ? static_cast<Canvas&>(canvas) : recorder;
  NoKeyboard keyboard;
  const auto redraw = [&] { preview.DrawView(target, o.width, o.height, keyboard); };
  if (o.search) {
    SearchImageReferences(preview, redraw, DrawingLabel(preview.JG),
                          FindHostProgram(*OpenClassesRoot()));
  } else {
    redraw();
  }

  if (!o.trace.empty() && !WriteTrace(o.trace, recorder)) return kExitFailure;
  if (!canvas.Image().save(QString::fromStdString(o.out), "PNG")) {
    std::cerr << "vesk-cli: render: cannot write the picture " << o.out << '\n';
    return kExitFailure;
  }
  return kExitOk;
}

}  // namespace vesk::cli
