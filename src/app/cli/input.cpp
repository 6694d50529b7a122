#include "app/cli/input.h"

#include <filesystem>
#include <iostream>
#include <system_error>

#ifdef _WIN32
#include <windows.h>
#endif

#include "data/text_helpers.h"
#include "jww/jww_file.h"
#include "platform/utf8.h"

namespace vesk::cli {

std::filesystem::path ExecutableFolder() {
#ifdef _WIN32
  wchar_t buffer[MAX_PATH];
  const DWORD n = GetModuleFileNameW(nullptr, buffer, MAX_PATH);
  return std::filesystem::path(std::wstring(buffer, n)).parent_path();
#else
  std::error_code error;
  const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", error);
  return error ? std::filesystem::current_path(error) : exe.parent_path();
#endif
}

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
