/*
 * Exercises AtomicFileWriter on a real folder: streamed bytes must reach the target only through a
 * successful Commit. The first two tests start from known content, let the writer go out of scope
 * and read the target back. Comparing the folder's entry count before and after shows whether a
 * temporary file was left.
 */
#include "platform/atomic_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "support/file_size_limit.h"
#include "support/wine_test_prefix.h"

namespace vesk {
namespace {

namespace fs = std::filesystem;

std::string Read(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::size_t EntriesIn(const fs::path& folder) {
  // The braces become a default-constructed directory_iterator, which is the end marker;
  // subfolders are counted but not entered.
  return static_cast<std::size_t>(std::distance(fs::directory_iterator(folder), {}));
}

TEST(AtomicFile, ReplacesTheTargetOnlyWhenComplete) {
  testing::TestPrefix dir;
  const fs::path target = dir.Write("out.png", "previous");
  // Counted after the target is written, so the target is already included and a leftover file
  // would raise the number.
  const std::size_t entries = EntriesIn(dir.Root());
  {
    AtomicFileWriter file(target);
    ASSERT_TRUE(file.is_open());
    file.stream() << "new";
    EXPECT_EQ(Read(target), "previous");  // nothing visible before the commit
    EXPECT_TRUE(file.Commit());
  }
  EXPECT_EQ(Read(target), "new");
  EXPECT_EQ(EntriesIn(dir.Root()), entries);

  {
    AtomicFileWriter file(target);
    file.stream() << "abandoned";
  }
  EXPECT_EQ(Read(target), "new");
  EXPECT_EQ(EntriesIn(dir.Root()), entries);
}

// A write that fails part way (a full disk, a quota) keeps the previous file and leaves no
// temporary file behind.
TEST(AtomicFile, FailedWriteKeepsThePreviousFile) {
  testing::TestPrefix dir;
  const fs::path target = dir.Write("out.png", "previous");
  const std::size_t entries = EntriesIn(dir.Root());
  {
    const test::FileSizeLimit limit(4096);
    AtomicFileWriter file(target);
    ASSERT_TRUE(file.is_open());
    // 100000 bytes cannot fit under the 4096 limit; the stream's state is not checked here, so the
    // failure has to surface in Commit.
    file.stream() << std::string(100000, 'x');
    EXPECT_FALSE(file.Commit());
  }
  EXPECT_EQ(Read(target), "previous");
  EXPECT_EQ(EntriesIn(dir.Root()), entries);
}

TEST(AtomicFile, TargetsThatCannotBeReplaced) {
  testing::TestPrefix dir;
  EXPECT_FALSE(AtomicFileWriter(dir.Root() / "missing" / "out.png").is_open());
  const fs::path folder = dir.MakeFolder("folder.png");
  AtomicFileWriter onFolder(folder);
  EXPECT_FALSE(onFolder.Commit());
  EXPECT_TRUE(fs::is_directory(folder));

  // A device is written, never replaced.
  AtomicFileWriter null("/dev/null");
  null.stream() << "discarded";
  EXPECT_TRUE(null.Commit());
  // Still a character device, so the commit did not put a regular file in its place.
  EXPECT_TRUE(fs::is_character_file("/dev/null"));
}

}  // namespace
}  // namespace vesk
