#include "app/cli/input.h"

#include <cstdio>
#include <iostream>

#include "app/drawing_load.h"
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

}  // namespace

bool LoadExchangeFile(const fs::path& path, TJGdata& jg, JwwContents* drawing) {
  JwwContents contents;
  JwwContents& into = drawing ? *drawing : contents;
  DrawingLoad load;
  std::string name;
  if (IsStandardStream(path)) {
    std::string bytes;
    if (!ReadStandardInput(bytes)) {
      std::cerr << "vesk-cli: cannot read standard input\n";
      return false;
    }
    load = LoadDrawingBytes(bytes, jg, into);
    name = "standard input";
  } else {
    load = LoadDrawing(path, jg, into);
    name = ArgFromPath(path);
  }
  if (load.ok()) return true;
  std::cerr << "vesk-cli: " << LoadProblemText(load, name) << '\n';
  return false;
}

}  // namespace vesk::cli
