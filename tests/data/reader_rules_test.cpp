/*
 * Sets out the rules of the line reader through short inputs: header words, attribute words,
 * entities, indicated points, and lines that are skipped. Read passes the lines in order to
 * ParseTempLine on one new container, and the tests look at the lists and tables that result.
 * Order matters, since attribute words and the polyline and dimension modes act on the lines that
 * follow them.
 */
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "data/jgdata.h"

namespace vesk {
namespace {

// The lines are already decoded and split, so this covers parsing without file access or
// encodings.
TJGdata Read(std::initializer_list<std::u16string_view> lines) {
  TJGdata jg;
  for (std::u16string_view line : lines)
    jg.ParseTempLine(line);
  return jg;
}

TEST(ReaderHeader, HeaderValues) {
  const TJGdata jg = Read({
      u"hq",
      u"file=C:\\a b\\c.jww",
      u"hk 1.5",
      u"hs 100 1 2 3 4 5 6 7 8 9 10 11 12 13 14 0.5",
      u"hzs 420 297",
      u"hcw 2 2.5 3 4 5 6 7 8 9 10",
      u"hch 1 2 3 4 5 6 7 8 9 11",
      u"hcd 0 0 0.5 0.5 0.5 0.5 1 1 1 1",
      u"hcc      1      1      2      2      3      3      4      4      5      5",
      u"hn -1 -2 3 4",
      u"bz",
  });
  // The name is the rest of the line after "file=", blanks included.
  EXPECT_EQ(jg.ZumenFile, u"C:\\a b\\c.jww");
  EXPECT_EQ(jg.Jikukaku, 1.5);
  EXPECT_EQ(jg.LGrpScale[0], 100);
  EXPECT_EQ(jg.LGrpScale[15], 0.5);
  EXPECT_EQ(jg.ZumenXsize, 420);
  EXPECT_EQ(jg.ZumenYsize, 297);
  // Layer group tables count from 0, but text kinds count from 1: the second "hcw" value goes to
  // Mojisyu[2].
  EXPECT_EQ(jg.Mojisyu[2].w, 2.5);
  EXPECT_EQ(jg.Mojisyu[10].h, 11);
  EXPECT_EQ(jg.Mojisyu[3].d, 0.5);
  EXPECT_EQ(jg.Mojisyu[1].c, 1);
  EXPECT_EQ(jg.Mojisyu[10].c, 5);
  EXPECT_EQ(jg.AreaX1, -1);
  EXPECT_EQ(jg.AreaY2, 4);
  EXPECT_TRUE(jg.Zusun);
  // Header lines add no entity, not even "hn", whose four numbers alone would be a segment.
  EXPECT_EQ(jg.EntN, 0);
}

// A header word with too few values changes nothing: "hs 2 2" does not set even the first two
// scales.
TEST(ReaderHeader, TooFewValuesAreSkipped) {
  const TJGdata jg = Read({u"hs 2 2", u"hcw 9 9 9 9", u"hzs 1", u"hk"});
  EXPECT_EQ(jg.LGrpScale[0], 1.0);
  EXPECT_EQ(jg.Mojisyu[1].w, 3.0);
  EXPECT_EQ(jg.ZumenXsize, 1189.0);
  EXPECT_EQ(jg.EntN, 0);
}

TEST(ReaderHeader, RgbTableIgnoresValuesBeyond356) {
  std::u16string line = u"hrgb";
  // Value k is the last digit of k, so entry 356 must hold 6. The table is filled from index 1.
  for (int k = 1; k <= 399; ++k)
    line.append(u" ").push_back(static_cast<char16_t>(u'0' + k % 10));
  const TJGdata jg = Read({line});
  EXPECT_EQ(jg.RGB[1], 1);
  EXPECT_EQ(jg.RGB[356], 6);
  EXPECT_EQ(Read({u"hrgb 1 2 3 4 5 6 7"}).RGB[1], 0);  // fewer than eight values
  EXPECT_EQ(Read({u"hrgb 1 2 3 4 5 6 7 8"}).RGB[8], 8);
}

TEST(ReaderAttributes, LayersAndFirstValues) {
  // The character after "lg" or "ly" is a hex digit, so "lgA" is group 10 and "lyF" is layer 15; a
  // number after it is the state. In this input the Cur fields keep the values given first, while
  // the later words apply to the segment read next.
  TJGdata jg = Read({u"lgA 2", u"lyF 3", u"lc2", u"lt5", u"lw30", u"lg3", u"ly1", u"lc10 12632256",
                     u"lt2", u"lw0"});
  EXPECT_EQ(jg.CurLGrp, 10);
  EXPECT_EQ(jg.LGrpStat[10], 2);
  EXPECT_EQ(jg.CurLay, 15);
  // Layers lie in one flat table with 16 per group, so layer 15 of group 10 is entry 175.
  EXPECT_EQ(jg.LayStat[10 * 16 + 15], 3);
  EXPECT_EQ(jg.CurCol, 2);
  EXPECT_EQ(jg.CurLtp, 5);
  EXPECT_EQ(jg.CurWid, 30);
  EXPECT_TRUE(jg.WidF);
  // The second number of "lc10" is the colour for solids and is kept apart from the pen number.
  EXPECT_EQ(jg.reader.w_SlCol, 12632256);
  jg.ParseTempLine(u"0 0 1 1");
  const TJwwEntAttr& at = jg.EntLine[0].att;
  EXPECT_EQ(at.LGrp, 3);
  EXPECT_EQ(at.Lay, 1);
  EXPECT_EQ(at.Col, 10);
  EXPECT_EQ(at.Ltp, 2);
  EXPECT_EQ(at.Wid, 0);
  // A digit beyond F, a missing digit or another character leaves group and layer at 0.
  EXPECT_EQ(Read({u"lgZ"}).reader.w_LGrp, 0);
  EXPECT_EQ(Read({u"lg"}).reader.w_LGrp, 0);
  EXPECT_EQ(Read({u"ly-"}).reader.w_Lay, 0);
}

TEST(ReaderAttributes, LayerNamesKeepTheirBlanks) {
  // The name is the rest of the line, with leading and trailing blanks kept. The second "lgn"
  // replaces the first name of group 2, and its opening quote is dropped.
  const TJGdata jg = Read({u"lg2", u"lgn一般 図", u"ly5", u"lyn\u3000壁 芯 ", u"lgn\"quoted name"});
  EXPECT_EQ(jg.LGrpName[2], u"quoted name");
  EXPECT_EQ(jg.LayName[2 * 16 + 5], u"\u3000壁 芯 ");
}

TEST(ReaderAttributes, FontAndTextKind) {
  // CurFont keeps the first font, while texts get the one named last. "cn3" takes size and colour
  // from the text kind table; "cn0" without numbers goes back to the free size given earlier.
  const TJGdata jg = Read({u"cn\"$<ＭＳ 明朝>", u"cn\"$<ＭＳ ゴシック>", u"cn0 20 21 1 4", u"cn3",
                           u"cc5", u"ch 1 2 3 4 \"kind3", u"cn0", u"cc9", u"ch 1 2 3 4 \"free"});
  EXPECT_EQ(jg.CurFont, u"<ＭＳ 明朝>");
  EXPECT_EQ(jg.CurMjs, 0);
  EXPECT_EQ(jg.CurMjsW, 20);
  EXPECT_EQ(jg.CurMjsH, 21);
  EXPECT_EQ(jg.CurMjsD, 1);
  EXPECT_EQ(jg.CurMjsC, 4);
  ASSERT_EQ(jg.EntTextN, 2);
  const TJwwEntText& kind3 = jg.EntText[0];
  EXPECT_EQ(kind3.cn, 3);
  EXPECT_EQ(kind3.cc, 5);
  EXPECT_EQ(kind3.mw, 3.0);
  EXPECT_EQ(kind3.att.Col, 2);  // the text kind's colour, not the line colour
  EXPECT_EQ(kind3.fo, u"<ＭＳ ゴシック>");
  const TJwwEntText& free = jg.EntText[1];
  EXPECT_EQ(free.cn, 0);
  EXPECT_EQ(free.cc, 0);  // anchor 9 is out of range
  EXPECT_EQ(free.mw, 20);
  EXPECT_EQ(free.mh, 21);
  EXPECT_EQ(free.md, 1);
  EXPECT_EQ(free.att.Col, 4);
}

TEST(ReaderEntities, CirclesArcsAndTexts) {
  // The count of numbers decides what "ci" makes: three give a circle and seven an arc, and a
  // trailing blank does not count as a value. The second letter of a text word sets its no field:
  // 0 for "ch", 1 for "cv", 2 for "cs", 9 for "c2". The unknown "cx" adds nothing.
  const TJGdata jg =
      Read({u"ci 10 20 5", u"ci 10 20 5 ", u"ci 10 20 5 0 90 1 0", u"ch 0 0 1 0 \"a b c",
            u"cv 0 0 1 0 \"v", u"c2 1 1 1 1 x y", u"cs 0 0 1 0 \"3,000", u"cx 0 0 1 0 \"no"});
  ASSERT_EQ(jg.EntCircN, 1);
  EXPECT_EQ(jg.EntCirc[0].cr, 5);
  ASSERT_EQ(jg.EntArcN, 1);
  EXPECT_EQ(jg.EntArc[0].ea, 90);
  EXPECT_EQ(jg.EntArc[0].he, 1);
  ASSERT_EQ(jg.EntTextN, 4);
  // An opening quote makes the text run to the end of the line, blanks included.
  EXPECT_EQ(jg.EntText[0].st, u"a b c");
  EXPECT_EQ(jg.EntText[0].no, 0);
  EXPECT_EQ(jg.EntText[1].no, 1);
  EXPECT_EQ(jg.EntText[2].no, 9);
  EXPECT_EQ(jg.EntText[2].st, u"x");  // tokens after the text are ignored
  EXPECT_EQ(jg.EntText[3].no, 2);
  EXPECT_EQ(jg.EntText[3].st, u"3,000");
  // Outside dimension mode "cs" makes a plain text.
  EXPECT_EQ(jg.EntDimN, 0);
}

TEST(ReaderEntities, PointsMarksBlocksAndWordsWithTooFewNumbers) {
  // Two numbers after "pt" make a point and five make a mark, both in the colour from "pn5". The
  // closing "lc4" only changes an attribute.
  const TJGdata jg =
      Read({u"pn5", u"pt 1 2", u"pt 1 2 3 45 7", u"BL 3 4 door", u"pt 1 2 3", u"lc4"});
  ASSERT_EQ(jg.EntPntN, 1);
  EXPECT_EQ(jg.EntPnt[0].att.Col, 5);
  ASSERT_EQ(jg.EntMarkN, 1);
  EXPECT_EQ(jg.EntMark[0].att.Col, 5);
  EXPECT_EQ(jg.EntMark[0].bai, 3);
  EXPECT_EQ(jg.EntMark[0].ang, 45);
  EXPECT_EQ(jg.EntMark[0].cod, 7);
  ASSERT_EQ(jg.EntBlkN, 1);
  EXPECT_EQ(jg.EntBlk[0].nam, u"door");
  // "pt" with three numbers is a segment whose first coordinate is 0.
  ASSERT_EQ(jg.EntLineN, 1);
  EXPECT_EQ(jg.EntLine[0].x1, 0);
  EXPECT_EQ(jg.EntLine[0].y1, 1);
  EXPECT_EQ(jg.EntLine[0].x2, 2);
  EXPECT_EQ(jg.EntLine[0].y2, 3);
  // EntNo follows the order of the lines across kinds: point, mark, block, segment.
  EXPECT_EQ(jg.EntN, 4);
  EXPECT_EQ(jg.EntNo[2].yn, kKindBlock);
  EXPECT_EQ(jg.EntNo[3].yn, kKindLine);
}

TEST(ReaderEntities, CurvedSolids) {
  // These words need eight numbers, so the last "sc" with four adds nothing. The eighth number is
  // stored in fl for "sc" and "se", and in ri for "so" and "sg".
  const TJGdata jg = Read({u"lc10 255", u"sc 1 2 3 4 5 6 7 8", u"se 1 2 3 4 5 6 7 9",
                           u"so 1 2 3 4 5 6 7 8.5", u"sg 1 2 3 4 5 6 7 9.5", u"sc 1 2 3 4"});
  ASSERT_EQ(jg.EntSldCN, 1);
  EXPECT_EQ(jg.EntSldC[0].Color, 255);
  EXPECT_EQ(jg.EntSldC[0].da, 7);
  EXPECT_EQ(jg.EntSldC[0].fl, 8);
  ASSERT_EQ(jg.EntSldEN, 1);
  EXPECT_EQ(jg.EntSldE[0].fl, 9);
  ASSERT_EQ(jg.EntSldON, 1);
  EXPECT_EQ(jg.EntSldO[0].ri, 8.5);
  ASSERT_EQ(jg.EntSldGN, 1);
  EXPECT_EQ(jg.EntSldG[0].ri, 9.5);
  EXPECT_EQ(jg.EntN, 4);
  EXPECT_EQ(jg.EntNo[1].yn, kKindSldE);
  EXPECT_EQ(jg.EntNo[3].yn, kKindSldG);
}

// Repeated corners are dropped, and the number left selects the kind: 9 for two, 10 for three, 11
// for four. A repeat need not be next to its twin: "0 0 4 0 0 0 4 4" loses its third corner
// because it equals the first. Nearly equal corners count as the same, so a fourth corner at 1e-13
// 0 merges with 0 0, while one at 1e-13 4 stays and keeps its exact value.
TEST(ReaderEntities, SolidCornerReduction) {
  struct Case {
    std::u16string line;
    int kind;  // 9, 10 or 11
    // Entries that are not given are zero; only the first 4, 6 or 8 are compared, depending on the
    // kind.
    double corners[8];
  };
  const Case cases[] = {
      {u"sl 1 2 3 4", 9, {1, 2, 3, 4}},
      {u"sl 0 0 0 0 5 5", 9, {0, 0, 5, 5}},
      {u"sl 0 0 5 5 5 5", 9, {0, 0, 5, 5}},
      {u"sl 0 0 5 0 5 5", 10, {0, 0, 5, 0, 5, 5}},
      {u"sl 0 0 0 0 0 0 7 7", 9, {0, 0, 7, 7}},
      {u"sl 0 0 5 5 5 5 5 5", 9, {0, 0, 5, 5}},
      {u"sl 0 0 0 0 5 5 5 5", 9, {0, 0, 5, 5}},
      {u"sl 0 0 4 0 4 4 0 0", 10, {0, 0, 4, 0, 4, 4}},
      {u"sl 0 0 4 0 0 0 4 4", 10, {0, 0, 4, 0, 4, 4}},
      {u"sl 0 0 0 0 4 0 4 4", 10, {0, 0, 4, 0, 4, 4}},
      {u"sl 0 0 4 0 4 4 0 4", 11, {0, 0, 4, 0, 4, 4, 0, 4}},
      {u"sl 0 0 4 0 4 4 1e-13 4", 11, {0, 0, 4, 0, 4, 4, 1e-13, 4}},
      {u"sl 0 0 4 0 4 4 1e-13 0", 10, {0, 0, 4, 0, 4, 4}},
  };
  for (const Case& c : cases) {
    const TJGdata jg = Read({u"lc10 99", c.line});
    // Copying character by character into a narrow string works here because the lines are pure
    // ASCII.
    SCOPED_TRACE(std::string(c.line.begin(), c.line.end()));
    // However many corners are dropped, one line makes one solid.
    ASSERT_EQ(jg.EntN, 1);
    ASSERT_EQ(jg.EntNo[0].yn, c.kind);
    if (c.kind == kKindSld2) {
      const TJwwEntSld2& s = jg.EntSld2[0];
      EXPECT_EQ(s.Color, 99);
      EXPECT_EQ((std::array{s.x1, s.y1, s.x2, s.y2}),
                (std::array{c.corners[0], c.corners[1], c.corners[2], c.corners[3]}));
    } else if (c.kind == kKindSld3) {
      const TJwwEntSld3& s = jg.EntSld3[0];
      EXPECT_EQ(s.Color, 99);
      EXPECT_EQ((std::array{s.x1, s.y1, s.x2, s.y2, s.x3, s.y3}),
                (std::array{c.corners[0], c.corners[1], c.corners[2], c.corners[3], c.corners[4],
                            c.corners[5]}));
    } else {
      const TJwwEntSld4& s = jg.EntSld4[0];
      EXPECT_EQ(s.Color, 99);
      EXPECT_EQ((std::array{s.x1, s.y1, s.x2, s.y2, s.x3, s.y3, s.x4, s.y4}),
                (std::array{c.corners[0], c.corners[1], c.corners[2], c.corners[3], c.corners[4],
                            c.corners[5], c.corners[6], c.corners[7]}));
    }
  }
}

TEST(ReaderEntities, PolylineNumbers) {
  // "pl" starts a polyline with the next number, and both an attribute word and another entity end
  // it. Segments 1 and 2 get number 1, "lc2" makes segment 3 loose, the second "pl" gives segment
  // 4 number 2, and the circle ends that one too.
  const TJGdata jg = Read({u"0 0 1 0", u"pl", u"1 0 2 0", u"2 0 3 0", u"lc2", u"3 0 4 0", u"pl",
                           u"4 0 5 0", u"ci 0 0 1", u"5 0 6 0"});
  ASSERT_EQ(jg.EntLineN, 6);
  const int expected[] = {0, 1, 1, 0, 2, 0};
  for (int k = 0; k < 6; ++k)
    EXPECT_EQ(jg.EntLine[k].CrvNo, expected[k]) << k;
}

TEST(ReaderEntities, AttributeBitsAndPointNumberApplyToTheNextEntityOnly) {
  // "z" with n sets bit n - 1, and repeating it changes nothing: "z1", "z3", "z3" give 1 + 4 = 5,
  // and "z5" gives 16. The letters after the number in "hhp12ci" do not affect the point number.
  const TJGdata jg = Read({u"z1", u"z3", u"z3", u"hhp12ci", u"0 0 1 1", u"0 0 2 2", u"z5", u"hhp7",
                           u"pt 1 1", u"hhp4ln", u"ci 0 0 1"});
  EXPECT_EQ(jg.EntLine[0].att.Attr, 5);
  EXPECT_EQ(jg.EntLine[0].att.IPNo, 12);
  EXPECT_EQ(jg.EntLine[1].att.Attr, 0);
  EXPECT_EQ(jg.EntLine[1].att.IPNo, 0);
  EXPECT_EQ(jg.EntPnt[0].att.Attr, 16);
  EXPECT_EQ(jg.EntPnt[0].att.IPNo, 7);
  EXPECT_EQ(jg.EntCirc[0].att.IPNo, 4);
}

TEST(ReaderEntities, Dimensions) {
  // After "msg" a segment is held back until "cs" brings the text, and the two become one
  // dimension. It takes the colour in force at the segment, 4 from "lc4", not the 3 set before
  // "msg".
  const TJGdata jg = Read({u"lc3", u"msg", u"lc4", u"0 0 100 0", u"cs 50 5 1 0 \"100", u"msg",
                           u"0 0 200 0", u"ch 50 5 1 0 \"plain", u"cs 1 1 1 0 \"after"});
  EXPECT_EQ(jg.EntLineN, 0);
  ASSERT_EQ(jg.EntDimN, 1);
  const TJwwEntDim& dim = jg.EntDim[0];
  EXPECT_EQ(dim.att.Col, 4);
  EXPECT_EQ(dim.lin.x2, 100);
  EXPECT_EQ(dim.lin.att.Col, 4);
  EXPECT_EQ(dim.lin.CrvNo, 0);
  EXPECT_EQ(dim.txt.no, 2);
  EXPECT_EQ(dim.txt.st, u"100");
  EXPECT_EQ(dim.txt.x1, 50);
  // Another text word ends dimension mode; the next "cs" is a text.
  ASSERT_EQ(jg.EntTextN, 2);
  EXPECT_EQ(jg.EntText[0].st, u"plain");
  EXPECT_EQ(jg.EntText[1].no, 2);
  // The second held segment got no "cs" before "ch" ended the mode, so it is in no list and
  // remains in EntSunLine.
  EXPECT_EQ(jg.EntSunLine.x2, 200);
  // One dimension and two texts; the dimension's segment and text are not counted separately.
  EXPECT_EQ(jg.EntN, 3);
  EXPECT_EQ(jg.EntNo[0].yn, kKindDim);
}

TEST(ReaderEntities, PolylineAndDimensionModesEndEachOther) {
  // "pl" ends the dimension mode, so the first segment is a polyline part. "#" ends either mode:
  // after it the second segment is loose and "cs" makes a plain text.
  const TJGdata jg =
      Read({u"msg", u"pl", u"0 0 1 0", u"#", u"msg", u"#", u"0 0 2 0", u"cs 0 0 1 0 \"t"});
  ASSERT_EQ(jg.EntLineN, 2);
  EXPECT_EQ(jg.EntLine[0].CrvNo, 1);
  EXPECT_EQ(jg.EntLine[1].CrvNo, 0);
  EXPECT_EQ(jg.EntDimN, 0);
  EXPECT_EQ(jg.EntTextN, 1);
}

TEST(ReaderIndicatedPoints, NumbersMarkersAndRange) {
  // The ending after the number sets sta: none gives 0, "-" 1, "ln" 2, "ci" 3 and "ch" 4. Numbers
  // 0 and 100 are out of range, and "hp6 1" lacks a coordinate, so these three are neither stored
  // nor counted.
  const TJGdata jg = Read({u"hp1   -23516.8 -22180.5", u"hp3ln 5 6", u"hp2- 7 8", u"hp4ci 1 1",
                           u"hp5ch 2 2", u"hp0 5 6", u"hp100 5 6", u"hp6 1", u"hp3 9 9"});
  EXPECT_TRUE(jg.IPoints[1].flg);
  EXPECT_EQ(jg.IPoints[1].x, -23516.8);
  EXPECT_EQ(jg.IPoints[1].sta, 0);
  EXPECT_EQ(jg.IPoints[2].sta, 1);
  EXPECT_EQ(jg.IPoints[4].sta, 3);
  EXPECT_EQ(jg.IPoints[5].sta, 4);
  EXPECT_FALSE(jg.IPoints[0].flg);
  EXPECT_FALSE(jg.IPoints[6].flg);
  // A repeated number overwrites the entry and counts again.
  EXPECT_EQ(jg.IPoints[3].x, 9);
  EXPECT_EQ(jg.IPoints[3].sta, 0);
  // Five different points plus the repeated number 3.
  EXPECT_EQ(jg.IPointN, 6);
  // Needs its own container, because the repeated "hp3" above resets sta to 0.
  EXPECT_EQ(Read({u"hp3ln 5 6"}).IPoints[3].sta, 2);
}

TEST(ReaderLines, BlankAndUnknownLinesAreSkipped) {
  // Lines without a known word make a segment at exactly four tokens; three or five are skipped.
  const TJGdata jg =
      Read({u"", u"   ", u"hzk 36 -23.45 1.5 0", u"hq", u"unknown", u"1 2 3", u"a b c d e"});
  EXPECT_EQ(jg.EntN, 0);
  // Four tokens that are not numbers still make a segment: they read as 0.
  EXPECT_EQ(Read({u"a b c d"}).EntLineN, 1);
}

}  // namespace
}  // namespace vesk
