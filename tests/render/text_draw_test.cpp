/*
 * Checks text drawing from the entity down to single glyphs. GLDrawText scales the base point,
 * expands variables, applies the anchor and the markers at the end of the text, and then picks a
 * layout by spacing and content; the lower-level drawers are also called directly with finished
 * values. Each glyph appears in the trace as one TEXT operation with the pixel of its cell corner
 * and its font, which most tests compare literally. At the default 4 pixels per unit, world (x, y)
 * lands on pixel (4x, 200 - 4y).
 */
#include "render/text_draw.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/utf8.h"
#include "render/coded_text.h"
#include "render/text_layout.h"
#include "support/fakes.h"
#include "support/scene.h"

namespace vesk {
namespace {

using test::FixedClock;

constexpr double kPi = 3.14159265358979324;

// A scene of world 0..50 at `scale` pixels per unit, with text variables.
struct TextScene : test::Scene {
  explicit TextScene(double scale = 4) : Scene(test::SquareView(50, scale)) {}

  // The TEXT lines of the trace without their colour.
  std::vector<std::string> Texts() const {
    std::vector<std::string> out;
    for (std::string line : Lines()) {
      if (!line.starts_with("TEXT ")) continue;
      const auto c = line.find(" color=");
      // Cuts 13 characters: " color=" has 7 and the colour 6 digits. A TEXT line without a colour
      // would make erase throw.
      out.push_back(line.erase(c, 13));
    }
    return out;
  }
  // The glyphs drawn, joined.
  std::u16string Glyphs() const {
    // Joined in drawing order, wherever the glyphs were placed.
    std::u16string s;
    for (const TraceOp& op : canvas.Ops()) {
      if (op.kind == TraceKind::Text) s += op.text;
    }
    return s;
  }
  // Built anew on each call from this scene's own inputs and clock, so a test sets its inputs
  // before drawing.
  TextVarContext Vars() { return {inputs, clock}; }

  TJGdata jg;
  TextVarInputs inputs;
  FixedClock clock;
};

TJwwEntText Text(std::u16string st, double x, double y, double mw, double mh, double md) {
  TJwwEntText e;
  e.att.Col = 2;
  e.st = std::move(st);
  e.x1 = x;
  e.y1 = y;
  // Direction to the right; tests for turned text override x2 and y2.
  e.x2 = 1;
  e.mw = mw;
  e.mh = mh;
  e.md = md;
  e.fo = u"<F>";
  return e;
}

// In the trace, font= lists height, width, escapement in tenths of a degree, weight, italic and
// further flags, then a number that is 77 for the full-width and 1 for the half-width glyphs here,
// and last the face. The base point moves to (12.5, 18) and the cell top is at 22, hence pixel
// (25, 56) at 2 pixels per unit. Each full-width glyph advances by W + D = 4 units, or 8 pixels.
TEST(TextDrawTest, AnchorMovesTheBasePointAlongTheText) {
  TextScene s(2);
  TJwwEntText e = Text(u"あいうえ", 20, 20, 3, 4, 1);
  e.cc = 4;  // L = 4 * 3 + 3 * 1 = 15: the base point moves by (-7.5, -2)
  GLDrawText(s.jg, s.target, s.Vars(), e);
  EXPECT_EQ(s.Texts(), (std::vector<std::string>{
                           R"(TEXT 25 56 font=8,3,0,400,0,0,0,77,F "あ")",
                           R"(TEXT 33 56 font=8,3,0,400,0,0,0,77,F "い")",
                           R"(TEXT 41 56 font=8,3,0,400,0,0,0,77,F "う")",
                           R"(TEXT 49 56 font=8,3,0,400,0,0,0,77,F "え")",
                       }));
  ASSERT_FALSE(s.canvas.Ops().empty());
  EXPECT_EQ(s.canvas.Ops()[0].color, s.att.GetAttrColcol(2));

  TextScene r(2);
  // The offset (-7.5, -2) turns into (2, -7.5), which puts the base point at (22, 12.5). The
  // cell's top corner now lies 4 units to the left, at x = 18, hence pixel (36, 75).
  e.x2 = 0;
  e.y2 = 1;  // turned a quarter: the offset turns with it
  GLDrawText(r.jg, r.target, r.Vars(), e);
  EXPECT_EQ(r.Texts()[0], R"(TEXT 36 75 font=8,3,900,400,0,0,0,77,F "あ")");
  EXPECT_EQ(r.Texts()[1], R"(TEXT 36 67 font=8,3,900,400,0,0,0,77,F "い")");
}

TEST(TextDrawTest, AnchorTable) {
  // "AB" with W 2 and D 1: L = 1 + 0.5 + 1 = 2.5; height 2.
  const std::vector<std::pair<int, std::string>> cases = {
      {0, "TEXT 80 152"}, {1, "TEXT 75 152"}, {2, "TEXT 70 152"}, {3, "TEXT 80 156"},
      {4, "TEXT 75 156"}, {5, "TEXT 70 156"}, {6, "TEXT 80 160"}, {7, "TEXT 75 160"},
      {8, "TEXT 70 160"}, {9, "TEXT 80 152"}, {-1, "TEXT 80 152"}};
  // Counting along the text, cc steps through start, middle and end; every third value moves from
  // bottom to middle to top. The end anchor moves x by 2.5 units, from pixel 80 to 70, and the top
  // anchor y by 2 units, from 152 to 160. Values outside 0..8 act like 0.
  for (const auto& [cc, expected] : cases) {
    TextScene s;
    TJwwEntText e = Text(u"AB", 20, 10, 2, 2, 1);
    e.cc = cc;
    GLDrawText(s.jg, s.target, s.Vars(), e);
    ASSERT_EQ(s.Texts().size(), 2u);
    EXPECT_TRUE(s.Texts()[0].starts_with(expected + " ")) << cc << ": " << s.Texts()[0];
  }
}

TEST(TextDrawTest, LayerGroupScaleDividesPositionsNotSizes) {
  TextScene s;
  // 200 / 10 = 20 and 100 / 10 = 10, while the height stays 2 units, or 8 pixels. The second scene
  // stores (20, 10) directly, with Zusun set, and must give the same trace.
  s.jg.LGrpScale[3] = 10;
  TJwwEntText e = Text(u"A", 200, 100, 2, 2, 0);
  e.att.LGrp = 3;
  GLDrawText(s.jg, s.target, s.Vars(), e);
  EXPECT_EQ(s.Texts(), std::vector<std::string>{R"(TEXT 80 152 font=8,4,0,400,0,0,0,1,F "A")"});
  TextScene z;
  z.jg.LGrpScale[3] = 10;
  z.jg.Zusun = true;
  e.x1 = 20;
  e.y1 = 10;
  GLDrawText(z.jg, z.target, z.Vars(), e);
  EXPECT_EQ(z.Texts(), s.Texts());
}

TEST(TextDrawTest, SizeOutsideReadableRangeDrawsAThickLine) {
  struct Case {
    double scale;
    bool glyphs;
  };
  // With height 3 the scales give 5.7, 6, 999 and 1002 pixels: the first is too small and the last
  // too large for glyphs.
  for (const Case c : {Case{1.9, false}, Case{2.0, true}, Case{333, true}, Case{334, false}}) {
    TextScene s(c.scale);
    GLDrawText(s.jg, s.target, s.Vars(), Text(u"A", 10, 10, 3, 3, 0));
    const std::vector<std::string> lines = s.Lines();
    EXPECT_EQ(s.Texts().size(), c.glyphs ? 1u : 0u) << c.scale;
    if (!c.glyphs) {
      ASSERT_FALSE(lines.empty());
      EXPECT_TRUE(lines[0].starts_with("LINE ")) << lines[0];
      // The replacement line uses a solid pen 3 pixels wide.
      EXPECT_NE(lines[0].find(",3,solid,copy"), std::string::npos) << lines[0];
    }
  }
  // A character width of 0 also rules out glyphs, whereas an empty text must leave no trace at
  // all, not even the line.
  TextScene zero;
  GLDrawText(zero.jg, zero.target, zero.Vars(), Text(u"A", 10, 10, 0, 3, 0));
  EXPECT_TRUE(zero.Texts().empty());
  TextScene empty;
  GLDrawText(empty.jg, empty.target, empty.Vars(), Text(u"", 10, 10, 3, 3, 0));
  EXPECT_TRUE(empty.Lines().empty());
}

TEST(TextDrawTest, FontFieldMarkers) {
  struct Case {
    std::u16string field, face;
    int style;
  };
  // Style is a sum: 1 for a trailing "!" and 2 for a trailing "/", in either order. A marker at
  // the front belongs to the name, and an opening bracket is removed even if the closing one is
  // absent.
  const std::vector<Case> cases = {
      {u"<Face>!/", u"Face", 3}, {u"Face/!", u"Face", 3},
      {u"Face/", u"Face", 2},    {u"Face!", u"Face", 1},
      {u"!Face", u"!Face", 0},   {u"Face", u"Face", 0},
      {u"<Face", u"Face", 0},    {u"<ＭＳ ゴシック>", u"ＭＳ ゴシック", 0}};
  for (const Case& c : cases) {
    const FontField f = ReadFontField(c.field);
    EXPECT_EQ(f.face, c.face);
    EXPECT_EQ(f.style, c.style);
  }
  TextScene s;
  TJwwEntText e = Text(u"A", 20, 10, 2, 2, 0);
  e.fo = u"<Face>!/";
  GLDrawText(s.jg, s.target, s.Vars(), e);
  // Style 3 arrives in the font as weight 700 and italic 1.
  EXPECT_EQ(s.Texts(), std::vector<std::string>{R"(TEXT 80 152 font=8,4,0,700,1,0,0,1,Face "A")"});
}

TEST(TextDrawTest, VerticalTextUsesTheVerticalFace) {
  TextScene s(2);
  TJwwEntText e = Text(u"あい", 10, 40, 3, 4, 0);
  // For vertical text W and H swap roles: the font height is W = 3 units, or 6 pixels, and glyphs
  // advance by H = 4 units, or 8 pixels. The base pixel is (20, 20), and the cell corner lies one
  // W to its right, at 26. The face gets a leading "@".
  e.no = 1;
  e.x2 = 0;
  e.y2 = -1;
  e.fo = u"<ＭＳ ゴシック>";
  GLDrawText(s.jg, s.target, s.Vars(), e);
  EXPECT_EQ(s.Texts(), (std::vector<std::string>{
                           R"(TEXT 26 20 font=6,4,2700,400,0,0,0,77,@ＭＳ ゴシック "あ")",
                           R"(TEXT 26 28 font=6,4,2700,400,0,0,0,77,@ＭＳ ゴシック "い")",
                       }));
  // A face that already is vertical turns its glyphs by half a turn in the cell.
  TextScene t(2);
  e.fo = u"<@ＭＳ ゴシック>";
  // The "@" is removed and the escapement of 2700 gains half a turn, 4500 - 3600 = 900. The cell
  // corner moves to the opposite side of the same cell, from (26, 20) to (20, 28).
  GLDrawText(t.jg, t.target, t.Vars(), e);
  EXPECT_EQ(t.Texts(), (std::vector<std::string>{
                           R"(TEXT 20 28 font=6,4,900,400,0,0,0,77,ＭＳ ゴシック "あ")",
                           R"(TEXT 20 36 font=6,4,900,400,0,0,0,77,ＭＳ ゴシック "い")",
                       }));
}

TEST(TextDrawTest, LayoutMarkersAtTheEnd) {
  struct Case {
    std::u16string text;
    std::vector<std::string> texts;
  };
  // A run of dots at the end spreads the remaining glyphs over the length of the stored text. For
  // "ABC・・" that is 7 units of glyphs and 1.25 of gaps, 8.25 in all; "ABC" fills 3, so two gaps of
  // 2.625 remain and D is 5.25. "AB･" works out as 3.5 - 2 = 1.5 for one gap, so D is 3. A caret
  // with a digit condenses instead: "ABCD^2" stores 6 characters and draws 4, which gives the
  // factor 4/6.
  const std::vector<Case> cases = {
      // D becomes 5.25: half-width advance 3.625, rounded half to even.
      {u"ABC・・",
       {R"(TEXT 40 152 font=8,4,0,400,0,0,0,1,F "A")",
        R"(TEXT 54 152 font=8,4,0,400,0,0,0,1,F "B")",
        R"(TEXT 69 152 font=8,4,0,400,0,0,0,1,F "C")"}},
      // W and D scaled by 4/6.
      {u"ABCD^2",
       {R"(TEXT 40 152 font=8,3,0,400,0,0,0,1,F "A")",
        R"(TEXT 43 152 font=8,3,0,400,0,0,0,1,F "B")",
        R"(TEXT 47 152 font=8,3,0,400,0,0,0,1,F "C")",
        R"(TEXT 50 152 font=8,3,0,400,0,0,0,1,F "D")"}},
      // 3 - 9 < 2: the size stays.
      {u"A^9", {R"(TEXT 40 152 font=8,4,0,400,0,0,0,1,F "A")"}},
      // D becomes 3.
      {u"AB･",
       {R"(TEXT 40 152 font=8,4,0,400,0,0,0,1,F "A")",
        R"(TEXT 50 152 font=8,4,0,400,0,0,0,1,F "B")"}},
      // A caret after a run of "・" keeps the run's count: the spacing
      // widens and one character is dropped from the end.
      {u"AB・^",
       {R"(TEXT 40 152 font=8,4,0,400,0,0,0,1,F "A")",
        R"(TEXT 50 152 font=8,4,0,400,0,0,0,1,F "B")",
        R"(TEXT 60 152 font=8,4,0,400,0,0,0,77,F "・")"}},
      // A digit without its caret clears the markers before it.
      {u"AB・5",
       {R"(TEXT 40 152 font=8,4,0,400,0,0,0,1,F "A")",
        R"(TEXT 45 152 font=8,4,0,400,0,0,0,1,F "B")",
        R"(TEXT 50 152 font=8,4,0,400,0,0,0,77,F "・")",
        R"(TEXT 60 152 font=8,4,0,400,0,0,0,1,F "5")"}},
      // A marker that is not at the end is drawn.
      {u"A･B",
       {R"(TEXT 40 152 font=8,4,0,400,0,0,0,1,F "A")",
        R"(TEXT 45 152 font=8,4,0,400,0,0,0,1,F "･")",
        R"(TEXT 50 152 font=8,4,0,400,0,0,0,1,F "B")"}},
  };
  for (const Case& c : cases) {
    TextScene s;
    GLDrawText(s.jg, s.target, s.Vars(), Text(c.text, 10, 10, 2, 2, 0.5));
    EXPECT_EQ(s.Texts(), c.texts);
  }
  // Nothing remains once the markers are taken off, so neither a glyph nor a replacement line may
  // appear.
  for (const std::u16string text : {u"･", u"・・", u"^1"}) {
    TextScene s;
    GLDrawText(s.jg, s.target, s.Vars(), Text(text, 10, 10, 2, 2, 0.5));
    EXPECT_TRUE(s.Lines().empty());
  }
}

TEST(TextDrawTest, CondensedTextsKeepTheirAnchorOnWhatIsDrawn) {
  // "ABCD^2" with W 2 and D 0.5 is drawn as "ABCD" with W 4/3 and D 1/3: a
  // run of 4 * 2/3 + 3 * 1/6 = 19/6 units that, anchored right at x = 20,
  // starts at 16.83 (pixel 67) and puts "D" at 19.33 (pixel 77), its cell
  // ending at 20. Measured on the stored text the start would be 12.75.
  struct Case {
    std::u16string text;
    int cc;
    int firstX, lastX;
  };
  // A middle anchor takes off half of 19/6: 20 - 1.583 = 18.417 is pixel 73.7, recorded as 74, and
  // "D" follows 2.5 units later at 84. For "A^9" three half-width cells and two gaps of 0.25 make
  // 3.5 units, and 20 - 3.5 = 16.5 is pixel 66.
  const std::vector<Case> cases = {
      {u"ABCD^2", 0, 80, 90},
      {u"ABCD^2", 3, 80, 90},
      {u"ABCD^2", 6, 80, 90},
      {u"ABCD^2", 1, 74, 84},
      {u"ABCD^2", 4, 74, 84},
      {u"ABCD^2", 7, 74, 84},
      {u"ABCD^2", 2, 67, 77},
      {u"ABCD^2", 5, 67, 77},
      {u"ABCD^2", 8, 67, 77},
      // 3 - 9 < 2: not shrunk, so the offset stays on the stored 3.5 units.
      {u"A^9", 2, 66, 66},
  };
  for (const Case& c : cases) {
    TextScene s;
    TJwwEntText e = Text(c.text, 20, 10, 2, 2, 0.5);
    e.cc = c.cc;
    GLDrawText(s.jg, s.target, s.Vars(), e);
    const std::vector<TraceOp>& ops = s.canvas.Ops();
    ASSERT_FALSE(ops.empty());
    EXPECT_EQ(ops.front().points[0].x, c.firstX) << c.cc;
    EXPECT_EQ(ops.back().points[0].x, c.lastX) << c.cc;
  }
}

TEST(TextDrawTest, SpacingChoosesTheLayout) {
  // A spacing of 0.005 selects the proportional layout, in which carets are ordinary characters;
  // 0.02 no longer does.
  TextScene prop;
  GLDrawText(prop.jg, prop.target, prop.Vars(), Text(u"A^!あ", 10, 10, 2, 2, 0.005));
  // The recording canvas measures half-width characters at half the height.
  EXPECT_EQ(prop.Texts(), (std::vector<std::string>{
                              R"(TEXT 40 152 font=8,2,0,400,0,0,0,1,F "A")",
                              R"(TEXT 44 152 font=8,2,0,400,0,0,0,1,F "^")",
                              R"(TEXT 48 152 font=8,2,0,400,0,0,0,1,F "!")",
                              R"(TEXT 52 152 font=8,4,0,400,0,0,0,77,F "あ")",
                          }));
  // Here "^!" is read as a code: it is not drawn, takes up no room and makes the next glyph bold,
  // weight 700.
  TextScene coded;
  GLDrawText(coded.jg, coded.target, coded.Vars(), Text(u"A^!あ", 10, 10, 2, 2, 0.02));
  EXPECT_EQ(coded.Texts(), (std::vector<std::string>{
                               R"(TEXT 40 152 font=8,4,0,400,0,0,0,1,F "A")",
                               R"(TEXT 44 152 font=8,4,0,700,0,0,0,77,F "あ")",
                           }));
  TextScene fixed;
  GLDrawText(fixed.jg, fixed.target, fixed.Vars(), Text(u"Aあ", 10, 10, 2, 2, 0.02));
  EXPECT_EQ(fixed.Glyphs(), u"Aあ");
}

TEST(TextDrawTest, NegativeWidthWritesBackwardsFromTheEnd) {
  TextScene s;
  TJwwEntText e = Text(u"AB", 10, 10, -2, 2, 0);
  // The length of the direction matters here: writing starts at 10 + 4 = 14, pixel 56, and runs
  // back towards the base point. The glyphs are turned by 180 degrees, so their cells hang below y
  // = 10, with the corner at y = 8, pixel 168.
  e.x2 = 4;
  GLDrawText(s.jg, s.target, s.Vars(), e);
  EXPECT_EQ(s.Texts(), (std::vector<std::string>{
                           R"(TEXT 56 168 font=8,4,1800,400,0,0,0,1,F "A")",
                           R"(TEXT 52 168 font=8,4,1800,400,0,0,0,1,F "B")",
                       }));
  // Reversed from a downward direction the escapement passes 3600 unchanged.
  TextScene d;
  e.x2 = 0;
  e.y2 = -4;
  GLDrawText(d.jg, d.target, d.Vars(), e);
  ASSERT_FALSE(d.canvas.Ops().empty());
  // The downward direction is 2700, and the reversal adds 1800.
  EXPECT_EQ(d.canvas.Ops().back().font.escapement, 4500);
}

TEST(TextDrawTest, GlyphsOutsideTheViewAreSkipped) {
  TextScene s;
  // A single code unit is tested at half the character width: "A" spans
  // -3..-1 and is skipped, "B" spans -1..1 and is drawn.
  DrawTextFixedPitch(s.target, 0, u"F", -3, 10, 0, 2, 4, 0, u"AB");
  // The height 2 comes before the width 4 in the call, so a half-width cell is 2 units wide.
  EXPECT_EQ(s.Glyphs(), u"B");
  TextScene pair;
  // A surrogate pair is two code units but one full-width glyph, so its cell spans -3..1 and
  // reaches the view. It must be kept whole: tested at half the width, it would end at -1 and
  // vanish.
  DrawTextFixedPitch(pair.target, 0, u"F", -3, 10, 0, 2, 4, 0, u"\U00020BB7");
  EXPECT_EQ(pair.Glyphs(), u"\U00020BB7");
  TextScene far;
  DrawTextFixedPitch(far.target, 0, u"F", 100, 100, 0, 2, 4, 0, u"AB");
  EXPECT_TRUE(far.Lines().empty());
}

TEST(TextDrawTest, ImageReferencesAndVariables) {
  const TJwwEntText ref = Text(u"^@BMa.jpg,10", 10, 10, 2, 2, 0);
  TextScene skipped;
  // A reference with a comma is left to GLDrawImage, which draws its area; GLDrawText2 below
  // writes the same string out as glyphs.
  GLDrawText(skipped.jg, skipped.target, skipped.Vars(), ref);
  EXPECT_TRUE(skipped.Lines().empty());
  TextScene drawn;
  GLDrawText2(drawn.jg, drawn.target, drawn.Vars(), ref);
  EXPECT_EQ(drawn.Glyphs(), ref.st);
  TextScene noComma;
  // Without a comma GLDrawImage draws nothing, so the reference appears as ordinary text instead.
  GLDrawText(noComma.jg, noComma.target, noComma.Vars(), Text(u"^@BMa.jpg", 10, 10, 2, 2, 0));
  EXPECT_EQ(noComma.Glyphs(), u"^@BMa.jpg");

  TextScene v;
  v.inputs.TextVarFile = u"C:\\d\\f.jww";
  TJwwEntText e = Text(u"%f", 10, 10, 2, 2, 0);
  // "%f" measures two half-width cells, 2 units, so the text starts at 10 - 2 = 8, pixel 32.
  // Measured on the expanded "f.jww" it would start at 5, pixel 20.
  e.cc = 2;  // anchored on the length of the name, 2
  GLDrawText(v.jg, v.target, v.Vars(), e);
  EXPECT_EQ(v.Glyphs(), u"f.jww");
  ASSERT_FALSE(v.canvas.Ops().empty());
  EXPECT_EQ(v.Texts()[0], R"(TEXT 32 152 font=8,4,0,400,0,0,0,1,F "f")");

  // With spacing 0 the inline code "^!" stays literal, and "%%" is not expanded either.
  TextScene literal;
  GLDrawText(literal.jg, literal.target, literal.Vars(), Text(u"%%^!x", 10, 10, 2, 2, 0));
  EXPECT_EQ(literal.Glyphs(), u"%%^!x");
}

TEST(TextDrawTest, DimensionDrawsLineAndText) {
  TextScene s;
  TJwwEntDim d;
  d.lin.att.Col = 2;
  d.lin.x1 = 5;
  d.lin.y1 = 5;
  d.lin.x2 = 25;
  d.lin.y2 = 5;
  d.txt = Text(u"20", 10, 6, 2, 2, 0);
  GLDrawDim(s.jg, s.target, s.Vars(), d);
  const std::vector<std::string> lines = s.Lines();
  // One LINE with its end PIXEL, then one TEXT for each of the two digits.
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_TRUE(lines[0].starts_with("LINE 20 180 100 180 ")) << lines[0];
  EXPECT_EQ(s.Glyphs(), u"20");
}

// Inline codes, drawn at (10, 10) with H 2, W 2, D 0 at 4 pixels per unit:
// a glyph cell of height h with its bottom-left at (x, y) lands on pixel
// (4x, 200 - 4(y + h)).
std::vector<std::string> Coded(std::u16string_view text, TextScene& s) {
  // Calls the coded layout directly, so no anchor, variable or end marker takes part. The scene
  // should be fresh, because the result lists every TEXT recorded in it.
  DrawCodedText(s.target, 0, u"F", 10, 10, 0, 2, 2, 0, text);
  return s.Texts();
}

TEST(CodedTextTest, PlacementModes) {
  struct Case {
    std::u16string text;
    std::vector<std::string> texts;
  };
  // A raised, lowered or centred glyph is 1 unit high in a line of 2, so its top lies at 12, 11 or
  // 11.5, pixels 152, 156 and 154. After "あ" at 10 the centre is 11: "^n" puts a cell of width 2
  // back at 10, and "^o" a cell of width 1 at 10.5, pixel 42. The pair after "^w" is 0.5 + 0.5
  // wide and also starts at 10.5. If a full-width character follows "^w", the code is not accepted
  // and its characters are drawn.
  const std::vector<Case> cases = {
      {u"m^u2",
       {R"(TEXT 40 152 font=8,4,0,400,0,0,0,1,F "m")",
        R"(TEXT 44 152 font=4,4,0,400,0,0,0,1,F "2")"}},
      {u"H^d2O",
       {R"(TEXT 40 152 font=8,4,0,400,0,0,0,1,F "H")",
        R"(TEXT 44 156 font=4,4,0,400,0,0,0,1,F "2")",
        R"(TEXT 48 152 font=8,4,0,400,0,0,0,1,F "O")"}},
      {u"H^c-",
       {R"(TEXT 40 152 font=8,4,0,400,0,0,0,1,F "H")",
        R"(TEXT 44 154 font=4,4,0,400,0,0,0,1,F "-")"}},
      // Full-width: half width as well as half height.
      {u"あ^uい",
       {R"(TEXT 40 152 font=8,4,0,400,0,0,0,77,F "あ")",
        R"(TEXT 48 152 font=4,2,0,400,0,0,0,77,F "い")"}},
      // Overlays go back by the previous character's centre, B = 2 * (0 + 0.5).
      {u"あ^nい",
       {R"(TEXT 40 152 font=8,4,0,400,0,0,0,77,F "あ")",
        R"(TEXT 40 152 font=8,4,0,400,0,0,0,77,F "い")"}},
      {u"あ^bい",
       {R"(TEXT 40 152 font=8,4,0,400,0,0,0,77,F "あ")",
        R"(TEXT 42 152 font=8,4,0,400,0,0,0,77,F "い")"}},
      {u"あ^Bい",
       {R"(TEXT 40 152 font=8,4,0,400,0,0,0,77,F "あ")",
        R"(TEXT 42 152 font=8,4,0,400,0,0,0,77,F "い")"}},
      {u"あ^oい",
       {R"(TEXT 40 152 font=8,4,0,400,0,0,0,77,F "あ")",
        R"(TEXT 42 154 font=4,2,0,400,0,0,0,77,F "い")"}},
      {u"A^nB",
       {R"(TEXT 40 152 font=8,4,0,400,0,0,0,1,F "A")",
        R"(TEXT 40 152 font=8,4,0,400,0,0,0,1,F "B")"}},
      // Two small half-width characters centred together on the character before.
      {u"あ^w12",
       {R"(TEXT 40 152 font=8,4,0,400,0,0,0,77,F "あ")",
        R"(TEXT 42 154 font=4,2,0,400,0,0,0,1,F "1")",
        R"(TEXT 44 154 font=4,2,0,400,0,0,0,1,F "2")"}},
      {u"^w1", {R"(TEXT 39 154 font=4,2,0,400,0,0,0,1,F "1")"}},  // nothing before: B = 0
      {u"A^wあ",
       {R"(TEXT 40 152 font=8,4,0,400,0,0,0,1,F "A")",
        R"(TEXT 44 152 font=8,4,0,400,0,0,0,1,F "^")",
        R"(TEXT 48 152 font=8,4,0,400,0,0,0,1,F "w")",
        R"(TEXT 52 152 font=8,4,0,400,0,0,0,77,F "あ")"}},
  };
  for (const Case& c : cases) {
    TextScene s;
    EXPECT_EQ(Coded(c.text, s), c.texts) << ToUtf8(c.text);
  }
}

TEST(CodedTextTest, LiteralCarets) {
  // "^*" makes the following codes literal until "^^" ends that mode; outside it "^^" is drawn as
  // it stands. A code that lacks a usable operand, such as "^u" at the end or "^$0", is drawn with
  // its caret. "^\" is the exception: it disappears together with an unknown character after it.
  const std::vector<std::pair<std::u16string, std::u16string>> cases = {
      {u"^*^!^^", u"^!"},
      {u"x^^y", u"x^^y"},
      {u"A^u", u"A^u"},
      {u"A^$0B", u"A^$0B"},
      {u"A^$", u"A^$"},
      {u"A^", u"A^"},
      {u"A^@B", u"A^@B"},
      {u"^*^!^^^!A", u"^!A"},
      {u"A^u^d2", u"A^u2"},
      {u"^$^!", u"^$^!"},
      {u"A^\\", u"A"},
      {u"A^\\xB", u"AB"},
      {u"^\U00020BB7", u"^\U00020BB7"}};
  for (const auto& [text, glyphs] : cases) {
    TextScene s;
    Coded(text, s);
    EXPECT_EQ(s.Glyphs(), glyphs) << ToUtf8(text);
  }
}

TEST(CodedTextTest, StyleColourAndFaceCodes) {
  TextScene styles;
  // "^!" turns bold on for "B" and "^#" ends it before "C". The next three codes add up, so "D"
  // carries all three flags at normal weight.
  Coded(u"A^!B^#C^/^_^-D", styles);
  std::vector<int> weights;
  for (const TraceOp& op : styles.canvas.Ops())
    weights.push_back(op.font.weight);
  EXPECT_EQ(weights, (std::vector<int>{400, 700, 400, 400}));
  const FontRequest& d = styles.canvas.Ops().back().font;
  EXPECT_TRUE(d.italic && d.underline && d.strikeOut);

  TextScene colours;
  // The colour set before the call is the default: "^$2" switches to entry 2 of the table and "^%"
  // must bring back exactly this value.
  colours.canvas.SetPenColor(0x123456);
  Coded(u"A^$2B^%C", colours);
  std::vector<Color> seen;
  for (const TraceOp& op : colours.canvas.Ops())
    seen.push_back(op.color);
  EXPECT_EQ(seen, (std::vector<Color>{0x123456, colours.att.GetAttrColcol(2), 0x123456}));

  TextScene faces;
  // The backslash code with a quote selects another face, and "^&" returns to the face given in
  // the call.
  Coded(u"A^\\\"B^&C", faces);
  std::vector<std::u16string> seenFaces;
  for (const TraceOp& op : faces.canvas.Ops())
    seenFaces.push_back(op.font.face);
  EXPECT_EQ(seenFaces, (std::vector<std::u16string>{u"F", u"ＭＳ ゴシック", u"F"}));
}

TEST(TextLayoutTest, RoundHalfEven) {
  // A tie goes to the even neighbour, as in the marker test, where the second glyph at 54.5 lands
  // on pixel 54. Values beyond the int range stop at its limits and NaN gives 0, because
  // converting them directly would be undefined.
  EXPECT_EQ(RoundHalfEven(54.5), 54);
  EXPECT_EQ(RoundHalfEven(55.5), 56);
  EXPECT_EQ(RoundHalfEven(-2.5), -2);
  EXPECT_EQ(RoundHalfEven(2.4999), 2);
  EXPECT_EQ(RoundHalfEven(1e12), 2147483647);
  EXPECT_EQ(RoundHalfEven(-1e12), -2147483647 - 1);
  EXPECT_EQ(RoundHalfEven(std::nan("")), 0);
}

TEST(TextLayoutTest, ProportionalAdvanceFollowsMeasuredWidths) {
  TextScene s;
  DrawTextProportional(s.target, 0, u"F", 10, 10, kPi / 2, 2, 2, u"Aあ");
  ASSERT_EQ(s.canvas.Ops().size(), 2u);
  // "A" is half as wide as it is high: the next glyph starts W/2 further up.
  EXPECT_EQ(s.canvas.Ops()[1].points[0].y - s.canvas.Ops()[0].points[0].y, -4);
  EXPECT_EQ(s.canvas.Ops()[0].font.width, 2);
  EXPECT_EQ(s.canvas.Ops()[1].font.width, 4);

  TextScene turned;
  // Both leading "@" are removed, and the escapement is the quarter turn of 900 plus half a turn,
  // 2700.
  DrawTextProportional(turned.target, 0, u"@@F", 10, 10, kPi / 2, 2, 2, u"A");
  ASSERT_EQ(turned.canvas.Ops().size(), 1u);
  EXPECT_EQ(turned.canvas.Ops()[0].font.face, u"F");
  EXPECT_EQ(turned.canvas.Ops()[0].font.escapement, 2700);
}

}  // namespace
}  // namespace vesk
