/*
 * Checks image references from the single line up to the whole list. Each test lays out files in a
 * prefix and fills a drawing, by hand or from an exchange file, with the image marker as its
 * keyword. ListImageReferences then takes the auto-save folder from the settings beside the host
 * program, picks the packing folder there and marks each text it lists as found or missing. The
 * host path comes from the registry or is passed directly, and a fixed clock keeps the real date
 * out of the results.
 */
#include "search/image_list.h"

#include <gtest/gtest.h>

#include <string>

#include "host_env.h"
#include "platform/registry.h"
#include "platform/utf8.h"
#include "search/host_lookup.h"
#include "search/image_ref.h"

namespace vesk {
namespace {

using testing::FixedClock;
using testing::Jan31st2024;
using testing::TestPrefix;

TEST(ImageRefLine, MarksEveryStatus) {
  TestPrefix prefix;
  prefix.Write("drive_c/img/a.jpg");
  prefix.Write("drive_c/Work/Img/Pic.JPG");
  prefix.Write("drive_c/work/img/rel.jpg");
  prefix.Write("drive_c/work/%TEMP%up.jpg");
  prefix.Write("drive_c/jww/tmp/20240131-1/packed.jpg");
  prefix.Write("dosdevices/unc/srv/share/a.jpg");
  const std::u16string saved = u"C:\\work\\plan.jww";
  const std::u16string fresh(kNewDrawingLabel);
  const std::u16string packDir = u"C:\\jww\\tmp\\20240131-1\\";

  // ○ means found, × missing, and ※ is added for a path on a share. ？ stands for a relative name
  // in a new drawing, which has no folder to resolve it against; absolute and %temp% names do not
  // need one. An empty name is shown as a full-width blank.
  const struct {
    std::u16string s, drawing, line;
  } cases[] = {
      {u"^@BMC:\\img\\a.jpg,10,10", saved, u"C:\\img\\a.jpg　○"},
      {u"^@BMC:\\img\\b.jpg,10,10", saved, u"C:\\img\\b.jpg　×"},
      {u"^@BMC:\\img\\a.jpg", fresh, u"C:\\img\\a.jpg　○"},  // no comma: the rest is the name
      {u"^@BMc:\\WORK\\img\\pic.jpg,1", fresh, u"c:\\WORK\\img\\pic.jpg　○"},  // case differs
      {u"^@BM\\\\srv\\share\\a.jpg,10,10", fresh, u"\\\\srv\\share\\a.jpg　○※"},
      {u"^@BM\\\\srv\\share\\b.jpg,10,10", saved, u"\\\\srv\\share\\b.jpg　×※"},
      {u"^@BMimg\\rel.jpg,10,10", saved, u"img\\rel.jpg　○"},
      {u"^@BMimg\\gone.jpg,10,10", saved, u"img\\gone.jpg　×"},
      {u"^@BMimg\\rel.jpg,10,10", fresh, u"img\\rel.jpg　？"},
      {u"^@BM%temp%packed.jpg,10,10,0,0,1,0", fresh, u"%temp%packed.jpg　○"},
      {u"^@BM%temp%gone.jpg,10,10", saved, u"%temp%gone.jpg　×"},
      {u"^@BM%TEMP%up.jpg,10,10", saved, u"%TEMP%up.jpg　○"},  // not the packing folder
      {u"^@BM%TEMP%up.jpg,10,10", fresh, u"%TEMP%up.jpg　？"},
      {u"^@BM,10,10", fresh, u"　　？"},
      {u"^@BM", fresh, u"　　？"},
      {u"^@BM,10,10", saved, u"　　×"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ToUtf8(ImageRefLine(c.s, c.drawing, packDir)), ToUtf8(c.line)) << ToUtf8(c.s);
  }
}

// Only the string of the new text is set. The texts are listed in the order in which they are
// added.
void AddText(TJGdata& jg, std::u16string st) {
  jg.AppendEnt(4, jg.EntText, jg.EntTextN).st = std::move(st);
}

TEST(ListImageReferences, ReadsTheHostFoldersAndListsTextHits) {
  TestPrefix prefix;
  // The command is passed with its backslashes and quotes already escaped, hence the doubled
  // escapes in the literal. FindHostProgram returns it as C:\JWW\Jw_win.exe.
  testing::RegisterHost(prefix, "C:\\\\JWW\\\\Jw_win.exe \\\"%1\\\"");
  // The value is cut at the "*" and gets a closing backslash: C:\jww\tmp*,1 becomes C:\jww\tmp\.
  prefix.Write("drive_c/JWW/jw_win.jwf", "[settings]\r\nAUTOSAVEDIR=C:\\jww\\tmp*,1\r\n");
  testing::SetFolderTime(prefix.MakeFolder("drive_c/jww/tmp/20240131-090000-001"), 10);
  // This folder has the higher time and is the one that must be picked. The packed picture exists
  // only here, so choosing the other folder would also turn its mark into ×.
  testing::SetFolderTime(prefix.MakeFolder("drive_c/jww/tmp/20240131-100000-002"), 20);
  prefix.Write("drive_c/jww/tmp/20240131-100000-002/C__pic.bmp");
  prefix.Write("drive_c/plans/pic.bmp");

  TJGdata jg;
  jg.ZumenFile = u"C:\\plans\\house.jww";
  // The search takes its keyword from the drawing, so this must be set before the call.
  jg.b_keyw = std::u16string(kImageRefMarker);
  AddText(jg, u"^@BM%temp%C__pic.bmp,100,75,0,0,1,0");
  AddText(jg, u"plain text");
  AddText(jg, u"^@BMpic.bmp,100");
  AddText(jg, u"^@BMa-rather-long-name-of-a-missing-picture.bmp,100");
  jg.AppendEnt(7, jg.EntDim, jg.EntDimN).txt.st = u"^@BMdim.bmp,1";
  jg.b_out1 = 2;  // as an interrupted drawing pass may leave it

  SearchHitList hits;
  const ImageSearchResult result = ListImageReferences(
      jg, hits, DrawingLabel(jg), FindHostProgram(*OpenClassesRoot()), FixedClock(Jan31st2024()));
  EXPECT_EQ(result.autoSaveDir, u"C:\\jww\\tmp\\");
  EXPECT_TRUE(result.autoSaveDirFound);
  EXPECT_EQ(result.packFolder, u"20240131-100000-002");
  ASSERT_EQ(result.lines.size(), 4u);
  // The heading repeats the b_out1 set above; it does not count the three lines that follow.
  EXPECT_EQ(result.lines[0], u"画像参照文字数：2");
  EXPECT_EQ(result.lines[1], u"%temp%C__pic.bmp　○");
  EXPECT_EQ(result.lines[2], u"pic.bmp　○");
  EXPECT_EQ(result.lines[3], u"a-rather-long-name-of-a-missing-picture.bmp　×");
  // The longest name has 43 characters; the full-width blank and the mark bring the line to 45.
  EXPECT_EQ(result.widest, 45);
  EXPECT_EQ(hits.SearchHitN, 4);  // the dimension is a hit but is not listed
}

TEST(ListImageReferences, WithoutHostOrAutoSaveFolder) {
  TestPrefix prefix;
  TJGdata jg;
  jg.b_keyw = std::u16string(kImageRefMarker);
  SearchHitList hits;
  const FixedClock clock(Jan31st2024());

  ImageSearchResult result = ListImageReferences(jg, hits, DrawingLabel(jg), u"", clock);
  EXPECT_EQ(DrawingLabel(jg), kNewDrawingLabel);
  EXPECT_EQ(result.autoSaveDir, u"");
  EXPECT_FALSE(result.autoSaveDirFound);
  EXPECT_EQ(result.packFolder, u"");
  ASSERT_EQ(result.lines.size(), 1u);
  EXPECT_EQ(result.lines[0], u"画像参照文字数：0");
  // The only line has 9 characters, so 20 is a least width and not a measured one.
  EXPECT_EQ(result.widest, 20);

  // A settings file that names a folder that does not exist: the search goes on and packed
  // names resolve into the missing folder.
  prefix.Write("drive_c/JWW/jw_win.jwf", "AUTOSAVEDIR=C:\\gone\r\n");
  AddText(jg, u"^@BM%temp%a.bmp,1");
  // The settings file is looked for in the folder of this path. The program itself is not created
  // here, and it need not be registered either.
  result = ListImageReferences(jg, hits, DrawingLabel(jg), u"C:\\JWW\\Jw_win.exe", clock);
  EXPECT_EQ(result.autoSaveDir, u"C:\\gone\\");
  EXPECT_FALSE(result.autoSaveDirFound);
  ASSERT_EQ(result.lines.size(), 2u);
  EXPECT_EQ(result.lines[1], u"%temp%a.bmp　×");
}

// The exchange files that the host wrote for a drawing with two pictures, checked in a prefix laid
// out as the host leaves it: no AUTOSAVEDIR, so the packing folder is in the program's folder.
TEST(ListImageReferences, HostExchangeFiles) {
  TestPrefix prefix;
  testing::RegisterHost(prefix, "C:\\\\JWW\\\\Jw_win.exe \\\"%1\\\"");
  prefix.Write("drive_c/JWW/jw_win.jwf", "[JW_WIN]\r\nAUTOSAVE=1\r\n");
  // Only one of the two pictures is in the packing folder, so the packed drawing must show one ○
  // and one ×.
  prefix.Write("drive_c/JWW/20240131-024041-182/C__work_img_pic_abs_bmp.bmp");
  prefix.Write("drive_c/work/img/pic_abs.bmp");
  prefix.Write("drive_c/work/img/sub/pic_rel.bmp");
  prefix.Write("drive_c/work/img/imgtest～分離画像/C__work_img_pic_abs_bmp.bmp");
  const std::u16string host = FindHostProgram(*OpenClassesRoot());
  // The cases below need this path to find the settings, so a wrong one ends the test here.
  ASSERT_EQ(host, u"C:\\JWW\\Jw_win.exe");

  const struct {
    const char* file;
    std::vector<std::u16string> lines;
  } cases[] = {
      {"images-referenced.txt",
       {u"画像参照文字数：2", u"C:\\work\\img\\pic_abs.bmp　○", u"sub\\pic_rel.bmp　○"}},
      {"images-packed.txt",
       {u"画像参照文字数：2", u"%temp%C__work_img_pic_abs_bmp.bmp　○",
        u"%temp%sub_pic_rel_bmp.bmp　×"}},
      {"images-unpacked.txt",
       {u"画像参照文字数：2", u"C:\\work\\img\\imgtest～分離画像\\C__work_img_pic_abs_bmp.bmp　○",
        u"C:\\work\\img\\imgtest～分離画像\\sub_pic_rel_bmp.bmp　×"}},
  };
  for (const auto& c : cases) {
    TJGdata jg;
    ASSERT_TRUE(jg.OpenTempFile(FromUtf8(std::string(VESK_FIXTURES_DIR "/host/") + c.file)));
    EXPECT_EQ(DrawingLabel(jg), u"C:\\work\\img\\imgtest.jww");
    // The keyword must be in place before CountKeywordTexts runs, and the count before the list is
    // built, because the heading shows b_out1.
    jg.b_keyw = std::u16string(kImageRefMarker);
    jg.b_out1 = CountKeywordTexts(jg);
    SearchHitList hits;
    const ImageSearchResult result =
        ListImageReferences(jg, hits, DrawingLabel(jg), host, FixedClock(Jan31st2024()));
    EXPECT_EQ(result.autoSaveDir, u"C:\\JWW\\");
    EXPECT_EQ(result.packFolder, u"20240131-024041-182");
    std::vector<std::string> lines;
    for (const std::u16string& line : result.lines)
      lines.push_back(ToUtf8(line));
    std::vector<std::string> expected;
    for (const std::u16string& line : c.lines)
      expected.push_back(ToUtf8(line));
    EXPECT_EQ(lines, expected) << c.file;
  }
}

}  // namespace
}  // namespace vesk
