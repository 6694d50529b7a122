#include "app/cli/input.h"

#include <cstdio>
#include <iostream>
#include <system_error>

#include "app/cli/terminal_text.h"
#include "jww/jww_file.h"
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

}  // namespace

bool LoadExchangeFile(const fs::path& path, TJGdata& jg, JwwContents* drawing) {
  if (IsStandardStream(path)) {
    std::string bytes;
    if (!ReadStandardInput(bytes)) {
      std::cerr << "vesk-cli: standard input: cannot be read (no access, or larger than 1 GB)\n";
      return false;
    }
    if (HasJwwSignature(bytes)) {
      JwwContents contents;
      JwwReadError jwwError;
      if (ReadJww(bytes, jg, drawing ? *drawing : contents, jwwError)) return true;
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
  const std::string shown = TerminalName(ArgFromPath(path));
  std::error_code error;
  const fs::file_status status = fs::status(path, error);
  if (!fs::is_regular_file(status)) {
    // A folder that can be read but not searched hides whether its files are there.
    const bool unknown = status.type() == fs::file_type::none;
    std::cerr << "vesk-cli: " << shown
              << (unknown              ? ": cannot be read (" + error.message() + ")\n"
                  : fs::exists(status) ? ": not a file\n"
                                       : ": no such file\n");
    return false;
  }
  if (IsJwwFile(path)) {
    JwwContents contents;
    std::string message;
    if (ReadJwwFile(path, jg, drawing ? *drawing : contents, message)) return true;
    std::cerr << "vesk-cli: " << TerminalText(FromUtf8(message)) << '\n';
    return false;
  }
  if (!jg.ReadTempFile(path)) {
    std::cerr << "vesk-cli: " << shown
              << ": cannot be read (no access, or not valid text in its encoding)\n";
    return false;
  }
  return true;
}

}  // namespace vesk::cli
