#include "app/cli/input.h"

#include <filesystem>
#include <iostream>
#include <system_error>

#include "data/text_helpers.h"
#include "jww/jww_file.h"
#include "platform/executable_path.h"
#include "platform/utf8.h"

namespace vesk::cli {

std::string ExchangeFilePath(const std::optional<std::string>& file) {
  if (file) return *file;
  const std::u8string path = (ExecutableFolder() / "JWC_TEMP.TXT").u8string();
  return std::string(path.begin(), path.end());
}

bool LoadExchangeFile(const std::string& path, TJGdata& jg) {
  const std::u16string name = FromUtf8(path);
  if (!FileFound(name)) {
    std::error_code error;
    const bool exists = std::filesystem::exists(std::filesystem::u8path(path), error);
    std::cerr << "vesk-cli: " << path << (exists ? ": not a file\n" : ": no such file\n");
    return false;
  }
  if (IsJwwFile(name)) {
    JwwContents contents;
    std::string message;
    if (ReadJwwFile(name, jg, contents, message)) return true;
    std::cerr << "vesk-cli: " << message << '\n';
    return false;
  }
  if (!jg.OpenTempFile(name)) {
    std::cerr << "vesk-cli: " << path
              << ": cannot be read (no access, or not valid text in its encoding)\n";
    return false;
  }
  return true;
}

}  // namespace vesk::cli
