// The drawing-file reader on drawings written by the tests: how each entity kind lands in the
// container, what hidden layers do, and malformed files.

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "jww/byte_cursor.h"
#include "jww/jww_file.h"
#include "platform/utf8.h"
#include "support/drawing_builder.h"
#include "support/jww_read.h"
#include "support/wine_test_prefix.h"

namespace vesk {
namespace {

using test::BaseRecord;
using test::Bytes;
using test::DrawingBuilder;
using test::Read;
using test::ReadBytes;

constexpr double kScale = 200;  // layer group 0 of the borrowed header

TEST(JwwReader, LinesTakeTheGroupScaleAndTheirAttributes) {
  DrawingBuilder d;
  d.Line({.style = 2, .colour = 5, .layer = 3, .curve = 7}, 1, 2, 3, 4);
  const Read r = ReadBytes(d.File());
  ASSERT_TRUE(r.ok) << r.error.what;
  ASSERT_EQ(r.jg.EntLineN, 1);
  const TJwwEntLine& line = r.jg.EntLine[0];
  EXPECT_EQ(line.x1, 1 * kScale);
  EXPECT_EQ(line.y2, 4 * kScale);
  EXPECT_EQ(line.att.Lay, 3);
  EXPECT_EQ(line.att.Col, 5);
  EXPECT_EQ(line.att.Ltp, 2);
  EXPECT_EQ(line.CrvNo, 7);
  EXPECT_EQ(r.jg.EntN, 1);
  EXPECT_EQ(r.contents.version, 700u);
}

// The base point of a text by its base-point code: along the baseline from its start, and up by
// the height along the baseline's normal. The baseline runs upwards here (90 degrees), so "up"
// is towards negative x.
TEST(JwwReader, TextBasePointFollowsTheBasePointCode) {
  struct Case {
    std::uint8_t code;
    double x, y;  // expected base point in paper mm
    int cc;
  };
  const Case cases[] = {{1, 0, 0, 0},   {2, 0, 5, 1},   {3, 0, 10, 2}, {4, -1, 0, 3},
                        {5, -1, 5, 4},  {6, -1, 10, 5}, {7, -2, 0, 6}, {8, -2, 5, 7},
                        {9, -2, 10, 8}, {0, 0, 0, 0},   {42, 0, 0, 0}};
  for (const Case& c : cases) {
    DrawingBuilder d;
    d.Text({.style = c.code}, 0, 0, 0, 10, 0, 2, "abc");
    const Read r = ReadBytes(d.File());
    ASSERT_TRUE(r.ok) << r.error.what;
    ASSERT_EQ(r.jg.EntTextN, 1);
    const TJwwEntText& t = r.jg.EntText[0];
    EXPECT_NEAR(t.x1, c.x * kScale, 1e-9) << int{c.code};
    EXPECT_NEAR(t.y1, c.y * kScale, 1e-9) << int{c.code};
    EXPECT_EQ(t.cc, c.cc) << int{c.code};
    EXPECT_EQ(t.x2, 0);
    EXPECT_EQ(t.y2, 10 * kScale);
    EXPECT_EQ(t.att.Ltp, 1);
  }
}

TEST(JwwReader, TextKindSizesStyleAndWord) {
  struct Case {
    std::uint32_t kind;
    std::uint16_t flags;
    int cn;
    double mh;  // kinds 1 to 10 take the header's table, others their own size (2)
    const char16_t* font;
    int no;
  };
  const Case cases[] = {
      {0, 0, 0, 2, u"<ＭＳ ゴシック>", 0},         {5, 0x80, 5, 5, u"<ＭＳ ゴシック>", 8},
      {10003, 0x40, 3, 3, u"<ＭＳ ゴシック>/", 7}, {20000, 0x8000, 0, 2, u"<ＭＳ ゴシック>!", 9},
      {30000, 0, 0, 2, u"<ＭＳ ゴシック>!/", 0},
  };
  for (const Case& c : cases) {
    DrawingBuilder d;
    d.Text({.colour = 6, .flags = c.flags}, 0, 0, 10, 0, c.kind, 2, "x");
    const Read r = ReadBytes(d.File());
    ASSERT_TRUE(r.ok) << r.error.what;
    const TJwwEntText& t = r.jg.EntText[0];
    EXPECT_EQ(t.cn, c.cn) << c.kind;
    EXPECT_EQ(t.mh, c.mh) << c.kind;
    EXPECT_EQ(t.fo, c.font) << c.kind;
    EXPECT_EQ(t.no, c.no) << c.kind;
    // Kinds 1 to 10 take the table's colour, as the exchange reader does.
    EXPECT_EQ(t.att.Col, c.cn >= 1 ? r.jg.Mojisyu[c.cn].c : 6) << c.kind;
  }
}

TEST(JwwReader, CirclesArcsAndEllipses) {
  constexpr double pi = 3.14159265358979323846;
  DrawingBuilder d;
  d.Arc({}, 1, 2, 3, 0, 2 * pi, 0, 1, true);         // circle
  d.Arc({}, 1, 2, 3, pi / 2, pi / 2, 0, 1, false);   // arc 90..180
  d.Arc({}, 1, 2, 3, pi, -pi / 2, 0, 1, false);      // clockwise: the arc 90..180
  d.Arc({}, 1, 2, 3, 0, 2 * pi, pi / 6, 0.5, true);  // whole ellipse tilted by 30
  const Read r = ReadBytes(d.File());
  ASSERT_TRUE(r.ok) << r.error.what;
  ASSERT_EQ(r.jg.EntCircN, 1);
  EXPECT_EQ(r.jg.EntCirc[0].cr, 3 * kScale);
  ASSERT_EQ(r.jg.EntArcN, 3);
  for (int k : {0, 1}) {
    EXPECT_NEAR(r.jg.EntArc[k].sa, 90, 1e-9);
    EXPECT_NEAR(r.jg.EntArc[k].ea, 180, 1e-9);
  }
  const TJwwEntArc& ellipse = r.jg.EntArc[2];
  EXPECT_NEAR(std::fmod(ellipse.ea - ellipse.sa, 360.0), 0, 1e-9);
  EXPECT_EQ(ellipse.he, 0.5);
  EXPECT_NEAR(ellipse.ka, 30, 1e-9);
}

TEST(JwwReader, PointsMarkersAndTemporaryPoints) {
  DrawingBuilder d;
  d.Point({.colour = 4}, 1, 1, false);
  d.Point({}, 2, 2, true);  // temporary: never drawn
  d.Point({.style = 100}, 3, 3, false);
  const Read r = ReadBytes(d.File());
  ASSERT_TRUE(r.ok) << r.error.what;
  ASSERT_EQ(r.jg.EntPntN, 1);
  EXPECT_EQ(r.jg.EntPnt[0].px, 1 * kScale);
  EXPECT_EQ(r.jg.EntPnt[0].att.Col, 4);
  ASSERT_EQ(r.jg.EntMarkN, 1);
  EXPECT_EQ(r.jg.EntMark[0].cod, 3);
  EXPECT_EQ(r.jg.EntMark[0].ang, 45);
  EXPECT_EQ(r.jg.EntMark[0].bai, 2);
}

TEST(JwwReader, SolidsTakeTheirCornersInOrderAndTheirColour) {
  DrawingBuilder d;
  // Corners 1, 4, 2, 3 of the square (0,0) (1,0) (1,1) (0,1).
  d.Solid({.colour = 10}, {0, 0, 0, 1, 1, 0, 1, 1}, 0x00C0C0C0);
  d.Solid({.colour = 3}, {0, 0, 0, 0, 1, 0, 1, 1}, 0);  // corner 4 = corner 1: three corners
  const Read r = ReadBytes(d.File());
  ASSERT_TRUE(r.ok) << r.error.what;
  ASSERT_EQ(r.jg.EntSld4N, 1);
  const TJwwEntSld4& s = r.jg.EntSld4[0];
  EXPECT_EQ(s.Color, 0x00C0C0C0);
  EXPECT_EQ(s.att.Col, 10);
  EXPECT_EQ((std::array{s.x1, s.y1, s.x2, s.y2, s.x3, s.y3, s.x4, s.y4}),
            (std::array{0.0, 0.0, kScale, 0.0, kScale, kScale, 0.0, kScale}));
  ASSERT_EQ(r.jg.EntSld3N, 1);
  EXPECT_EQ(r.jg.EntSld3[0].att.Col, 3);
}

// As the exchange file's "msg" block: one dimension record of its line and its value text.
TEST(JwwReader, DimensionIsItsLineAndValueText) {
  DrawingBuilder d;
  d.Dimension({.layer = 2}, 0, 0, 10, 0, "1,000");
  d.Line({}, 0, 0, 1, 1);  // read after the dimension's SXF members
  const Read r = ReadBytes(d.File());
  ASSERT_TRUE(r.ok) << r.error.what;
  EXPECT_EQ(r.jg.EntLineN, 1);
  EXPECT_EQ(r.jg.EntTextN, 0);
  ASSERT_EQ(r.jg.EntDimN, 1);
  const TJwwEntDim& dim = r.jg.EntDim[0];
  EXPECT_EQ(dim.lin.x2, 10 * kScale);
  EXPECT_EQ(dim.lin.att.Lay, 2);
  EXPECT_EQ(dim.txt.st, u"1,000");
  EXPECT_EQ(dim.txt.no, 2);
  EXPECT_EQ(dim.txt.att.Lay, 2);
  EXPECT_EQ(r.jg.EntNo[0].yn, kKindDim);
}

TEST(JwwReader, HiddenLayersAreLeftOutButTheirTextsKept) {
  DrawingBuilder d;
  d.SetGroupState(1, 0);     // group 1 hidden
  d.SetLayerState(0, 5, 0);  // layer 0-5 hidden
  d.SetLayerState(0, 6, 1);  // layer 0-6 display only: drawn
  d.Line({.layer = 5}, 0, 0, 1, 1);
  d.Text({.layer = 5}, 0, 0, 1, 0, 0, 2, "^@BMhidden.bmp,10");
  d.Text({.group = 1}, 0, 0, 1, 0, 0, 2, "note");
  d.Line({.layer = 6}, 0, 0, 1, 1);
  d.Text({.layer = 6}, 0, 0, 1, 0, 0, 2, "^@BMshown.bmp,10");
  const Read r = ReadBytes(d.File());
  ASSERT_TRUE(r.ok) << r.error.what;
  ASSERT_EQ(r.jg.EntLineN, 1);
  EXPECT_EQ(r.jg.EntLine[0].att.Lay, 6);
  ASSERT_EQ(r.jg.EntTextN, 1);
  EXPECT_EQ(r.jg.EntText[0].st, u"^@BMshown.bmp,10");
  ASSERT_EQ(r.contents.hiddenTexts.size(), 2u);
  EXPECT_EQ(r.contents.hiddenTexts[0].st, u"^@BMhidden.bmp,10");
  EXPECT_EQ(r.contents.hiddenTexts[0].x2, 1 * kScale);
  EXPECT_EQ(r.contents.hiddenTexts[1].att.LGrp, 1);
}

TEST(JwwReader, BlockReferencesNameTheirDefinition) {
  for (std::size_t timeSize : {8u, 4u}) {
    DrawingBuilder d;
    d.Block({}, 5, 6, 42);
    const std::string defs = d.BlockDefinitions(42, "door", timeSize);
    const Read r = ReadBytes(d.File(defs));
    ASSERT_TRUE(r.ok) << r.error.what << " at " << r.error.offset;
    ASSERT_EQ(r.jg.EntBlkN, 1);
    EXPECT_EQ(r.jg.EntBlk[0].px, 5 * kScale);
    EXPECT_EQ(r.jg.EntBlk[0].nam, u"door");
    // The block record, then the definition's text placed at the insertion point.
    ASSERT_EQ(r.jg.EntTextN, 1);
    EXPECT_EQ(r.jg.EntText[0].x1, 5 * kScale);
    EXPECT_EQ(r.jg.EntN, 2);
    EXPECT_EQ(r.contents.firstBlockEntity, 1);
  }
}

// A large drawing tells how far its reading has come, about once per step of bytes.
TEST(JwwReader, ReportsProgressOnLargeDrawings) {
  DrawingBuilder d;
  for (int k = 0; k < 50000; ++k)
    d.Line({}, k, 0, k, 1);
  const std::string bytes = d.File();
  std::vector<std::size_t> reports;
  TJGdata jg;
  JwwContents contents;
  JwwReadError error;
  ASSERT_TRUE(ReadJww(bytes, jg, contents, error, [&](std::size_t read, std::size_t size) {
    EXPECT_EQ(size, bytes.size());
    reports.push_back(read);
  }));
  EXPECT_EQ(jg.EntLineN, 50000);
  ASSERT_EQ(reports.size(), bytes.size() / kJwwProgressStep);
  std::size_t last = 0;
  for (const std::size_t read : reports) {
    EXPECT_GE(read, last + kJwwProgressStep);
    EXPECT_LT(read, bytes.size());
    last = read;
  }
}

TEST(JwwReader, PackedPicturesOfTheSharedDrawings) {
  struct Case {
    const char* file;
    std::uint32_t version;
    std::vector<std::u16string> names;
  };
  const Case cases[] = {
      {"imgtest-packed.jww", 700, {u"C__work_img_pic_abs_bmp.bmp.gz", u"sub_pic_rel_bmp.bmp.gz"}},
      {"imgtest-refs.jww", 700, {}},
      {"imgtest-separated.jww", 700, {}},
      {"Test1.jww", 600, {}},
  };
  for (const Case& c : cases) {
    const std::string bytes = test::ReadFixture(c.file);
    const Read r = ReadBytes(bytes);
    ASSERT_TRUE(r.ok) << c.file << ": " << r.error.what;
    EXPECT_EQ(r.contents.version, c.version) << c.file;
    ASSERT_EQ(r.contents.pictures.size(), c.names.size()) << c.file;
    for (std::size_t k = 0; k < c.names.size(); ++k) {
      EXPECT_EQ(r.contents.pictures[k].name, c.names[k]);
      EXPECT_GT(r.contents.pictures[k].size, 100u);
    }
    EXPECT_TRUE(r.contents.hiddenTexts.empty()) << c.file;
  }
  // The stored bytes of a picture sit right after its size.
  const std::string packed = test::ReadFixture("imgtest-packed.jww");
  const std::size_t name = packed.find("C__work_img_pic_abs_bmp.bmp.gz");
  EXPECT_EQ(packed.substr(name + 30 + 4, 2), "\x1f\x8b");
}

TEST(JwwReader, StringForms) {
  struct Case {
    std::string bytes;
    std::u16string text;
  };
  const std::string a300(300, 'a');
  const Case cases[] = {
      {"\x03"
       "abc",
       u"abc"},
      {std::string("\xff\x2c\x01", 3) + a300, std::u16string(300, u'a')},
      {std::string("\xff\xff\xff\x02\x00\x00\x00", 7) + "ab", u"ab"},
      {std::string("\xff\xfe\xff\x02\x42\x30\x44\x30", 8), u"あい"},
      {"\x04\x82\xa0\x81\x60", u"あ～"},  // CP932: 81 60 is U+FF5E
  };
  for (const Case& c : cases) {
    ByteCursor cursor(c.bytes);
    EXPECT_EQ(cursor.CString(), c.text);
    EXPECT_TRUE(cursor.ok()) << cursor.error();
    EXPECT_EQ(cursor.left(), 0u);
  }
}

// Malformed drawings: each fails with a message and the offset of the bad field, and leaves the
// container as it was.
TEST(JwwReader, MalformedDrawingsFailCleanly) {
  DrawingBuilder base;
  const std::size_t listAt = base.File().size() - 8;  // the entity count after the header
  struct Case {
    const char* name;
    std::string bytes;
    std::size_t offset;
    const char* message;
  };
  const auto build = [](auto&& fill) {
    DrawingBuilder d;
    fill(d);
    return d.File();
  };
  const std::string text = build([](DrawingBuilder& d) { d.Text({}, 0, 0, 1, 0, 0, 2, "x"); });
  std::string longString = text;
  // The text string's length byte is the last byte before "x", then the lists follow.
  const std::size_t stringAt = longString.size() - 1 - 6 - 1;
  longString.replace(stringAt, 1, std::string("\xff\xff\xff\xff\xff\xff\x7f", 7));
  const Case cases[] = {
      {"empty file", "", 0, "no \"JwwData.\" signature"},
      {"other signature", "JWC_TEMP.TXT", 0, "no \"JwwData.\" signature"},
      {"unknown version", std::string("JwwData.\x05\x00\x00\x00", 12), 8, "version 5"},
      {"huge entity count", base.File().substr(0, listAt) + std::string(6, '\xff'), listAt,
       "cannot fit"},
      {"unknown class", build([](DrawingBuilder& d) {
         d.Raw(Bytes().U16(0xFFFF).U16(700).U16(8).Raw("CDataFoo").str(), 1);
       }),
       listAt + 2, "unknown object class \"CDataFoo\""},
      {"class never announced",
       build([](DrawingBuilder& d) { d.Raw(Bytes().U16(0x8005).str(), 1); }), listAt + 2,
       "class 5"},
      {"layer outside 0..15", build([](DrawingBuilder& d) { d.Line({.layer = 16}, 0, 0, 1, 1); }),
       listAt + 2 + 14, "outside 0..15"},
      {"string longer than the file", longString, stringAt, "runs past the end"},
      {"block definition among the entities", build([](DrawingBuilder& d) {
         d.Raw(Bytes().U16(0xFFFF).U16(700).U16(9).Raw("CDataList").str(), 1);
       }),
       listAt + 2, "a block definition among the entities"},
      {"huge picture count", base.File(std::string(2, '\0'), "\xff\xff\xff\x0f"), listAt + 4,
       "packed pictures cannot fit"},
      {"picture larger than the file",
       base.File(std::string(2, '\0'), Bytes().U32(1).Str("a.bmp").U32(1000).Raw("xy").str()),
       listAt + 4 + 4 + 6 + 4, "a packed picture"},
      {"bytes after the end", base.File() + "z", listAt + 8, "1 bytes follow"},
  };
  for (const Case& c : cases) {
    Read r;
    r.jg.EntLineN = 7;  // must survive a failed read
    r.ok = ReadJww(c.bytes, r.jg, r.contents, r.error);
    EXPECT_FALSE(r.ok) << c.name;
    EXPECT_EQ(r.error.offset, c.offset) << c.name << ": " << r.error.what;
    EXPECT_NE(r.error.what.find(c.message), std::string::npos) << c.name << ": " << r.error.what;
    EXPECT_EQ(r.jg.EntLineN, 7) << c.name;
  }
}

// Every 64th prefix of two real drawings fails with an offset inside the prefix.
TEST(JwwReader, TruncatedDrawingsFailCleanly) {
  for (const char* name : {"Test1.jww", "imgtest-packed.jww"}) {
    const std::string bytes = test::ReadFixture(name);
    ASSERT_GT(bytes.size(), 10000u);
    for (std::size_t size = 0; size < bytes.size(); size += 64) {
      const Read r = ReadBytes(bytes.substr(0, size));
      ASSERT_FALSE(r.ok) << name << " cut at " << size;
      EXPECT_LE(r.error.offset, size) << name << " cut at " << size;
      EXPECT_FALSE(r.error.what.empty());
      EXPECT_EQ(r.jg.EntN, 0);
    }
    EXPECT_TRUE(ReadBytes(bytes).ok) << name;
  }
}

TEST(JwwReader, FileErrorsNameTheFileAndTheOffset) {
  const std::string dir = ::testing::TempDir();
  const std::string path = dir + "/cut.jww";
  {
    std::ofstream out(path, std::ios::binary);
    out << test::ReadFixture("Test1.jww").substr(0, 20000);
  }
  TJGdata jg;
  JwwContents contents;
  std::string message;
  EXPECT_TRUE(IsJwwFile(FromUtf8(path)));
  EXPECT_FALSE(ReadJwwFile(FromUtf8(path), jg, contents, message));
  EXPECT_EQ(message.rfind(path + ": byte ", 0), 0u) << message;
  EXPECT_FALSE(ReadJwwFile(FromUtf8(dir + "/none.jww"), jg, contents, message));
  EXPECT_EQ(message.rfind(dir + "/none.jww: cannot be read", 0), 0u) << message;
  EXPECT_FALSE(IsJwwFile(FromUtf8(dir + "/none.jww")));
}

// The drawing's name is what Jw_cad would call it: through the prefix's drives when one holds the
// file, else the full host path.
TEST(JwwReader, DrawingNameForRelativeReferences) {
  testing::TestPrefix prefix;
  const std::string fixture = std::string(VESK_FIXTURES_DIR) + "/jww/Test2.jww";
  TJGdata jg;
  JwwContents contents;
  std::string message;
  ASSERT_TRUE(ReadJwwFile(FromUtf8(fixture), jg, contents, message)) << message;
  EXPECT_EQ(jg.ZumenFile, FromUtf8(fixture));

  const std::filesystem::path inDriveC = prefix.DriveC() / "work" / "Plan.jww";
  std::filesystem::create_directories(inDriveC.parent_path());
  std::filesystem::copy_file(fixture, inDriveC);
  ASSERT_TRUE(ReadJwwFile(FromUtf8(inDriveC.string()), jg, contents, message)) << message;
  EXPECT_EQ(jg.ZumenFile, u"C:\\work\\Plan.jww");
  // Opened through a link from outside the prefix: named by the file it leads to.
  const std::filesystem::path link = prefix.Root() / "outside";
  std::filesystem::create_directory_symlink(inDriveC.parent_path(), link);
  ASSERT_TRUE(ReadJwwFile(link / "Plan.jww", jg, contents, message)) << message;
  EXPECT_EQ(jg.ZumenFile, u"C:\\work\\Plan.jww");
}

}  // namespace
}  // namespace vesk
