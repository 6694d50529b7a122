#include "app/cli/input.h"

#include <cstdio>
#include <iostream>

<<<<<<< HEAD
#include "app/cli/terminal_text.h"
#include "jww/jww_file.h"
=======
#include "app/drawing_load.h"
>>>>>>> main
#include "platform/executable_path.h"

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

// All of standard input; it may be a pipe, which can be read only once and from the front.
bool ReadStandardInput(std::string& bytes) {
  char buffer[1 << 16];
  std::size_t n;
  while ((n = std::fread(buffer, 1, sizeof buffer, stdin)) > 0)
    bytes.append(buffer, n);
  return !std::ferror(stdin);
}

// What of a drawing that was read could not be drawn.
void ReportDrawingWarnings(const std::string& name, const JwwContents& contents) {
  for (const std::string& warning : contents.warnings)
    std::cerr << "vesk-cli: " << name << ": " << TerminalText(FromUtf8(warning)) << '\n';
}

}  // namespace

<<<<<<< HEAD
bool LoadExchangeFile(const fs::path& path, TJGdata& jg, JwwContents* drawing,
                      const JwwProgress& progress) {
=======
bool LoadExchangeFile(const fs::path& path, TJGdata& jg, JwwContents* drawing) {
  JwwContents contents;
  JwwContents& into = drawing ? *drawing : contents;
  DrawingLoad load;
  std::string name;
>>>>>>> main
  if (IsStandardStream(path)) {
    std::string bytes;
    if (!ReadStandardInput(bytes)) {
      std::cerr << "vesk-cli: cannot read standard input\n";
      return false;
    }
<<<<<<< HEAD
    if (HasJwwSignature(bytes)) {
      JwwContents contents;
      JwwReadError jwwError;
      if (ReadJww(bytes, jg, drawing ? *drawing : contents, jwwError, progress)) {
        ReportDrawingWarnings("standard input", drawing ? *drawing : contents);
        return true;
      }
      std::cerr << "vesk-cli: standard input: byte " << jwwError.offset << ": " << jwwError.what
                << '\n';
      return false;
    }
    if (!jg.ReadTempBytes(bytes)) {
      std::cerr << "vesk-cli: standard input: not valid text in its encoding\n";
      return false;
    }
    return true;
  }
  std::error_code error;
  const fs::file_status status = fs::status(path, error);
  if (!fs::is_regular_file(status)) {
    std::cerr << "vesk-cli: " << ArgFromPath(path)
              << (fs::exists(status) ? ": not a file\n" : ": no such file\n");
    return false;
  }
  if (IsJwwFile(path)) {
    JwwContents contents;
    std::string message;
    if (ReadJwwFile(TextFromPath(path), jg, drawing ? *drawing : contents, message, progress)) {
      ReportDrawingWarnings(ArgFromPath(path), drawing ? *drawing : contents);
      return true;
    }
    std::cerr << "vesk-cli: " << message << '\n';
    return false;
  }
  if (!jg.ReadTempFile(path)) {
    std::cerr << "vesk-cli: " << ArgFromPath(path)
              << ": cannot be read (no access, or not valid text in its encoding)\n";
    return false;
  }
  return true;
=======
    load = LoadDrawingBytes(bytes, jg, into);
    name = "standard input";
  } else {
    load = LoadDrawing(path, jg, into);
    name = ArgFromPath(path);
  }
  if (load.ok()) return true;
  std::cerr << "vesk-cli: " << LoadProblemText(load, name) << '\n';
  return false;
>>>>>>> main
}

}  // namespace vesk::cli
