// A fresh folder named for the running test, removed afterwards; small files written and read
// back byte for byte.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace vesk::test {

class TempFolder {
 public:
  // Needs a running test, because current_test_info() is null outside one. The path depends only
  // on the test's names, so a second object in the same test would empty the first one's folder.
  TempFolder() {
    const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
    dir_ = std::filesystem::temp_directory_path() /
           ("vesk-" + std::string(info->test_suite_name()) + "-" + info->name());
    // Clears what an aborted earlier run may have left.
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  ~TempFolder() {
    // The overload with an error code does not throw on a failed removal, which in a destructor
    // would end the program.
    std::error_code error;
    std::filesystem::remove_all(dir_, error);
  }

  const std::filesystem::path& Dir() const { return dir_; }
  std::string Path(const std::string& name) const { return (dir_ / name).string(); }
  void Write(const std::string& name, const std::string& bytes) const {
    // The temporary stream closes at the end of this statement, so the bytes can be read back at
    // once.
    std::ofstream(Path(name), std::ios::binary) << bytes;
  }
  // A file that cannot be opened reads as an empty string.
  std::string Read(const std::string& name) const {
    std::ifstream in(Path(name), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }

 private:
  std::filesystem::path dir_;
};

}  // namespace vesk::test
