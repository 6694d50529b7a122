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
#include "app/preview.h"
#include "platform/clock.h"
#include "platform/executable_path.h"
#include "platform/registry.h"
#include "platform/utf8.h"
#include "search/host_lookup.h"
#include "search/image_list.h"
#include "search/search_hits.h"

namespace vesk::cli {

namespace {

constexpr const char* kListUsage =
    "[FILE...] [--format text|json|csv] [--labels] [--fail-on-missing]";
constexpr int kExitMissing = 1;  // --fail-on-missing: a picture is missing or undecidable

enum class Format { kText, kJson, kCsv };

struct ListOptions {
  std::vector<std::string> files;
  Format format = Format::kText;
  bool labels = false;
  bool failOnMissing = false;
};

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

bool ParseOptions(const Args& args, ListOptions& o) {
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a == "--labels") {
      o.labels = true;
    } else if (a == "--fail-on-missing") {
      o.failOnMissing = true;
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
  return true;
}

// What one file's search found, counted for the summary and the exit status.
struct Counts {
  int found = 0;
  int missing = 0;
  int undecidable = 0;
};

Counts Count(const std::vector<TImageResolution>& references) {
  Counts c;
  for (const TImageResolution& r : references) {
    if (r.Found()) {
      ++c.found;
    } else if (r.kind == RefKind::kRelativeUnsaved) {
      ++c.undecidable;
    } else {
      ++c.missing;
    }
  }
  return c;
}

}  // namespace

int RunList(const Args& args) {
  ListOptions o;
  if (!ParseOptions(args, o)) return kExitFailure;
  if (o.files.empty()) o.files.push_back(ExchangeFilePath(std::nullopt).string());
  const bool several = o.files.size() > 1;

  const std::unique_ptr<ClassesRoot> classes = OpenClassesRoot();
  const std::u16string executableFolder = FromUtf8(ExecutableFolder().string());
  SystemClock clock;
  bool unreadable = false;
  bool anyMissing = false;
  std::vector<FileReferences> records;
  for (const std::string& file : o.files) {
    TPreview preview(clock);
    TJGdata& jg = preview.JG;
    if (!LoadExchangeFile(PathFromArg(file), jg)) {
      unreadable = true;
      continue;
    }
    // Without a picture the redraw only leaves the count of an uninterrupted drawing pass.
    const std::u16string drawing = DrawingLabel(jg);
    const THostProgram host = LocateHostProgram(*classes, FromUtf8(file), executableFolder);
    const ImageSearchResult result = SearchImageReferences(
        preview, [&jg] { jg.b_out1 = CountKeywordTexts(jg); }, drawing, host.path);
    if (!result.autoSaveDirFound) std::cerr << ToUtf8(kMissingAutoSaveDirMessage) << '\n';

    FileReferences& references = records.emplace_back();
    references.file = file;
    for (const ListedReference& listed : result.references)
      references.references.push_back(listed.resolution);
    const Counts counts = Count(references.references);
    anyMissing = anyMissing || counts.missing > 0 || counts.undecidable > 0;
    if (several) {
      std::cerr << file << ": references " << references.references.size() << ", found "
                << counts.found << ", missing " << counts.missing << ", undecidable "
                << counts.undecidable << '\n';
    }
    if (o.format != Format::kText) continue;

    if (several) std::cout << (records.size() > 1 ? "\n" : "") << file << ":\n";
    if (o.labels) {
      const std::u16string hostLabel = HostProgramLabel(host);
      for (const std::u16string* label :
           {&drawing, &hostLabel, &result.autoSaveDir, &result.packFolder}) {
        std::cout << TerminalText(*label) << '\n';
      }
    }
    for (const std::u16string& line : result.Lines())
      std::cout << TerminalText(line) << '\n';
  }

  if (o.format == Format::kJson) WriteReferencesJson(std::cout, records, several);
  if (o.format == Format::kCsv) WriteReferencesCsv(std::cout, records, several);
  if (!std::cout.flush() || unreadable) return kExitFailure;
  return o.failOnMissing && anyMissing ? kExitMissing : kExitOk;
}

}  // namespace vesk::cli
