/*
 * Makes a private temporary folder and exports it as XDG_RUNTIME_DIR unless that variable is
 * already set, then removes the folder on destruction.
 */
#include "qt/runtime_folder.h"

#include <stdlib.h>

#include <cstdlib>
#include <string>
#include <system_error>

namespace vesk {

namespace fs = std::filesystem;

RuntimeFolder::RuntimeFolder() {
  const char* given = std::getenv("XDG_RUNTIME_DIR");
  if (given != nullptr && *given != '\0') return;
  std::string pattern = (fs::temp_directory_path() / "vesk-XXXXXX").string();
  if (::mkdtemp(pattern.data()) == nullptr) return;
  folder_ = pattern;
  ::setenv("XDG_RUNTIME_DIR", pattern.c_str(), 1);
}

RuntimeFolder::~RuntimeFolder() {
  std::error_code error;
  // The error-code overload reports a failed removal without throwing.
  if (!folder_.empty()) fs::remove_all(folder_, error);
}

}  // namespace vesk
