#include "platform/file_manager.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "support/wine_test_prefix.h"

namespace vesk {
namespace {

namespace fs = std::filesystem;

// PATH for the rest of a scope, restored after.
class ScopedPath {
 public:
  explicit ScopedPath(const std::string& path) : old_(std::getenv("PATH")) {
    ::setenv("PATH", path.c_str(), 1);
  }
  ~ScopedPath() { ::setenv("PATH", old_.c_str(), 1); }

 private:
  std::string old_;
};

// Writes an opener script into `bin` that runs `body`.
void WriteOpener(const fs::path& bin, const std::string& body) {
  std::ofstream(bin / "xdg-open") << "#!/bin/sh\n" << body;
  fs::permissions(bin / "xdg-open", fs::perms::owner_all);
}

// The desktop's opener gets the candidate's folder as its one argument; without an opener, or
// with one that fails, the call says so instead of reporting success; an opener that keeps
// running (the file manager itself) has started.
TEST(FileManager, OpensTheFolderOrSaysItCannot) {
  testing::TestPrefix prefix;
  const fs::path folder = prefix.MakeFolder("drive_c/old images");
  prefix.Write("drive_c/old images/a.jpg");
  const fs::path bin = prefix.MakeFolder("bin");
  const fs::path got = prefix.Root() / "opened.txt";
  WriteOpener(bin, "printf '%s|%s' \"$#\" \"$1\" > '" + got.string() + ".part'\n/bin/mv '" +
                       got.string() + ".part' '" + got.string() + "'\n");
  {
    const ScopedPath path(bin.string());
    EXPECT_TRUE(ShowInFileManager(u"C:\\old images\\a.jpg"));
  }
  for (int waits = 0; waits < 500 && !fs::exists(got); ++waits)
    ::usleep(10000);
  std::ifstream in(got);
  const std::string line((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  ASSERT_EQ(line.substr(0, 2), "1|");
  EXPECT_EQ(fs::canonical(line.substr(2)), fs::canonical(folder));

  const ScopedPath path(bin.string());
  WriteOpener(bin, "exit 3\n");  // xdg-open's "no tool for this action"
  EXPECT_FALSE(ShowInFileManager(u"C:\\old images\\a.jpg"));
  const fs::path ended = prefix.Root() / "ended";
  WriteOpener(bin, "exec 2>/dev/null\n/bin/sleep 3\n: > '" + ended.string() + "'\n");
  EXPECT_TRUE(ShowInFileManager(u"C:\\old images\\a.jpg"));
  EXPECT_FALSE(fs::exists(ended));

  const ScopedPath none(prefix.MakeFolder("empty").string());
  EXPECT_FALSE(ShowInFileManager(u"C:\\old images\\a.jpg"));
  EXPECT_FALSE(ShowInFileManager(u""));
}

}  // namespace
}  // namespace vesk
