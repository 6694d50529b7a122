#include "app/cli/input.h"

#include <cstdio>
#include <iostream>

#include "app/cli/terminal_text.h"
#include "app/drawing_load.h"
#include "platform/executable_path.h"
#include "platform/utf8.h"

namespace vesk::cli {

namespace fs = std::filesystem;

fs::path PathFromArg(const std::string& arg) {
#ifdef _WIN32
  return fs::u8path(arg);
#else
  return fs::path(arg);
#endif
}

std::string ArgFromPath(const fs::path& path) {
#ifdef _WIN32
  const std::u8string text = path.u8string();
  return std::string(text.begin(), text.end());
#else
  return path.string();
#endif
}

bool IsStandardStream(const fs::path& path) {
  return path == "-";
}

fs::path ExchangeFilePath(const std::optional<std::string>& file) {
  return file ? PathFromArg(*file) : ExecutableFolder() / "JWC_TEMP.TXT";
}

namespace {

// All of standard input, at most the size of the largest drawing read from a file; it may be a
// pipe, which can be read only once and from the front.
bool ReadStandardInput(std::string& bytes) {
  char buffer[1 << 16];
  std::size_t n;
  while ((n = std::fread(buffer, 1, sizeof buffer, stdin)) > 0) {
    if (bytes.size() + n > kDrawingFileLimit) return false;
    bytes.append(buffer, n);
  }
  return !std::ferror(stdin);
}

// What of a drawing that was read could not be drawn.
void ReportDrawingWarnings(const std::string& name, const JwwContents& contents) {
  for (const std::string& warning : contents.warnings)
    std::cerr << "vesk-cli: " << name << ": " << TerminalText(FromUtf8(warning)) << '\n';
}

}  // namespace

bool LoadExchangeFile(const fs::path& path, TJGdata& jg, JwwContents* drawing,
                      const JwwProgress& progress, JwwPlacing placing) {
  JwwContents contents;
  JwwContents& into = drawing ? *drawing : contents;
  DrawingLoad load;
  std::string name;
  if (IsStandardStream(path)) {
    std::string bytes;
    if (!ReadStandardInput(bytes)) {
      std::cerr << "vesk-cli: standard input: cannot be read (no access, or larger than 1 GB)\n";
      return false;
    }
    load = LoadDrawingBytes(bytes, jg, into, progress, placing);
    name = "standard input";
  } else {
    load = LoadDrawing(path, jg, into, progress, placing);
    name = TerminalName(ArgFromPath(path));
  }
  if (load.ok()) {
    ReportDrawingWarnings(name, into);
    return true;
  }
  std::cerr << "vesk-cli: " << LoadProblemText(load, name) << '\n';
  return false;
}

}  // namespace vesk::cli
