/*
 * Checks file and folder lookups that take Windows paths while the files lie in a Wine prefix on a
 * POSIX host. Each test builds its tree through a TestPrefix first, then queries it by drive,
 * share or host path. Names are often asked for in another letter case than on disk, so a plain
 * host lookup would miss them.
 */
#include "platform/file_system.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>

#include "support/wine_test_prefix.h"

namespace vesk {
namespace {

namespace fs = std::filesystem;

TEST(FileSystem, ExistenceThroughThePrefix) {
  testing::TestPrefix prefix;
  prefix.Write("drive_c/jww/Jw_win.jwf");
  prefix.MakeFolder("dosdevices/unc/srv/share/pics");
  EXPECT_TRUE(FileExists(u"C:\\JWW\\jw_win.jwf"));
  EXPECT_FALSE(FileExists(u"C:\\jww"));
  EXPECT_FALSE(FileExists(u"C:\\jww\\missing.jwf"));
  EXPECT_FALSE(FileExists(u""));
  EXPECT_TRUE(FolderExists(u"C:\\jww\\"));
  EXPECT_TRUE(FolderExists(u"\\\\srv\\share\\Pics"));
  EXPECT_FALSE(FolderExists(u"C:\\jww\\jw_win.jwf"));
  EXPECT_FALSE(FolderExists(u""));
  EXPECT_TRUE(FileExists((prefix.DriveC() / "jww" / "Jw_win.jwf").u16string()));  // host path
  EXPECT_EQ(fs::canonical(fs::path(HostFileName(u"C:\\JWW\\JW_WIN.JWF"))),
            fs::canonical(prefix.DriveC() / "jww" / "Jw_win.jwf"));
  // A path with a root but no drive letter names no host file, and the result is an empty string.
  EXPECT_EQ(HostFileName(u"\\jww"), u"");
}

TEST(FileSystem, FindEntriesMatchesMaskWithAttributesAndTimes) {
  testing::TestPrefix prefix;
  const fs::path tmp = prefix.MakeFolder("drive_c/jww/tmp");
  prefix.MakeFolder("drive_c/jww/tmp/20240131-024041-182");
  prefix.Write("drive_c/jww/tmp/20240131-x.bak");
  prefix.MakeFolder("drive_c/jww/tmp/20240130-000000-000");
  const auto when = fs::file_time_type::clock::now() - std::chrono::hours(5);
  fs::last_write_time(tmp / "20240131-024041-182", when);
  fs::last_write_time(tmp / "20240131-x.bak", when + std::chrono::seconds(3));

  const std::vector<FolderEntry> entries = FindEntries(u"C:\\JWW\\tmp\\20240131-*.*");
  ASSERT_EQ(entries.size(), 2u);
  // The checks rely on name order: after the shared "20240131-", '0' sorts before 'x', so the
  // folder comes first.
  EXPECT_EQ(entries[0].name, u"20240131-024041-182");
  EXPECT_EQ(entries[0].attributes & kAttrDirectory, kAttrDirectory);
  EXPECT_EQ(entries[1].name, u"20240131-x.bak");
  EXPECT_EQ(entries[1].attributes & kAttrDirectory, 0u);
  EXPECT_EQ(entries[1].modified - entries[0].modified, 30'000'000);  // 3 s in 100-ns ticks

  EXPECT_TRUE(FindEntries(u"C:\\nowhere\\*.*").empty());
  // Two folders and one file make three, so "." and ".." are not reported.
  EXPECT_EQ(FindEntries(u"C:\\jww\\tmp\\*").size(), 3u);
}

TEST(FileSystem, ModifiedTimeCountsFrom1601) {
  testing::TestPrefix prefix;
  const fs::path file = prefix.Write("drive_c/t.txt");
  const auto unixEpoch =
      fs::file_time_type::clock::from_sys(std::chrono::sys_seconds(std::chrono::seconds(0)));
  fs::last_write_time(file, unixEpoch);
  const std::vector<FolderEntry> entries = FindEntries(u"C:\\t.txt");
  ASSERT_EQ(entries.size(), 1u);
  // 1601 to 1970 is 134774 days, or 11644473600 seconds; times 10,000,000 ticks per second this
  // gives the expected value.
  EXPECT_EQ(entries[0].modified, 116444736000000000);
}

}  // namespace
}  // namespace vesk
