#pragma once

// Qt wants a private runtime folder; without XDG_RUNTIME_DIR it prints a warning and makes a
// shared one under /tmp. A RuntimeFolder, made before the application, gives it a private one
// for its lifetime when none is set.

#include <filesystem>

namespace vesk {

class RuntimeFolder {
 public:
  RuntimeFolder();
  ~RuntimeFolder();
  RuntimeFolder(const RuntimeFolder&) = delete;
  RuntimeFolder& operator=(const RuntimeFolder&) = delete;

 private:
  std::filesystem::path folder_;  // empty when XDG_RUNTIME_DIR was set already
};

}  // namespace vesk
