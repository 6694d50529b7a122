#include "app/image_search.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/registry.h"
#include "platform/utf8.h"
#include "search/host_lookup.h"
#include "search/image_list.h"
#include "search/image_ref.h"
#include "support/host_env.h"

namespace vesk {
namespace {

using testing::FixedClock;
using testing::Jan31st2024;
using testing::TestPrefix;

void AddText(TJGdata& jg, std::u16string st) {
  jg.AppendEnt(4, jg.EntText, jg.EntTextN).st = std::move(st);
}

// The host program that the prefix's registry names.
std::u16string RegisteredHost() {
  const auto classes = OpenClassesRoot();
  THostClues clues;
  clues.classes = classes.get();
  return LocateHostProgram(clues).path;
}

TEST(SearchImageReferences, ReadsTheHostFoldersAndListsTextHits) {
  TestPrefix prefix;
  testing::RegisterHost(prefix, "C:\\\\JWW\\\\Jw_win.exe \\\"%1\\\"");
  prefix.Write("drive_c/JWW/jw_win.jwf", "[settings]\r\nAUTOSAVEDIR=C:\\jww\\tmp*,1\r\n");
  testing::SetFolderTime(prefix.MakeFolder("drive_c/jww/tmp/20240131-090000-001"), 10);
  testing::SetFolderTime(prefix.MakeFolder("drive_c/jww/tmp/20240131-100000-002"), 20);
  prefix.Write("drive_c/jww/tmp/20240131-100000-002/C__pic.bmp");
  prefix.Write("drive_c/plans/pic.bmp");

  const FixedClock clock(Jan31st2024());
  TPreview preview(clock);
  TJGdata& jg = preview.JG;
  jg.ZumenFile = u"C:\\plans\\house.jww";
  AddText(jg, u"^@BM%temp%C__pic.bmp,100,75,0,0,1,0");
  AddText(jg, u"plain text");
  AddText(jg, u"^@BMpic.bmp,100");
  AddText(jg, u"^@BMa-rather-long-name-of-a-missing-picture.bmp,100");
  jg.AppendEnt(7, jg.EntDim, jg.EntDimN).txt.st = u"^@BMdim.bmp,1";

  // The count in the header is what the redraw leaves, here as an interrupted drawing pass may.
  bool keywordSetBeforeRedraw = false;
  const ImageSearchResult result = SearchImageReferences(
      preview,
      [&] {
        keywordSetBeforeRedraw = preview.Search.b_keyw == kImageRefMarker && preview.Search.b_chA;
        preview.Search.b_out1 = 2;
      },
      DrawingLabel(jg), RegisteredHost());
  EXPECT_TRUE(keywordSetBeforeRedraw);
  EXPECT_EQ(result.autoSaveDir, u"C:\\jww\\tmp\\");
  EXPECT_TRUE(result.autoSaveDirFound);
  EXPECT_EQ(result.packFolder, u"20240131-100000-002");
  EXPECT_EQ(result.Lines(), (std::vector<std::u16string>{
                                u"画像参照文字数：2",
                                u"%temp%C__pic.bmp　○",
                                u"pic.bmp　○",
                                u"a-rather-long-name-of-a-missing-picture.bmp　×",
                            }));
  // Each line names the hit it lists; the dimension is a hit but is not listed.
  ASSERT_EQ(result.references.size(), 3u);
  EXPECT_EQ(result.references[0].hit, 0);
  EXPECT_EQ(result.references[1].hit, 1);
  EXPECT_EQ(result.references[2].hit, 2);
  EXPECT_EQ(preview.Hits.SearchHitN, 4);
  EXPECT_EQ(preview.Hits.SearchHits[1].s, u"^@BMpic.bmp,100");
  EXPECT_EQ(result.widest, 45);
}

// An exchange file carries a block as its record only: the header says that what blocks hold
// was not searched. A drawing file's blocks are searched: its references say which block holds
// them.
TEST(SearchImageReferences, Blocks) {
  TestPrefix prefix;
  const FixedClock clock(Jan31st2024());
  for (const bool drawingFile : {false, true}) {
    TPreview preview(clock);
    TJGdata& jg = preview.JG;
    AddText(jg, u"^@BMa.bmp");
    AddText(jg, u"^@BMb.bmp");
    jg.AppendEnt(kKindBlock, jg.EntBlk, jg.EntBlkN).nam = u"DOOR";
    if (drawingFile) {
      preview.Drawing.version = 700;
      preview.Drawing.blockTexts = {{1, u"DOOR"}};
    }
    EXPECT_EQ(HoldsUnsearchedBlocks(preview), !drawingFile);
    const ImageSearchResult result = SearchImageReferences(
        preview, [&] { preview.Search.b_out1 = 2; }, DrawingLabel(jg), u"");
    EXPECT_EQ(result.Lines(),
              (std::vector<std::u16string>{
                  drawingFile ? u"画像参照文字数：2"
                              : u"画像参照文字数：2　ブロック内の画像参照は検索されません",
                  u"a.bmp　？", drawingFile ? u"b.bmp　？（ブロック内）" : u"b.bmp　？"}));
  }
}

TEST(SearchImageReferences, WithoutHostOrAutoSaveFolder) {
  TestPrefix prefix;
  const FixedClock clock(Jan31st2024());
  TPreview preview(clock);
  TJGdata& jg = preview.JG;
  const auto count = [&preview] { CountWithoutPicture(preview); };

  // No host program: no settings file is looked for, and the header's tooltip says what that means.
  ImageSearchResult result = SearchImageReferences(preview, count, DrawingLabel(jg), u"");
  EXPECT_EQ(DrawingLabel(jg), kNewDrawingLabel);
  EXPECT_EQ(result.autoSaveDir, kUnknownAutoSaveDir);
  EXPECT_FALSE(result.autoSaveDirFound);
  EXPECT_EQ(result.packFolder, u"");
  EXPECT_EQ(result.Lines(), std::vector<std::u16string>{u"画像参照文字数：0"});
  EXPECT_EQ(result.Tips(), std::vector<std::u16string>{std::u16string(kHostNotFoundNote)});
  EXPECT_EQ(result.widest, 20);

  // A settings file that names a folder that does not exist: the search goes on and packed
  // names resolve into the missing folder.
  prefix.Write("drive_c/JWW/jw_win.jwf", "AUTOSAVEDIR=C:\\gone\r\n");
  AddText(jg, u"^@BM%temp%a.bmp,1");
  result = SearchImageReferences(preview, count, DrawingLabel(jg), u"C:\\JWW\\Jw_win.exe");
  EXPECT_EQ(result.autoSaveDir, u"C:\\gone\\");
  EXPECT_FALSE(result.autoSaveDirFound);
  EXPECT_EQ(result.Lines(), (std::vector<std::u16string>{u"画像参照文字数：1", u"%temp%a.bmp　×"}));
  EXPECT_EQ(result.references[0].resolution.reason, MissingReason::kAutoSaveDirMissing);
  result = SearchImageReferences(preview, count, DrawingLabel(jg), u"");
  EXPECT_EQ(result.references[0].resolution.reason, MissingReason::kHostUnknown);
}

// The exchange files that the host wrote for a drawing with two pictures, checked in a prefix laid
// out as the host leaves it: no AUTOSAVEDIR, so the packing folder is in the program's folder.
TEST(SearchImageReferences, HostExchangeFiles) {
  TestPrefix prefix;
  testing::RegisterHost(prefix, "C:\\\\JWW\\\\Jw_win.exe \\\"%1\\\"");
  prefix.Write("drive_c/JWW/jw_win.jwf", "[JW_WIN]\r\nAUTOSAVE=1\r\n");
  prefix.Write("drive_c/JWW/20240131-024041-182/C__work_img_pic_abs_bmp.bmp");
  prefix.Write("drive_c/work/img/pic_abs.bmp");
  prefix.Write("drive_c/work/img/sub/pic_rel.bmp");
  prefix.Write("drive_c/work/img/imgtest～分離画像/C__work_img_pic_abs_bmp.bmp");
  const std::u16string host = RegisteredHost();
  ASSERT_EQ(host, u"C:\\JWW\\Jw_win.exe");

  using K = RefKind;
  using R = MissingReason;
  const struct {
    const char* file;
    std::vector<std::u16string> lines;
    RefKind kinds[2];
    MissingReason reasons[2];
  } cases[] = {
      {"images-referenced.txt",
       {u"画像参照文字数：2", u"C:\\work\\img\\pic_abs.bmp　○", u"sub\\pic_rel.bmp　○"},
       {K::kAbsolute, K::kRelative},
       {R::kNone, R::kNone}},
      {"images-packed.txt",
       {u"画像参照文字数：2", u"%temp%C__work_img_pic_abs_bmp.bmp　○",
        u"%temp%sub_pic_rel_bmp.bmp　×"},
       {K::kPacked, K::kPacked},
       {R::kNone, R::kFileNotFound}},
      {"images-unpacked.txt",
       {u"画像参照文字数：2", u"C:\\work\\img\\imgtest～分離画像\\C__work_img_pic_abs_bmp.bmp　○",
        u"C:\\work\\img\\imgtest～分離画像\\sub_pic_rel_bmp.bmp　×"},
       {K::kAbsolute, K::kAbsolute},
       {R::kNone, R::kFileNotFound}},
  };
  for (const auto& c : cases) {
    const FixedClock clock(Jan31st2024());
    TPreview preview(clock);
    TJGdata& jg = preview.JG;
    ASSERT_TRUE(jg.OpenTempFile(FromUtf8(std::string(VESK_FIXTURES_DIR "/host/") + c.file)));
    EXPECT_EQ(DrawingLabel(jg), u"C:\\work\\img\\imgtest.jww");
    const ImageSearchResult result = SearchImageReferences(
        preview, [&preview] { CountWithoutPicture(preview); }, DrawingLabel(jg), host);
    EXPECT_EQ(result.autoSaveDir, u"C:\\JWW\\");
    EXPECT_EQ(result.packFolder, u"20240131-024041-182");
    std::vector<std::string> lines;
    for (const std::u16string& line : result.Lines())
      lines.push_back(ToUtf8(line));
    std::vector<std::string> expected;
    for (const std::u16string& line : c.lines)
      expected.push_back(ToUtf8(line));
    EXPECT_EQ(lines, expected) << c.file;
    ASSERT_EQ(result.references.size(), 2u);
    for (int k = 0; k < 2; ++k) {
      const TImageResolution& r = result.references[k].resolution;
      const TSearchStr& hit = preview.Hits.SearchHits[result.references[k].hit];
      EXPECT_EQ(r.kind, c.kinds[k]) << c.file << ' ' << k;
      EXPECT_EQ(r.reason, c.reasons[k]) << c.file << ' ' << k;
      EXPECT_EQ(r.ringX, hit.x);
      EXPECT_EQ(r.ringY, hit.y);
      EXPECT_EQ(r.width, 100);
    }
  }
}

// What Jw_cad wrote for a drawing with pictures in three layer groups, with the control lines of
// the two BATs: a range over every layer group, and the whole drawing, both give all four
// references; with the drawing's file name the relative ones resolve beside it, without it they
// cannot be located.
TEST(SearchImageReferences, EveryLayerGroupAndTheFileNameFromTheBatsControlLines) {
  TestPrefix prefix;
  prefix.Write("drive_c/work/img/pic_abs.bmp");
  prefix.Write("drive_c/work/img/pic_grp1.bmp");
  prefix.Write("drive_c/work/img/sub/pic_rel.bmp");
  const struct {
    const char* file;
    const char16_t* relative;  // the mark of both relative names
    const char16_t* second;    // the mark of sub\pic_g2rel.bmp
  } cases[] = {
      {"imgtest-groups.B0.txt", u"？", u"？"},
      {"imgtest-groups.XH4.txt", u"？", u"？"},
      {"imgtest-groups.HF.txt", u"○", u"×"},
  };
  for (const auto& c : cases) {
    const FixedClock clock(Jan31st2024());
    TPreview preview(clock);
    TJGdata& jg = preview.JG;
    ASSERT_TRUE(
        jg.OpenTempFile(FromUtf8(std::string(VESK_FIXTURES_DIR "/control-lines/") + c.file)));
    const ImageSearchResult result = SearchImageReferences(
        preview, [&preview] { CountWithoutPicture(preview); }, DrawingLabel(jg), u"");
    EXPECT_EQ(result.Lines(),
              (std::vector<std::u16string>{u"画像参照文字数：4", u"C:\\work\\img\\pic_abs.bmp　○",
                                           u"sub\\pic_rel.bmp　" + std::u16string(c.relative),
                                           u"C:\\work\\img\\pic_grp1.bmp　○",
                                           u"sub\\pic_g2rel.bmp　" + std::u16string(c.second)}))
        << c.file;
  }
}

TEST(SearchImageReferences, TipsAndCopiedText) {
  ImageSearchResult result;
  result.header = u"画像参照文字数：3";
  TImageResolution found;
  found.name = u"C:\\img\\a.jpg";
  found.testedPath = found.name;
  found.mark = u"○";
  TImageResolution missing;
  missing.name = u"%temp%b\tc.jpg";  // a tab in a name must not open another cell
  missing.testedPath = u"C:\\jww\\b\tc.jpg";
  missing.mark = u"×";
  missing.reason = MissingReason::kNoPackFolderToday;
  TImageResolution unsaved;
  unsaved.name = u"img\\d.jpg";
  unsaved.mark = u"？";
  unsaved.reason = MissingReason::kUnsavedDrawing;
  for (const TImageResolution& r : {found, missing, unsaved})
    result.references.push_back({0, r});

  EXPECT_EQ(result.Tips(),
            (std::vector<std::u16string>{
                u"",
                u"確認したパス：C:\\img\\a.jpg",
                u"確認したパス：C:\\jww\\b\tc.jpg\n理由：今日の画像同梱フォルダがありません",
                u"理由：図面が保存されていないため、相対パスの場所が分かりません",
            }));
  EXPECT_EQ(
      ToUtf8(result.CopyText()),
      ToUtf8(u"ファイル名\t状態\t確認したパス\t理由\n"
             u"C:\\img\\a.jpg\t○\tC:\\img\\a.jpg\t\n"
             u"%temp%b c.jpg\t×\tC:\\jww\\b c.jpg\t今日の画像同梱フォルダがありません\n"
             u"img\\d.jpg\t？\t\t図面が保存されていないため、相対パスの場所が分かりません\n"));
  EXPECT_EQ(ImageSearchResult().CopyText(), u"ファイル名\t状態\t確認したパス\t理由\n");
}

}  // namespace
}  // namespace vesk
