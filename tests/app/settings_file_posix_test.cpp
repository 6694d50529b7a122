/*
 * Checks the settings file through real files in a temporary folder. OpenDatFile must lay the
 * lines it finds over the TSettings defaults, SaveDatFile must write a fixed byte layout and leave
 * the earlier file whole when it fails, and SettingsFileFor must choose between the program's
 * folder and the user's. Tests on the SettingsFile fixture share one file name, vesk.dat, so a
 * case that writes replaces what the one before it left. The FIFO test needs POSIX calls and is
 * built outside Windows only.
 */
#include "app/settings_file.h"

#include <gtest/gtest.h>

#ifndef _WIN32
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#include <filesystem>
#include <string>

#include "platform/folder_access.h"
#include "support/file_size_limit.h"
#include "support/temp_folder.h"

namespace vesk {
namespace {

namespace fs = std::filesystem;

class SettingsFile : public testing::Test {
 protected:
  std::string Path() const { return folder_.Path("vesk.dat"); }
  void Write(const std::string& bytes) const { folder_.Write("vesk.dat", bytes); }
  std::string Read() const { return folder_.Read("vesk.dat"); }

  test::TempFolder folder_;
  // Must stay below folder_: members are initialised in the order of their declaration, and this
  // initialiser calls Dir() on folder_.
  const fs::path& dir_ = folder_.Dir();
};

// Compares field by field, so a failure names the setting that differs. EXPECT lets the remaining
// fields be checked after a mismatch.
void ExpectSettings(const TSettings& s, const TSettings& want) {
  EXPECT_EQ(s.Fmx, want.Fmx);
  EXPECT_EQ(s.Fmy, want.Fmy);
  EXPECT_EQ(s.Fmw, want.Fmw);
  EXPECT_EQ(s.Fmh, want.Fmh);
  EXPECT_EQ(s.grd, want.grd);
  EXPECT_EQ(s.grdn, want.grdn);
  EXPECT_EQ(s.p3w, want.p3w);
  EXPECT_EQ(s.p4h, want.p4h);
}

TEST_F(SettingsFile, ReadsLinesOverDefaultsAndClamps) {
  struct Case {
    const char* name;
    std::string bytes;
    TSettings want;
  };
  // The wanted values stand in file order: Fmx, Fmy, Fmw, Fmh, grd, grdn, p3w, p4h. A setting
  // whose line is absent keeps its default, so "100" alone changes just Fmx. Sizes have lower
  // bounds: 200 and 319 both become 320, and "abc" and 99 both become 100 for the panels. Six
  // empty lines give zeros, raised to 320 for Fmw and Fmh, while p3w and p4h keep 185 and 200.
  const Case cases[] = {
      {"one line", "100\r\n", {100, 50, 480, 480, 0, 10.0, 185, 200}},
      {"no line end", "100", {100, 50, 480, 480, 0, 10.0, 185, 200}},
      {"narrow window and letters for a panel",
       "1\r\n2\r\n200\r\n319\r\n1\r\n2.5\r\nabc\r\n99\r\n",
       {1, 2, 320, 320, 1, 2.5, 100, 100}},
      {"ninth line ignored",
       "1\n2\n400\n500\n1\n7.25\n300\n150\n999\nx\n",
       {1, 2, 400, 500, 1, 7.25, 300, 150}},
      {"byte-order mark skipped",
       "\xEF\xBB\xBF-20\r\n30\r\n",
       {-20, 30, 480, 480, 0, 10.0, 185, 200}},
      {"empty lines read as 0", "\r\n\r\n\r\n\r\n\r\n\r\n", {0, 0, 320, 320, 0, 0.0, 185, 200}},
      {"empty file", "", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Write(c.bytes);
    ExpectSettings(OpenDatFile(Path()), c.want);
  }
}

TEST_F(SettingsFile, MissingFileOrFolderGivesDefaults) {
  ExpectSettings(OpenDatFile(Path()), TSettings{});
  // The path of an existing folder can't be read as a file and must act like a missing one.
  ExpectSettings(OpenDatFile(dir_.string()), TSettings{});
}

TEST_F(SettingsFile, SavesEightLinesAsUtf8WithBomAndCrLfAndReadsThemBack) {
  const TSettings s{-30, 1200, 1024, 768, 1, 12.5, 250, 180};
  ASSERT_TRUE(SaveDatFile(Path(), s));
  EXPECT_EQ(Read(), "\xEF\xBB\xBF-30\r\n1200\r\n1024\r\n768\r\n1\r\n12.5\r\n250\r\n180\r\n");
  ExpectSettings(OpenDatFile(Path()), s);

  ASSERT_TRUE(SaveDatFile(Path(), TSettings{}));
  // The default grdn of 10.0 is written as "10", without a decimal point, while 12.5 above keeps
  // its fraction.
  EXPECT_EQ(Read(),
            "\xEF\xBB\xBF"
            "50\r\n50\r\n480\r\n480\r\n0\r\n10\r\n185\r\n200\r\n");
  EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 1)
      << "no temporary file left behind";
}

TEST_F(SettingsFile, FailedSaveKeepsThePreviousFile) {
  // Differs from the defaults in each field, so a later save of TSettings{} that got through would
  // show in the bytes.
  const TSettings before{1, 2, 400, 500, 1, 5, 150, 120};
  ASSERT_TRUE(SaveDatFile(Path(), before));
  const std::string previous = Read();

  // The write fails part way, as on a full disk.
  {
    // The defaults take 38 bytes with the byte-order mark, so a limit of 8 stops the write after
    // it has begun. The inner block ends the limit before the checks and saves that follow.
    const test::FileSizeLimit limit(8);
    EXPECT_FALSE(SaveDatFile(Path(), TSettings{}));
  }
  EXPECT_EQ(Read(), previous);
  // A single entry means that the failed save also removed whatever it had begun to write.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir_), {}), 1);

  // The settings path is a folder.
  const fs::path folder = dir_ / "folder.dat";
  fs::create_directory(folder);
  EXPECT_FALSE(SaveDatFile(folder.string(), TSettings{}));
  // A save that replaces its target by renaming or deleting must not take the folder away.
  EXPECT_TRUE(fs::is_directory(folder));

  // The folder of the settings does not exist.
  EXPECT_FALSE(SaveDatFile((dir_ / "gone" / "vesk.dat").string(), TSettings{}));
  EXPECT_EQ(Read(), previous);
}

#ifndef _WIN32
// A FIFO of the settings' name is never opened for writing: with no reader that would wait for
// ever, with one the settings would go into the pipe.
TEST_F(SettingsFile, FifoIsAFailedSave) {
  const fs::path fifo = dir_ / "fifo.dat";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  // Opening a FIFO for reading normally waits for a writer; O_NONBLOCK returns at once. With this
  // reader present, a save that did open the FIFO would go through and be noticed instead of
  // hanging the test.
  const int reader = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(reader, 0);
  EXPECT_FALSE(SaveDatFile(fifo.string(), TSettings{}));
  char byte;
  // With nothing written, read gives 0 when no writer has the pipe open, or -1 on an error. A
  // result of 1 would mean that settings went into the pipe.
  EXPECT_LE(::read(reader, &byte, 1), 0);
  ::close(reader);
  EXPECT_TRUE(fs::is_fifo(fifo));
}
#endif

TEST_F(SettingsFile, UnwritableProgramFolderKeepsSettingsInTheUserFolder) {
  const fs::path user = dir_ / "config" / "vesk";
  EXPECT_EQ(SettingsFileFor(dir_ / "vesk", user), (dir_ / "vesk.dat").string());
  // With no user folder to fall back on, the path beside the program is returned even though that
  // folder is missing.
  EXPECT_EQ(SettingsFileFor(dir_ / "none" / "vesk", ""), (dir_ / "none" / "vesk.dat").string());
  // Neither call above needed the user folder, so it must not have been created; the next one
  // creates it.
  EXPECT_FALSE(fs::exists(user));

  // A program folder that cannot be written to (here: missing; for root every folder is open).
  EXPECT_EQ(SettingsFileFor(dir_ / "none" / "vesk", user), (user / "vesk.dat").string());
  EXPECT_TRUE(fs::is_directory(user));
  const fs::path locked = dir_ / "locked";
  fs::create_directory(locked);
  fs::permissions(locked, fs::perms::owner_read | fs::perms::owner_exec);
  // Root may write despite the missing owner_write bit, so the fallback is expected only where the
  // folder really refuses.
  if (!FolderWritable(locked)) {
    EXPECT_EQ(SettingsFileFor(locked / "vesk", user), (user / "vesk.dat").string());
  }
  fs::permissions(locked, fs::perms::owner_all);
}

// An installed program keeps its settings with the user even where its folder is writable (for
// root, /usr/bin is); a folder the user unpacked it into keeps them beside it.
TEST_F(SettingsFile, InstalledProgramKeepsSettingsInTheUserFolder) {
  const fs::path user = dir_ / "config" / "vesk";
  // The last path has to be resolved before it is judged: /usr/bin/../lib/vesk/vesk is
  // /usr/lib/vesk/vesk.
  for (const char* program : {"/usr/bin/vesk", "/usr/local/bin/vesk", "/opt/vesk/bin/vesk",
                              "/usr/bin/../lib/vesk/vesk"}) {
    EXPECT_EQ(SettingsFileFor(program, user), (user / "vesk.dat").string()) << program;
  }
  // A folder named usr further down the path doesn't count as an installation; the settings stay
  // beside the program.
  fs::create_directory(dir_ / "usr");
  EXPECT_EQ(SettingsFileFor(dir_ / "usr" / "vesk", user), (dir_ / "usr" / "vesk.dat").string());
  EXPECT_EQ(SettingsFileFor("/usr/bin/vesk", ""), "/usr/bin/vesk.dat");
}

TEST(SettingsPath, ExtensionReplacedByDat) {
  EXPECT_EQ(SettingsPathFor("/opt/vesk/bin/vesk"), "/opt/vesk/bin/vesk.dat");
  // Only the extension of the file name is replaced; the dot in the folder name vesk.d stays.
  EXPECT_EQ(SettingsPathFor("/opt/vesk.d/vesk.exe"), "/opt/vesk.d/vesk.dat");
}

}  // namespace
}  // namespace vesk
