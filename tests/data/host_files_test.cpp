// Exchange files written by the host program itself (tests/fixtures/host).

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "data/jgdata.h"
#include "platform/utf8.h"

namespace vesk {
namespace {

// EXPECT is used because gtest's ASSERT macros need a function that returns void. A file that
// cannot be read is therefore reported by name, and the container is still returned; callers guard
// their indexing with their own ASSERT.
TJGdata ReadHostFile(const std::string& name) {
  TJGdata jg;
  EXPECT_TRUE(jg.OpenTempFile(FromUtf8(std::string(VESK_FIXTURES_DIR) + "/host/" + name))) << name;
  return jg;
}

// Expected values for one file. The order inside each array must match the arrays built in the
// test, since they are compared as a whole.
struct HostFile {
  const char* name;
  // line, circle, arc, text, point, four-corner solid
  std::array<int, 6> counts;
  // Each holds x1, y1, x2, y2.
  std::array<double, 4> first_line, last_line;
  // Each holds x1, y1.
  std::array<double, 2> first_text_at, last_text_at;
  const char16_t* first_text;
  const char16_t* last_text;
};

// The three test1 files have the same counts and texts. The full and plain ones also share their
// coordinates, while the paper-units one is about 100 times smaller: its first line is about 160
// long (200.68 to 360.68) against 16000 in the others (-6621.73 to 9378.27).
const HostFile kHostFiles[] = {
    {"apartment-plan-solids.txt",
     {1394, 32, 183, 56, 10, 79},
     {452.612411652072, -606.710443265287, 452.612411652072, -1706.71044326529},
     {-5797.38758834793, 4524.55212496223, -5797.38758834793, -5546.1172229263},
     {-8025.75182799996, -2841.97393283987},
     {-3234.39527007368, -8917.35614128557},
     u"洋室",
     u"基準階平面図　Ｓ＝１／１００"},
    {"sample-dimensions.txt",
     {592, 8, 56, 20, 19, 0},
     {-239.365844861734, -3091.93187077308, -239.365844861734, -3126.93187077308},
     {-274.365844861734, -2492.12097645456, -274.365844861734, -5134.18539189984},
     {2269.58376831026, 1239.0937193876},
     {-10216.7945914529, -2531.3264129799},
     u"廊　下",
     u"1,800"},
    {"test1-full.txt",
     {1642, 0, 4, 36, 4, 0},
     {-6621.72618379948, -14871.9012701922, 9378.27100009968, -14871.9012701922},
     {9770.59847323476, -11777.7064302724, 9754.09731398723, -11913.7297087082},
     {7253.56303211321, 14686.4002298116},
     {-11196.3008985114, 4434.01365331393},
     u"５ｍラインの書き方",
     u"3.0"},
    {"test1-paper-units.txt",
     {1642, 0, 4, 36, 4, 0},
     {200.675675675676, 59.8996104825878, 360.675647514667, 59.8996104825878},
     {364.598922246018, 90.8415588817855, 364.433910653543, 89.4813260974278},
     {339.428567834803, 355.482625482625},
     {154.929928528557, 252.958759717649},
     u"５ｍラインの書き方",
     u"3.0"},
    {"test1-plain.txt",
     {1642, 0, 4, 36, 4, 0},
     {-6621.72618379948, -14871.9012701922, 9378.27100009968, -14871.9012701922},
     {9770.59847323476, -11777.7064302724, 9754.09731398723, -11913.7297087082},
     {7253.56303211321, 14686.4002298116},
     {-11196.3008985114, 4434.01365331393},
     u"５ｍラインの書き方",
     u"3.0"},
    {"images-referenced.txt",
     {46, 0, 0, 45, 0, 0},
     {-16153.5156341698, 5873.51957036475, -16153.5156341698, -4126.47990235278},
     {61165.0092250487, 5873.51709302081, 62165.0092250487, 5873.51709302081},
     {-16153.5158403697, -4126.47990235278},
     {35455.9521803986, 66444.7499945014},
     u"2.800,4.200",
     u"^@BMsub\\pic_rel.bmp,100"},
};

// Checking both ends of a list together with its count catches a record that was dropped, added or
// read out of order near the start or the end.
TEST(HostFiles, CountsAndFirstAndLastRecords) {
  for (const HostFile& f : kHostFiles) {
    SCOPED_TRACE(f.name);
    const TJGdata jg = ReadHostFile(f.name);
    EXPECT_EQ(
        (std::array{jg.EntLineN, jg.EntCircN, jg.EntArcN, jg.EntTextN, jg.EntPntN, jg.EntSld4N}),
        f.counts);
    // The six counts must add up to the whole container, which shows that no other kind of entity
    // was read. For the apartment plan that is 1394 + 32 + 183 + 56 + 10 + 79 = 1754.
    int total = 0;
    for (int c : f.counts)
      total += c;
    EXPECT_EQ(ListedEntities(jg), total);
    EXPECT_EQ(jg.EntN, total);
    // Has to hold before the last record is fetched: with no lines the index would be -1.
    ASSERT_GT(jg.EntLineN, 0);
    const TJwwEntLine& first = jg.EntLine[0];
    const TJwwEntLine& last = jg.EntLine[jg.EntLineN - 1];
    // Exact comparison: the reader must turn the digits in the file into the same double as the
    // literal in the table.
    EXPECT_EQ((std::array{first.x1, first.y1, first.x2, first.y2}), f.first_line);
    EXPECT_EQ((std::array{last.x1, last.y1, last.x2, last.y2}), f.last_line);
    ASSERT_GT(jg.EntTextN, 0);
    const TJwwEntText& first_text = jg.EntText[0];
    const TJwwEntText& last_text = jg.EntText[jg.EntTextN - 1];
    EXPECT_EQ((std::array{first_text.x1, first_text.y1}), f.first_text_at);
    EXPECT_EQ((std::array{last_text.x1, last_text.y1}), f.last_text_at);
    EXPECT_EQ(first_text.st, f.first_text);
    EXPECT_EQ(last_text.st, f.last_text);
    // MojiCode is set for UTF-8 with a byte order mark, so none of these files may be taken for
    // that.
    EXPECT_FALSE(jg.MojiCode);
  }
}

TEST(HostFiles, HeaderValues) {
  const TJGdata full = ReadHostFile("test1-full.txt");
  EXPECT_EQ(full.ZumenFile, u"C:\\jww\\Test1.jww");
  EXPECT_EQ(full.CurFont, u"<ＭＳ ゴシック>");
  // Indicated points are stored under their own number, which starts at 1, so the two points sit
  // in entries 1 and 2.
  EXPECT_EQ(full.IPointN, 2);
  EXPECT_TRUE(full.IPoints[1].flg);
  EXPECT_TRUE(full.IPoints[2].flg);
  EXPECT_FALSE(full.Zusun);
  EXPECT_EQ(full.reader.w_CrvNo, 2);
  EXPECT_EQ(full.Mojisyu[10].c, 5);

  // The plain file leaves the drawing name and CurFont empty, while the reader's w_Font still
  // holds the font name a fresh container starts with.
  const TJGdata plain = ReadHostFile("test1-plain.txt");
  EXPECT_TRUE(plain.ZumenFile.empty());
  EXPECT_TRUE(plain.CurFont.empty());
  EXPECT_EQ(plain.reader.w_Font, u"<ＭＳ ゴシック>");

  // The smaller coordinates of this file go with the Zusun flag, which a "bz" line sets.
  EXPECT_TRUE(ReadHostFile("test1-paper-units.txt").Zusun);

  const TJGdata solids = ReadHostFile("apartment-plan-solids.txt");
  EXPECT_EQ(solids.ZumenFile, u"C:\\jww\\Ａマンション平面例.jww");
  EXPECT_EQ(solids.LGrpScale[11], 1);
  // Scales can be fractions, so the table cannot hold integers.
  EXPECT_EQ(solids.LGrpScale[12], 0.5);
  // Pen number and fill colour are separate: a line such as "lc10 12632256" puts 10 in the
  // attributes and the second number in the solid's Color.
  EXPECT_EQ(solids.EntSld4[0].Color, 12632256);
  EXPECT_EQ(solids.EntSld4[0].att.Col, 10);
  EXPECT_EQ(solids.LGrpName[0], u"一般図");

  const TJGdata images = ReadHostFile("images-referenced.txt");
  EXPECT_EQ(images.LGrpScale[0], 200);
  EXPECT_EQ(images.CurMjs, 0);
  EXPECT_EQ(images.CurMjsW, 20);
  // The leading full-width space belongs to the name and must not be trimmed.
  EXPECT_EQ(images.LayName[0], u"\u3000本体");
}

// Joins the image reference texts in reading order, one per line, so that a missing, extra or
// reordered reference changes the result. Without any reference the result is empty.
std::u16string ImageTexts(const TJGdata& jg) {
  std::u16string out;
  for (int k = 0; k < jg.EntTextN; ++k) {
    if (jg.EntText[k].st.starts_with(u"^@BM")) out += jg.EntText[k].st + u"\n";
  }
  return out;
}

TEST(HostFiles, ImageReferenceTexts) {
  EXPECT_EQ(ImageTexts(ReadHostFile("images-referenced.txt")),
            u"^@BMC:\\work\\img\\pic_abs.bmp,100,75\n"
            u"^@BMsub\\pic_rel.bmp,100\n");
  // A packed image is named after its old path: colon, backslashes and dot each become an
  // underscore and ".bmp" is added, so C:\work\img\pic_abs.bmp turns into
  // C__work_img_pic_abs_bmp.bmp. In the unpacked file below, a real folder stands where %temp%
  // was.
  EXPECT_EQ(ImageTexts(ReadHostFile("images-packed.txt")),
            u"^@BM%temp%C__work_img_pic_abs_bmp.bmp,100,75,0,0,1,0\n"
            u"^@BM%temp%sub_pic_rel_bmp.bmp,100,100,0,0,1,0\n");
  // Bytes 81 60 in the folder name are U+FF5E as Windows decodes CP932 (not U+301C).
  EXPECT_EQ(
      ImageTexts(ReadHostFile("images-unpacked.txt")),
      u"^@BMC:\\work\\img\\imgtest\uFF5E分離画像\\C__work_img_pic_abs_bmp.bmp,100,75,0,0,1,0\n"
      u"^@BMC:\\work\\img\\imgtest\uFF5E分離画像\\sub_pic_rel_bmp.bmp,100,100,0,0,1,0\n");
}

}  // namespace
}  // namespace vesk
