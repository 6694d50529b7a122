#include <charconv>
#include <cmath>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/cli/commands.h"
#include "app/cli/input.h"
#include "app/cli/reference_writers.h"
#include "app/cli/terminal_text.h"
#include "app/image_search.h"
#include "app/picture_candidates.h"
#include "app/preview.h"
#include "jww/drawing_folder.h"
#include "platform/clock.h"
#include "platform/file_system.h"
#include "platform/registry.h"
#include "platform/utf8.h"
#include "search/host_lookup.h"
#include "search/image_list.h"
#include "search/search_hits.h"

namespace vesk::cli {

namespace {

namespace fs = std::filesystem;

constexpr int kExitMissing = 1;  // --fail-on-missing: a picture is missing or undecidable
// Drawings from this size on report their reading in folder runs: they take seconds.
constexpr std::size_t kLargeDrawing = 16 * kJwwProgressStep;

enum class Format { kText, kJson, kCsv };

struct ListOptions {
  std::vector<std::string> files;  // the files and, with --recursive, folders named
  Format format = Format::kText;
  bool labels = false;
  bool failOnMissing = false;
  bool recursive = false;   // a folder named stands for every drawing file below it
  bool candidates = false;  // look for the missing pictures
  bool limitGiven = false;
  CandidateLimits limits;
};

// Candidates shown under a missing line of the text output; the JSON and CSV count them all.
constexpr std::size_t kCandidatesShown = 5;

bool UsageError(const std::string& message) {
  std::cerr << "vesk-cli: list: " << message << "\nusage: vesk-cli list " << kListUsage << '\n';
  return false;
}

bool ParseFormat(const std::string& word, Format& format) {
  if (word == "text") {
    format = Format::kText;
  } else if (word == "json") {
    format = Format::kJson;
  } else if (word == "csv") {
    format = Format::kCsv;
  } else {
    return UsageError("--format wants text, json or csv, not '" + word + "'");
  }
  return true;
}

// A whole number from min to max.
bool ParseCount(const std::string& option, const std::string& word, std::int64_t min,
                std::int64_t max, std::int64_t& value) {
  std::int64_t v = 0;
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), v);
  if (error != std::errc() || end != word.data() + word.size() || v < min || v > max) {
    return UsageError(option + " wants a whole number from " + std::to_string(min) + " to " +
                      std::to_string(max) + ", not '" + word + "'");
  }
  value = v;
  return true;
}

bool ParseSeconds(const std::string& word, std::chrono::milliseconds& time) {
  double seconds = 0;
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), seconds);
  if (error != std::errc() || end != word.data() + word.size() || !(seconds > 0) ||
      seconds > 86400) {
    return UsageError("--candidate-seconds wants seconds above 0 up to 86400, not '" + word + "'");
  }
  time = std::chrono::milliseconds(std::max<std::int64_t>(1, std::llround(seconds * 1000)));
  return true;
}

// An option's value: after "=", or the next argument.
bool OptionValue(const Args& args, std::size_t& i, const std::string& option, std::string& value) {
  const std::string& a = args[i];
  if (a.size() > option.size()) {
    value = a.substr(option.size() + 1);
    return true;
  }
  if (i + 1 == args.size()) return UsageError("'" + option + "' needs a value");
  value = args[++i];
  return true;
}

bool IsOption(const std::string& a, const std::string& option) {
  return a == option || (a.starts_with(option) && a[option.size()] == '=');
}

bool ParseLimit(const Args& args, std::size_t& i, ListOptions& o) {
  const std::string& a = args[i];
  std::string value;
  std::int64_t n = 0;
  o.limitGiven = true;
  if (IsOption(a, "--candidate-depth")) {
    if (!OptionValue(args, i, "--candidate-depth", value) ||
        !ParseCount("--candidate-depth", value, 0, 1000, n)) {
      return false;
    }
    o.limits.depth = static_cast<int>(n);
    return true;
  }
  if (IsOption(a, "--candidate-entries")) {
    if (!OptionValue(args, i, "--candidate-entries", value) ||
        !ParseCount("--candidate-entries", value, 1, 1'000'000'000, n)) {
      return false;
    }
    o.limits.entries = n;
    return true;
  }
  return OptionValue(args, i, "--candidate-seconds", value) && ParseSeconds(value, o.limits.time);
}

bool ParseOptions(const Args& args, ListOptions& o) {
  bool optionsEnded = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (optionsEnded) {
      o.files.push_back(a);
    } else if (a == "--") {
      optionsEnded = true;
    } else if (a == "--candidates") {
      o.candidates = true;
    } else if (IsOption(a, "--candidate-depth") || IsOption(a, "--candidate-entries") ||
               IsOption(a, "--candidate-seconds")) {
      if (!ParseLimit(args, i, o)) return false;
    } else if (a == "--labels") {
      o.labels = true;
    } else if (a == "--fail-on-missing") {
      o.failOnMissing = true;
    } else if (a == "--recursive" || a == "-r") {
      o.recursive = true;
    } else if (a == "--format") {
      if (i + 1 == args.size()) return UsageError("'--format' needs a value");
      if (!ParseFormat(args[++i], o.format)) return false;
    } else if (a.starts_with("--format=")) {
      if (!ParseFormat(a.substr(9), o.format)) return false;
    } else if (a.size() > 1 && a[0] == '-') {
      return UsageError("unknown option '" + a + "'");
    } else {
      o.files.push_back(a);
    }
  }
  if (o.labels && o.format != Format::kText) {
    return UsageError("--labels goes with the text format only");
  }
  if (o.recursive && o.files.empty()) return UsageError("--recursive needs a folder");
  if (o.limitGiven && !o.candidates) return UsageError("the candidate limits go with --candidates");
  return true;
}

// What one file's search found, counted for the summary and the exit status; added up over a run.
struct Counts {
  std::size_t references = 0;
  int found = 0;
  int missing = 0;
  int undecidable = 0;
  int packed = 0;  // found inside the drawing file
  int hidden = 0;  // on hidden layers of the drawing file

  Counts& operator+=(const Counts& other) {
    references += other.references;
    found += other.found;
    missing += other.missing;
    undecidable += other.undecidable;
    packed += other.packed;
    hidden += other.hidden;
    return *this;
  }
  bool AnyMissing() const { return missing > 0 || undecidable > 0; }
};

// Counts one listed reference.
void Count(const TImageResolution& r, Counts& c) {
  ++c.references;
  if (r.reason == MissingReason::kPackedInDrawing) ++c.packed;
  if (r.hiddenLayer) ++c.hidden;
  if (r.Found()) {
    ++c.found;
  } else if (r.kind == RefKind::kRelativeUnsaved || r.kind == RefKind::kRelativeNoFolder) {
    ++c.undecidable;
  } else {
    ++c.missing;
  }
}

std::string SummaryOf(const Counts& c) {
  std::string line = "references " + std::to_string(c.references) + ", found " +
                     std::to_string(c.found) + ", missing " + std::to_string(c.missing) +
                     ", undecidable " + std::to_string(c.undecidable);
  if (c.packed > 0) line += ", packed in the drawing " + std::to_string(c.packed);
  if (c.hidden > 0) line += ", on hidden layers " + std::to_string(c.hidden);
  return line;
}

// The files to read: each argument that is a file as it is, and with --recursive every drawing
// below each folder, in path order. A folder, or anything below it, that cannot be read is named
// on standard error and counted in `unreadable`; the rest is read all the same.
std::vector<std::string> FilesToRead(const ListOptions& o, int& unreadable) {
  std::vector<std::string> files;
  for (const std::string& argument : o.files) {
    const fs::path path = PathFromArg(argument);
    std::error_code error;
    // Without --recursive a folder goes to the reader, which says that it is not a file.
    if (!o.recursive || (fs::exists(path, error) && !fs::is_directory(path, error))) {
      files.push_back(argument);
      continue;
    }
    DrawingFolderContents found;
    FindDrawingFiles(path, found);
    for (const UnreadablePath& problem : found.unreadable) {
      std::cerr << "vesk-cli: list: " << TerminalName(ArgFromPath(problem.path)) << ": "
                << problem.why << '\n';
    }
    for (const fs::path& link : found.skippedLinks) {
      std::cerr << "vesk-cli: list: " << TerminalName(ArgFromPath(link))
                << ": link to a folder already searched, not searched again\n";
    }
    unreadable += static_cast<int>(found.unreadable.size());
    for (const fs::path& drawing : found.drawings)
      files.push_back(ArgFromPath(drawing));
  }
  return files;
}

// The files to list: each FILE named, and with --recursive every drawing below each DIR named;
// without any, JWC_TEMP.TXT beside the executable. What hides drawings is counted in `unreadable`.
void ChooseFiles(ListOptions& o, int& unreadable) {
  if (o.recursive) {
    o.files = FilesToRead(o, unreadable);
  } else if (o.files.empty()) {
    o.files.push_back(ArgFromPath(ExchangeFilePath(std::nullopt)));
  }
}

// In a folder run, how far the reading of a large drawing has come, in tenths, on standard error.
JwwProgress ReadingProgress(std::string label) {
  return [label = std::move(label), shown = 0](std::size_t read, std::size_t size) mutable {
    if (size < kLargeDrawing) return;
    const int tenths = static_cast<int>(read * 10 / size);
    if (tenths <= shown) return;
    shown = tenths;
    std::cerr << label << ": reading, " << tenths * 10 << " %\n";
  };
}

// What a candidate search found for one file: the candidates of each reference, best first, and
// what cut the search short.
struct FileCandidates {
  std::vector<std::vector<ImageCandidate>> candidates;
  CandidateCuts cuts;
};

// Looks for the missing pictures of one file and says on standard error when a limit cut the
// search short.
void FindCandidates(const ImageSearchResult& result, std::u16string_view drawing,
                    const CandidateLimits& limits, const std::string& file, FileCandidates& found) {
  PictureCandidates candidates(result, drawing, limits);
  candidates.Search().Run();
  for (std::size_t k = 0; k < result.references.size(); ++k) {
    const std::vector<ImageCandidate>* of = candidates.Of(k);
    found.candidates.push_back(of ? *of : std::vector<ImageCandidate>());
  }
  found.cuts = candidates.Search().Cuts();
  const CandidateCuts& cuts = found.cuts;
  if (!cuts.Any()) return;
  std::string why;
  const auto add = [&why](bool cut, const std::string& text) {
    if (cut) why += (why.empty() ? "" : ", ") + text;
  };
  add(cuts.depth,
      "folders deeper than " + std::to_string(limits.depth) + " were not read (--candidate-depth)");
  add(cuts.entries, "it stopped after " + std::to_string(limits.entries) +
                        " folder entries (--candidate-entries)");
  char seconds[32];
  const auto printed =
      std::to_chars(seconds, seconds + sizeof seconds, limits.time.count() / 1000.0);
  add(cuts.time,
      "it stopped after " + std::string(seconds, printed.ptr) + " s (--candidate-seconds)");
  std::cerr << "vesk-cli: list: " << TerminalName(file)
            << ": the candidate search was cut short: " << why << '\n';
}

void PrintCandidates(const std::vector<ImageCandidate>& candidates) {
  for (const std::u16string& line : CandidateLines(candidates, kCandidatesShown))
    std::cout << "  " << TerminalText(line) << '\n';
  if (candidates.size() > kCandidatesShown) {
    std::cout << "  " << ToUtf8(kCandidatePrefix) << "ほか " << candidates.size() - kCandidatesShown
              << " 件\n";
  }
}

// What the host gives every file of a run: the host program of each is located with what does not
// depend on it looked up once.
struct HostContext {
  std::unique_ptr<ClassesRoot> classes = OpenClassesRoot();
  SystemClock clock;
  HostProgramLocator host{MachineHostClues(classes.get(), u"", u"")};
};

// One readable file's search, up to its references; they are resolved one by one as the output
// takes them, so that a list of a million references need not be held. Lives in one place: the
// search refers to the preview.
struct FileSearch {
  explicit FileSearch(const Clock& clock) : preview(clock) {}
  TPreview preview;
  std::u16string drawing;  // the drawing label
  THostProgram host;
  std::optional<ImageSearch> search;
  bool exchangeFile = true;  // false for a drawing file, which holds its own packed pictures
};

// Loads `file` and starts its search as the search button would; false when it cannot be read
// (the loader has said why).
bool SearchFile(const std::string& file, HostContext& context, const JwwProgress& progress,
                FileSearch& s) {
  TJGdata& jg = s.preview.JG;
  // No picture is drawn: of a drawing file only the texts are placed.
  if (!LoadExchangeFile(PathFromArg(file), jg, &s.preview.Drawing, progress,
                        JwwPlacing::kImageReferences))
    return false;
  s.drawing = DrawingLabel(jg);
  s.host = context.host.Locate(FromUtf8(file), jg.ZumenFile);
  // Without a picture the redraw only leaves the count of an uninterrupted drawing pass.
  s.search.emplace(
      s.preview, [&s] { CountWithoutPicture(s.preview); }, s.drawing, s.host.path);
  s.exchangeFile = s.preview.Drawing.version == 0;
  return true;
}

// Progress for a long folder run: which file of how many a line is about.
std::string ProgressOf(std::size_t index, std::size_t count) {
  return "[" + std::to_string(index + 1) + "/" + std::to_string(count) + "] ";
}

// The start of one file's list in the text format: its name when a run lists several files (a
// blank line before all but the first), the labels when asked for, and the header.
void WriteTextHead(const std::string& shownFile, const FileSearch& s, const ListOptions& o,
                   bool several, bool first) {
  if (several) std::cout << (first ? "" : "\n") << shownFile << ":\n";
  const ImageSearchResult& head = s.search->Head();
  if (o.labels) {
    const std::u16string hostLabel = HostProgramLabel(s.host);
    for (const std::u16string* label :
         {&s.drawing, &hostLabel, &head.autoSaveDir, &head.packFolder}) {
      std::cout << TerminalText(*label) << '\n';
    }
  }
  std::cout << TerminalText(head.header) << '\n';
}

// Says once a run, on standard error, why packed pictures cannot be checked. A drawing file holds
// its own packed pictures and needs no auto-save folder.
void WarnOfAutoSaveDir(const FileSearch& s, bool& warned) {
  const ImageSearchResult& head = s.search->Head();
  if (head.autoSaveDirFound || !s.exchangeFile || warned) return;
  // Standard error speaks English; the window's own message follows in parentheses.
  if (s.host.source == HostSource::kNone) {
    std::cerr << "vesk-cli: list: Jw_cad (Jw_win.exe) was not found, so pictures packed "
                 "into the drawing (names beginning with %temp%) cannot be checked\n";
  } else {
    std::cerr << "vesk-cli: list: the auto-save folder \"" << TerminalText(head.autoSaveDir)
              << "\" does not exist (" << ToUtf8(kMissingAutoSaveDirMessage) << ")\n";
  }
  warned = true;
}

// Resolves the references of one file, counts them and writes each one as it comes: as a line of
// text, or as a record to `records` when given. Candidates look at all references of a file at
// once: with them the references are kept until the file's end.
Counts ListReferences(const std::string& file, const FileSearch& s, const ListOptions& o,
                      ReferenceWriter* records) {
  const std::string recordFile = EscapedUtf8(file);
  Counts counts;
  if (!o.candidates) {
    s.search->ForEachReference([&](ListedReference&& r) {
      Count(r.resolution, counts);
      if (records != nullptr) {
        records->Add(recordFile, r.resolution);
      } else {
        std::cout << TerminalText(r.resolution.Line()) << '\n';
      }
    });
    return counts;
  }
  ImageSearchResult kept = s.search->Head();
  s.search->ForEachReference([&](ListedReference&& r) {
    Count(r.resolution, counts);
    kept.references.push_back(std::move(r));
  });
  FileCandidates found;
  FindCandidates(kept, s.drawing, o.limits, file, found);
  for (std::size_t k = 0; k < kept.references.size(); ++k) {
    const TImageResolution& r = kept.references[k].resolution;
    if (records != nullptr) {
      records->Add(recordFile, r, found.candidates[k], found.cuts);
    } else {
      std::cout << TerminalText(r.Line()) << '\n';
      PrintCandidates(found.candidates[k]);
    }
  }
  const std::u16string cut = CandidateCutText(found.cuts);
  if (records == nullptr && !cut.empty()) std::cout << ToUtf8(cut) << '\n';
  return counts;
}

}  // namespace

int RunList(const Args& args) {
  ListOptions o;
  if (!ParseOptions(args, o)) return kExitFailure;
  int unreadable = 0;  // files that could not be read, and folders or entries that hide drawings
  ChooseFiles(o, unreadable);
  const bool several = o.recursive || o.files.size() > 1;

  HostContext context;
  // The drawings of a run name their pictures in the same few folders: each folder's listing is
  // read once per run.
  const FolderListingCache listings;
  bool warned = false;
  std::optional<ReferenceWriter> records;
  if (o.format != Format::kText) {
    records.emplace(std::cout, o.format == Format::kJson ? RecordFormat::kJson : RecordFormat::kCsv,
                    several, o.candidates);
  }
  std::size_t drawings = 0;
  Counts total;
  for (std::size_t index = 0; index < o.files.size(); ++index) {
    const std::string& file = o.files[index];
    const std::string progress = o.recursive ? ProgressOf(index, o.files.size()) : "";
    // File names come from the folders too: shown with their control characters escaped.
    const std::string shownFile = TerminalName(file);
    FileSearch s(context.clock);
    if (!SearchFile(file, context,
                    o.recursive ? ReadingProgress(progress + shownFile) : JwwProgress(), s)) {
      ++unreadable;
      continue;
    }
    WarnOfAutoSaveDir(s, warned);
    if (!records) WriteTextHead(shownFile, s, o, several, drawings == 0);
    ++drawings;
    const Counts counts = ListReferences(file, s, o, records ? &*records : nullptr);
    total += counts;
    if (several) std::cerr << progress << shownFile << ": " << SummaryOf(counts) << '\n';
  }

  if (o.recursive) {
    std::cerr << "drawings " << drawings << ", unreadable " << unreadable << ", "
              << SummaryOf(total) << '\n';
  }
  if (records) records->Finish();
  if (!std::cout.flush() || unreadable > 0) return kExitFailure;
  return o.failOnMissing && total.AnyMissing() ? kExitMissing : kExitOk;
}

}  // namespace vesk::cli
