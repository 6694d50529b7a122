#include "platform/wine_path.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <utility>

#include "platform/file_system.h"
#include "support/wine_test_prefix.h"

namespace vesk {
namespace {

namespace fs = std::filesystem;

class WinePathTest : public ::testing::Test {
 protected:
  // Canonical host file a Windows path maps to, or empty when it maps to nothing that exists.
  fs::path Existing(std::u16string_view windowsPath) {
    const std::optional<fs::path> mapped = MapWindowsPath(windowsPath, prefix_.Root());
    std::error_code ec;
    if (!mapped || !fs::exists(*mapped, ec)) return {};
    return fs::canonical(*mapped);
  }
  fs::path Canonical(const fs::path& p) { return fs::canonical(p); }

  testing::TestPrefix prefix_;
};

TEST_F(WinePathTest, DriveAndNetworkPathsGoThroughDosdevices) {
  const fs::path image = prefix_.Write("drive_c/jww/tmp/a.jpg");
  const fs::path shared = prefix_.Write("dosdevices/unc/srv/share/b.jpg");
  EXPECT_EQ(Existing(u"C:\\jww\\tmp\\a.jpg"), Canonical(image));
  EXPECT_EQ(Existing(u"c:/jww/tmp/a.jpg"), Canonical(image));
  EXPECT_EQ(Existing(u"C:\\jww\\x\\..\\.\\tmp\\a.jpg"), Canonical(image));
  EXPECT_EQ(Existing(u"C:\\..\\..\\jww\\tmp\\a.jpg"), Canonical(image));  // ".." stops at the root
  EXPECT_EQ(Existing(u"\\\\srv\\share\\b.jpg"), Canonical(shared));
  EXPECT_EQ(Existing(u"D:\\jww\\tmp\\a.jpg"), fs::path());  // no such drive
}

TEST_F(WinePathTest, NamesMatchCaseInsensitivelyWhenNotFoundAsWritten) {
  const fs::path image = prefix_.Write("drive_c/Work/Img/Pic.JPG");
  const fs::path wide = prefix_.Write("drive_c/Work/Ｉｍｇ.png");
  EXPECT_EQ(Existing(u"C:\\WORK\\img\\pic.jpg"), Canonical(image));
  EXPECT_EQ(Existing(u"C:\\work\\ｉｍｇ.PNG"), Canonical(wide));
  EXPECT_EQ(Existing(u"\\\\SRV\\share\\b.jpg"), fs::path());
  EXPECT_EQ(Existing(u"C:\\work\\nothing\\pic.jpg"), fs::path());
}

TEST_F(WinePathTest, ExactNameWinsOverOtherCases) {
  prefix_.Write("drive_c/a/X.jpg", "upper");
  const fs::path lower = prefix_.Write("drive_c/a/x.jpg", "lower");
  EXPECT_EQ(Existing(u"C:\\a\\x.jpg"), Canonical(lower));
}

TEST_F(WinePathTest, RelativeHostAndUnmappablePaths) {
  const fs::path file = prefix_.Write("drive_c/rel/Sub/f.txt");
  const fs::path old = fs::current_path();
  fs::current_path(prefix_.DriveC() / "rel");
  EXPECT_EQ(Existing(u"sub\\F.TXT"), Canonical(file));
  fs::current_path(old);

  EXPECT_EQ(MapWindowsPath(u"/tmp/x\\y", prefix_.Root()), fs::path("/tmp/x\\y"));
  EXPECT_EQ(MapWindowsPath(u"", prefix_.Root()), std::nullopt);
  EXPECT_EQ(MapWindowsPath(u"\\jww\\a.jpg", prefix_.Root()), std::nullopt);
  EXPECT_EQ(MapWindowsPath(u"C:\\a.jpg", fs::path()), std::nullopt);
}

TEST_F(WinePathTest, HostPathsAreNamedThroughTheDriveThatHoldsThem) {
  const fs::path file = prefix_.Write("drive_c/jwbat/JWC_TEMP.TXT");
  fs::create_directory_symlink("../drive_c/jwbat", prefix_.Root() / "dosdevices" / "j:");
  EXPECT_EQ(UnmapHostPath(prefix_.Root() / "drive_c" / "jww" / "a.txt", prefix_.Root()),
            u"C:\\jww\\a.txt");
  EXPECT_EQ(UnmapHostPath(prefix_.DriveC(), prefix_.Root()), u"C:\\");
  EXPECT_EQ(UnmapHostPath(file, prefix_.Root()), u"J:\\JWC_TEMP.TXT");  // the closer drive
  EXPECT_EQ(UnmapHostPath(prefix_.Root() / "system.reg", prefix_.Root()), std::nullopt);
  EXPECT_EQ(UnmapHostPath(file, fs::path()), std::nullopt);

  const fs::path old = fs::current_path();
  fs::current_path(prefix_.DriveC());
  EXPECT_EQ(UnmapHostPath("jwbat/../x/y.txt", prefix_.Root()), u"C:\\x\\y.txt");
  fs::current_path(old);
}

// The drives are listed once and kept while dosdevices/ stays as it is: adding or removing a
// drive link changes the folder, and the next name sees it, unless a listing cache lives. The
// folder's times are set an hour back first, so that the first listing is one that is kept.
TEST_F(WinePathTest, DrivesAreListedAgainWhenDosdevicesChanges) {
  const fs::path file = prefix_.Write("drive_c/jwbat/JWC_TEMP.TXT");
  const fs::path dosdevices = prefix_.Root() / "dosdevices";
  const auto setBack = [&dosdevices] {
    fs::last_write_time(dosdevices, fs::file_time_type::clock::now() - std::chrono::hours(1));
  };
  setBack();
  EXPECT_EQ(UnmapHostPath(file, prefix_.Root()), u"C:\\jwbat\\JWC_TEMP.TXT");
  fs::create_directory_symlink("../drive_c/jwbat", dosdevices / "j:");
  EXPECT_EQ(UnmapHostPath(file, prefix_.Root()), u"J:\\JWC_TEMP.TXT");
  setBack();
  EXPECT_EQ(UnmapHostPath(file, prefix_.Root()), u"J:\\JWC_TEMP.TXT");
  fs::remove(dosdevices / "j:");
  EXPECT_EQ(UnmapHostPath(file, prefix_.Root()), u"C:\\jwbat\\JWC_TEMP.TXT");
  // A path already resolved by the caller is taken as it is.
  EXPECT_EQ(UnmapHostPath("/nowhere/x.txt", prefix_.Root(), fs::canonical(file)),
            u"C:\\jwbat\\JWC_TEMP.TXT");
  // While a listing cache lives, dosdevices/ is looked at once.
  setBack();
  {
    const FolderListingCache cache;
    EXPECT_EQ(UnmapHostPath(file, prefix_.Root()), u"C:\\jwbat\\JWC_TEMP.TXT");
    fs::create_directory_symlink("../drive_c/jwbat", dosdevices / "j:");
    EXPECT_EQ(UnmapHostPath(file, prefix_.Root()), u"C:\\jwbat\\JWC_TEMP.TXT");
  }
  EXPECT_EQ(UnmapHostPath(file, prefix_.Root()), u"J:\\JWC_TEMP.TXT");
}

// Below a missing folder the names are kept as written. A path of a hundred thousand names maps
// in one pass (mapping used to copy the whole path at every name, which took hours here).
TEST_F(WinePathTest, LongPathsBelowAMissingFolderMapAsWritten) {
  prefix_.MakeFolder("drive_c/Jww");
  std::u16string windows = u"C:\\jww\\gone";
  std::string host = (prefix_.Root() / "dosdevices" / "c:" / "Jww" / "gone").string();
  for (int k = 0; k < 100000; ++k) {
    windows += u"\\N";
    host += "/N";
  }
  EXPECT_EQ(MapWindowsPath(windows, prefix_.Root()), fs::path(host));
}

// While a cache lives each folder is listed once: a file made after the first look is not matched
// under another letter case until the cache is gone. Exact names never need the listing.
TEST_F(WinePathTest, FolderListingsAreReadOnceWhileACacheLives) {
  const fs::path first = prefix_.Write("drive_c/img/A.jpg");
  {
    const FolderListingCache cache;
    EXPECT_EQ(Existing(u"C:\\IMG\\a.JPG"), Canonical(first));
    const fs::path late = prefix_.Write("drive_c/img/B.jpg");
    EXPECT_EQ(Existing(u"C:\\img\\b.JPG"), fs::path());
    EXPECT_EQ(Existing(u"C:\\img\\B.jpg"), Canonical(late));
  }
  EXPECT_EQ(Existing(u"C:\\img\\b.JPG"), Canonical(prefix_.DriveC() / "img" / "B.jpg"));
}

// A file's real path from a living cache's listings: its folder's links resolved, never the file's
// own (a link is left to the caller, as is a file the listing does not hold).
TEST_F(WinePathTest, RealPathsFromTheListings) {
  const fs::path k = prefix_.DriveC() / "k";
  prefix_.Write("drive_c/k/a.jpg");
  fs::create_symlink("a.jpg", k / "link.jpg");
  fs::create_directory_symlink(k, prefix_.Root() / "klink");
  EXPECT_EQ(ListedRealPath(k / "a.jpg"), fs::path());  // no cache
  const FolderListingCache cache;
  EXPECT_EQ(ListedRealPath(k / "a.jpg"), Canonical(k / "a.jpg"));
  EXPECT_EQ(ListedRealPath(prefix_.Root() / "klink" / "a.jpg"), Canonical(k / "a.jpg"));
  // ".." after a link goes up from where the link leads, as the system goes.
  EXPECT_EQ(ListedRealPath(prefix_.Root() / "klink" / ".." / "k" / "a.jpg"),
            Canonical(k / "a.jpg"));
  for (const fs::path& left : {k / "link.jpg", k / "none.jpg", fs::path("drive_c/k/a.jpg")})
    EXPECT_EQ(ListedRealPath(left), fs::path()) << left;
}

// What a host path names, links followed, is the same whether the file system is asked or the
// listings of a living cache answer.
TEST_F(WinePathTest, HostKindsAreTheSameWithAndWithoutACache) {
  const fs::path k = prefix_.DriveC() / "k";
  prefix_.Write("drive_c/k/a.jpg");
  prefix_.MakeFolder("drive_c/k/sub.jpg");
  fs::create_symlink("a.jpg", k / "link.jpg");
  fs::create_symlink("gone.jpg", k / "dangling.jpg");
  fs::create_directory_symlink("sub.jpg", k / "folder link");
  const std::pair<fs::path, HostKind> cases[] = {
      {k / "a.jpg", HostKind::kFile},
      {k / "sub.jpg", HostKind::kFolder},
      {k / "link.jpg", HostKind::kFile},
      {k / "dangling.jpg", HostKind::kNone},
      {k / "folder link", HostKind::kFolder},
      {k / "A.jpg", HostKind::kNone},
      {k / "none" / "a.jpg", HostKind::kNone},
      {k, HostKind::kFolder},
      {k / "a.jpg" / "x.jpg", HostKind::kNone},
      {k / "dangling.jpg" / "x.jpg", HostKind::kNone},
      {fs::path(), HostKind::kNone},
  };
  for (const bool cached : {false, true}) {
    std::optional<FolderListingCache> cache;
    if (cached) cache.emplace();
    for (const auto& [path, kind] : cases)
      EXPECT_EQ(HostKindOf(path), kind) << path << (cached ? " with a cache" : "");
  }
}

TEST(WinePrefix, ComesFromWineprefixElseHome) {
  testing::TestPrefix prefix;
  EXPECT_EQ(WinePrefix(), prefix.Root());
  const char* home = std::getenv("HOME");
  const std::optional<std::string> oldHome = home ? std::optional<std::string>(home) : std::nullopt;
  ::unsetenv("WINEPREFIX");
  ::setenv("HOME", "/home/drafter", 1);
  EXPECT_EQ(WinePrefix(), fs::path("/home/drafter/.wine"));
  ::unsetenv("HOME");
  EXPECT_EQ(WinePrefix(), fs::path());
  if (oldHome) ::setenv("HOME", oldHome->c_str(), 1);
}

}  // namespace
}  // namespace vesk
