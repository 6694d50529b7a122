#pragma once

#ifdef _WIN32
#error "POSIX-only test helper: only *_posix_test.cpp files may include it"
#endif

#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>

namespace vesk::testing {

// A throw-away Wine-style prefix in a temporary folder, laid out as Wine makes it (drive_c,
// dosdevices/c: -> ../drive_c, dosdevices/unc), and made the current prefix through WINEPREFIX
// for the lifetime of the object.
class TestPrefix {
 public:
  TestPrefix() {
    std::string pattern = (std::filesystem::temp_directory_path() / "vesk-prefix-XXXXXX").string();
    root_ = ::mkdtemp(pattern.data());
    std::filesystem::create_directories(root_ / "drive_c");
    std::filesystem::create_directories(root_ / "dosdevices" / "unc");
    std::filesystem::create_directory_symlink("../drive_c", root_ / "dosdevices" / "c:");
    if (const char* old = std::getenv("WINEPREFIX")) oldPrefix_ = old;
    ::setenv("WINEPREFIX", root_.c_str(), 1);
  }
  ~TestPrefix() {
    if (oldPrefix_) {
      ::setenv("WINEPREFIX", oldPrefix_->c_str(), 1);
    } else {
      ::unsetenv("WINEPREFIX");
    }
    std::error_code ec;
    std::filesystem::remove_all(root_, ec);
  }
  TestPrefix(const TestPrefix&) = delete;
  TestPrefix& operator=(const TestPrefix&) = delete;

  const std::filesystem::path& Root() const { return root_; }
  std::filesystem::path DriveC() const { return root_ / "drive_c"; }

  // Writes bytes to a file below the prefix (a path relative to Root()), making its folders.
  std::filesystem::path Write(const std::filesystem::path& relative,
                              std::string_view bytes = "x") const {
    const std::filesystem::path file = root_ / relative;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
    return file;
  }

  std::filesystem::path MakeFolder(const std::filesystem::path& relative) const {
    std::filesystem::create_directories(root_ / relative);
    return root_ / relative;
  }

 private:
  std::filesystem::path root_;
  std::optional<std::string> oldPrefix_;
};

}  // namespace vesk::testing
