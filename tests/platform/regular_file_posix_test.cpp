#include "platform/regular_file.h"

#include <sys/stat.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <utility>

#include "platform/text_file.h"
#include "support/wine_test_prefix.h"

namespace vesk {
namespace {

namespace fs = std::filesystem;

// Things that stand where a file is expected: none of them may block, grow without end or throw.
class NotAFile : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(::mkfifo((prefix_.Root() / "fifo").c_str(), 0600), 0);
    fs::create_symlink("/dev/zero", prefix_.Root() / "zero");
    prefix_.MakeFolder("folder");
  }
  testing::TestPrefix prefix_;
};

TEST_F(NotAFile, ReadsAsUnreadable) {
  for (const char* name : {"fifo", "zero", "folder", "missing"}) {
    const fs::path path = prefix_.Root() / name;
    EXPECT_FALSE(RegularFile(path).is_open()) << name;
    EXPECT_EQ(ReadRegularFile(path, kNoSizeLimit), std::nullopt) << name;
    TextFileLines lines;
    EXPECT_FALSE(LoadTextFile(path, lines)) << name;
  }
}

TEST(RegularFile, SizeLimit) {
  testing::TestPrefix prefix;
  const fs::path file = prefix.Write("ten.txt", "line\r\nline");
  EXPECT_EQ(ReadRegularFile(file, 10), "line\r\nline");
  EXPECT_EQ(ReadRegularFile(file, 9), std::nullopt);
  EXPECT_EQ(ReadRegularFile(prefix.Write("empty.txt", ""), 0), "");
  TextFileLines lines;
  EXPECT_TRUE(LoadTextFile(file, lines, 10));
  EXPECT_EQ(lines.lines.size(), 2u);
  EXPECT_FALSE(LoadTextFile(file, lines, 9));
  EXPECT_TRUE(lines.lines.empty());
}

// One buffer serves files of any size one after the other, each read whole and exactly; the file
// opened through a link names its real path.
TEST(RegularFile, OneBufferForManyFilesAndTheRealPath) {
  testing::TestPrefix prefix;
  const std::string big(100000, 'b');
  const fs::path large = prefix.Write("folder/large.bin", big);
  const fs::path small = prefix.Write("folder/small.bin", "abc");
  fs::create_directory_symlink(prefix.Root() / "folder", prefix.Root() / "link");
  ReadBuffer buffer;
  for (const auto& [file, bytes] : {std::pair{small, std::string("abc")},
                                    {large, big},
                                    {small, std::string("abc")},
                                    {prefix.Write("empty.bin", ""), std::string()}}) {
    EXPECT_EQ(ReadRegularFile(file, kNoSizeLimit, buffer), bytes) << file;
  }
  EXPECT_EQ(ReadRegularFile(large, big.size() - 1, buffer), std::nullopt);

  RegularFile linked(prefix.Root() / "link" / "small.bin");
  ASSERT_TRUE(linked.is_open());
  EXPECT_EQ(linked.RealPath(), fs::canonical(small));
  EXPECT_EQ(linked.ReadAll(3, buffer), "abc");
  // Bytes read before begin the whole, and count towards its limit.
  for (const std::uint64_t limit : {3, 2}) {
    RegularFile again(small);
    char first = 0;
    ASSERT_EQ(again.Read(&first, 1), 1);
    const auto bytes = again.ReadAll(limit, buffer, std::string_view(&first, 1));
    EXPECT_EQ(bytes, limit == 3 ? std::optional<std::string_view>("abc") : std::nullopt);
  }
}

}  // namespace
}  // namespace vesk
