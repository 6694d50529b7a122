// Folder and file names outside ASCII, as Japanese users' folders are (C:\Users\山田\図面\): the
// exchange file is read, existence is checked and the settings are saved and read back under them.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/settings_file.h"
#include "data/jgdata.h"
#include "platform/file_system.h"
#include "platform/text_file.h"
#include "support/temp_folder.h"

namespace vesk {
namespace {

namespace fs = std::filesystem;

TEST(UnicodePaths, ReadCheckAndSaveUnderAJapaneseFolder) {
  const test::TempFolder temp;
  const fs::path folder = temp.Dir() / u"山田" / u"図面～";
  fs::create_directories(folder);
  const fs::path exchange = folder / u"選択ＪＷＣ.TXT";
  std::ofstream(exchange, std::ios::binary) << "file=C:\\a.jww\r\nch 0 0 1 0 \"^@BMa.bmp,1\r\n";

  EXPECT_TRUE(FileExists(exchange.u16string()));
  EXPECT_TRUE(FolderExists(folder.u16string()));
  EXPECT_FALSE(FileExists((folder / u"無い.TXT").u16string()));
  const std::vector<FolderEntry> entries = FindEntries((folder / u"選択*.*").u16string());
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_EQ(entries[0].name, u"選択ＪＷＣ.TXT");

  TextFileLines lines;
  ASSERT_TRUE(LoadTextFile(exchange, lines));
  EXPECT_EQ(lines.lines.size(), 2u);
  TJGdata jg;
  ASSERT_TRUE(jg.OpenTempFile(exchange.u16string()));
  EXPECT_EQ(jg.EntTextN, 1);

  const fs::path settings = SettingsPathFor(folder / u"ベスク.exe");
  EXPECT_EQ(settings.filename().u16string(), u"ベスク.dat");
  TSettings s;
  s.Fmx = 123;
  s.grdn = 2.5;
  ASSERT_TRUE(SaveDatFile(settings, s));
  EXPECT_TRUE(fs::is_regular_file(settings));
  const TSettings back = OpenDatFile(settings);
  EXPECT_EQ(back.Fmx, 123);
  EXPECT_EQ(back.grdn, 2.5);
}

}  // namespace
}  // namespace vesk
