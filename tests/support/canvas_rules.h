// The pixel rules of the canvas interface, as one typed test suite that every backend runs:
// tests/qt for QtCanvas on Linux, tests/win32 for GdiCanvas under Wine. A backend T is
// constructed as T(width, height), white, and answers T::Pixel(x, y) as 0x00BBGGRR. Each backend's
// test file instantiates the suite:
//   INSTANTIATE_TYPED_TEST_SUITE_P(Qt, CanvasRules, QtCanvas);
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <string>
#include <vector>

#include "attributes/gra_attribute.h"
#include "graphics/canvas.h"
#include "graphics/pen_brush.h"
#include "graphics/pixel_draw.h"

namespace vesk::canvas_rules {

// Red is the low byte and blue the high one, the reverse of the usual RRGGBB notation.
constexpr Color kWhite = 0xFFFFFF;
constexpr Color kBlack = 0x000000;
constexpr Color kRed = 0x0000FF;
constexpr Color kBlue = 0xFF0000;

// The picture as rows of '#' (the colour) and '.' (anything else).
template <typename T>
std::string Picture(const T& c, int w, int h, Color color) {
  // Each row ends with a newline, so a failed comparison prints both pictures as readable grids.
  std::string s;
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x)
      s += c.Pixel(x, y) == color ? '#' : '.';
    s += '\n';
  }
  return s;
}

// Counts exact matches only, so a blended shade of the colour is not included. The area must lie
// within the canvas, since Pixel is asked for each point.
template <typename T>
int Count(const T& c, int w, int h, Color color) {
  int n = 0;
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x)
      n += c.Pixel(x, y) == color;
  }
  return n;
}

// Pixels row by row from the top; two snapshots of the same area can be compared with ==.
template <typename T>
std::vector<Color> Snapshot(const T& c, int w, int h) {
  std::vector<Color> pixels;
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x)
      pixels.push_back(c.Pixel(x, y));
  }
  return pixels;
}

// Sets colour, width and style together, so leftovers of an earlier pen don't matter. The brush
// and the pen mode stay as they were.
inline void BlackPen(Canvas& c, int width = 0) {
  c.SetPenColor(kBlack);
  c.SetPenWidth(width);
  c.SetPenStyle(PenStyle::Solid);
}

// Which neighbours of the ink pixels are ink too, over a hatched square.
struct HatchShape {
  bool right = false;      // (x + 1, y)
  bool down = false;       // (x, y + 1)
  bool downRight = false;  // (x + 1, y + 1): upper left down to lower right
  bool upRight = false;    // (x + 1, y - 1): lower left up to upper right
};

// Fills a 24 by 24 canvas with the hatch and records which neighbour directions occur. One pair of
// ink pixels anywhere is enough to set a flag, so a false flag means that no such pair exists in
// the scanned area.
template <typename T>
HatchShape Hatch(BrushStyle style) {
  T c(24, 24);
  // An outline would add ink pairs along the border and falsify the flags.
  c.SetPenStyle(PenStyle::Clear);
  c.SetBrushColor(kBlack);
  c.SetBrushStyle(style);
  c.Rectangle(0, 0, 24, 24);
  HatchShape h;
  // Stops one pixel short of each border so that x + 1, y - 1 and y + 1 stay within 0 to 23.
  for (int y = 1; y < 23; ++y) {
    for (int x = 1; x < 23; ++x) {
      if (c.Pixel(x, y) != kBlack) continue;
      h.right |= c.Pixel(x + 1, y) == kBlack;
      h.down |= c.Pixel(x, y + 1) == kBlack;
      h.downRight |= c.Pixel(x + 1, y + 1) == kBlack;
      h.upRight |= c.Pixel(x + 1, y - 1) == kBlack;
    }
  }
  const int ink = Count(c, 24, 24, kBlack);
  // The bounds, more than 24 and fewer than 288 of 576 pixels, rule out an empty and a solid fill,
  // for which the flags would mean nothing.
  EXPECT_GT(ink, 24) << static_cast<int>(style);
  EXPECT_LT(ink, 24 * 24 / 2) << static_cast<int>(style);
  return h;
}

// Holds no state: each test builds its own canvases, since the sizes differ.
template <typename T>
class CanvasRules : public testing::Test {};
TYPED_TEST_SUITE_P(CanvasRules);

TYPED_TEST_P(CanvasRules, LineToLeavesItsEndPixelAndDrawPixelLineSetsIt) {
  TypeParam c(8, 4);
  BlackPen(c);
  c.MoveTo(1, 1);
  c.LineTo(6, 1);
  c.LineTo(6, 1);  // to the current position: nothing
  // The same span as the LineTo above, but it sets x = 1 to 6 where LineTo sets 1 to 5.
  DrawPixelLine(c, 1, 2, 6, 2);
  EXPECT_EQ(Picture(c, 8, 4, kBlack),
            "........\n"
            ".#####..\n"
            ".######.\n"
            "........\n");
}

TYPED_TEST_P(CanvasRules, LineToDrawsItsStartAndLeavesItsEndWhicheverWayItRuns) {
  const struct {
    int x1, y1, x2, y2;
  } lines[] = {
      {2, 5, 10, 5},  {10, 5, 2, 5},  {5, 2, 5, 10}, {5, 10, 5, 2}, {2, 2, 10, 10}, {10, 10, 2, 2},
      {10, 2, 2, 10}, {2, 10, 10, 2}, {11, 3, 1, 9}, {3, 11, 9, 1}, {9, 12, 4, 1},  {1, 1, 12, 4},
  };
  for (const auto& l : lines) {
    SCOPED_TRACE(testing::Message() << l.x1 << "," << l.y1 << " -> " << l.x2 << "," << l.y2);
    TypeParam c(14, 14);
    BlackPen(c);
    c.MoveTo(l.x1, l.y1);
    c.LineTo(l.x2, l.y2);
    EXPECT_EQ(c.Pixel(l.x1, l.y1), kBlack);
    EXPECT_EQ(c.Pixel(l.x2, l.y2), kWhite);
    // One pixel for each step along the longer axis, without the end: (11,3) to (1,9) gives
    // max(10, 6) = 10.
    EXPECT_EQ(Count(c, 14, 14, kBlack), std::max(std::abs(l.x2 - l.x1), std::abs(l.y2 - l.y1)));

    // In XOR mode the same pixels change, and drawing again restores them.
    TypeParam x(14, 14);
    SetXorPen(x);
    // White 0xFFFFFF XOR 0xFFFF00 is 0x0000FF, the red expected below.
    SetPenAttr(x, 0xFFFF00, 0, 0);
    x.MoveTo(l.x1, l.y1);
    x.LineTo(l.x2, l.y2);
    EXPECT_EQ(x.Pixel(l.x1, l.y1), kRed);
    EXPECT_EQ(x.Pixel(l.x2, l.y2), kWhite);
    // The first LineTo moved the current position to the end, so the start has to be set again to
    // retrace the line.
    x.MoveTo(l.x1, l.y1);
    x.LineTo(l.x2, l.y2);
    EXPECT_EQ(Count(x, 14, 14, kWhite), 14 * 14);
  }
}

TYPED_TEST_P(CanvasRules, PenWidthsCoverAsManyRows) {
  for (int width : {0, 1, 2, 3}) {
    TypeParam c(16, 16);
    BlackPen(c, width);
    c.MoveTo(2, 8);
    c.LineTo(12, 8);
    int rows = 0;
    for (int y = 0; y < 16; ++y)
      rows += c.Pixel(6, y) == kBlack;
    // Width 0 is the thin pen and covers one row, just as width 1 does. The rows are counted at x
    // = 6, away from the line's ends, whose shape is not tested here.
    EXPECT_EQ(rows, width == 0 ? 1 : width) << width;
    EXPECT_EQ(c.Pixel(6, 8), kBlack) << width;
  }
}

TYPED_TEST_P(CanvasRules, DottedAndDashedPensLeaveGaps) {
  for (PenStyle style : {PenStyle::Dot, PenStyle::Dash, PenStyle::DashDot, PenStyle::DashDotDot}) {
    TypeParam c(40, 3);
    BlackPen(c);
    c.SetPenStyle(style);
    c.MoveTo(0, 1);
    c.LineTo(40, 1);
    int ink = 0;
    for (int x = 0; x < 40; ++x)
      ink += c.Pixel(x, 1) == kBlack;
    // Loose bounds that only exclude an empty and an unbroken line; the thin dotted pen, 3 on and
    // 3 off, sets 21 of the 40 pixels.
    EXPECT_GT(ink, 8) << static_cast<int>(style);
    EXPECT_LT(ink, 36) << static_cast<int>(style);
  }
  TypeParam clear(10, 3);
  BlackPen(clear);
  clear.SetPenStyle(PenStyle::Clear);
  clear.MoveTo(0, 1);
  clear.LineTo(10, 1);
  EXPECT_EQ(Count(clear, 10, 3, kBlack), 0);
}

// The thin pen's patterns are the host's, pixel for pixel, each line starting a new pattern.
TYPED_TEST_P(CanvasRules, ThinPenPatterns) {
  // The dot pattern repeats after 6 pixels and the other three after 24, for example 18 on and 6
  // off for the dash. At 32 pixels each row also shows how the pattern starts again.
  const struct {
    PenStyle style;
    const char* row;
  } cases[] = {
      {PenStyle::Dot, "###...###...###...###...###...##\n"},
      {PenStyle::Dash, "##################......########\n"},
      {PenStyle::DashDot, "#########......###......########\n"},
      {PenStyle::DashDotDot, "#########...###...###...########\n"},
  };
  for (const auto& c : cases) {
    TypeParam canvas(32, 1);
    BlackPen(canvas);
    canvas.SetPenStyle(c.style);
    canvas.MoveTo(0, 0);
    canvas.LineTo(32, 0);
    EXPECT_EQ(Picture(canvas, 32, 1, kBlack), c.row) << static_cast<int>(c.style);
  }
}

TYPED_TEST_P(CanvasRules, HatchesRunTheNamedWay) {
  // y: neighbours that way are ink; n: never; -: crossings make both happen.
  struct Case {
    BrushStyle style;
    const char* right_down_downRight_upRight;
  } const cases[] = {
      {BrushStyle::Horizontal, "ynnn"}, {BrushStyle::Vertical, "nynn"},
      {BrushStyle::FDiagonal, "nnyn"},  {BrushStyle::BDiagonal, "nnny"},
      {BrushStyle::Cross, "yy--"},      {BrushStyle::DiagCross, "--yy"},
  };
  for (const Case& c : cases) {
    const HatchShape h = Hatch<TypeParam>(c.style);
    // The order must match the letters in the table's strings, which are read by the same index.
    const bool found[4] = {h.right, h.down, h.downRight, h.upRight};
    for (int i = 0; i < 4; ++i) {
      const char want = c.right_down_downRight_upRight[i];
      // Where hatch lines cross, ink also touches in the other directions near the crossing, so
      // those flags depend on the spacing and are not checked.
      if (want != '-') {
        EXPECT_EQ(found[i], want == 'y') << static_cast<int>(c.style) << " " << i;
      }
    }
  }
}

TYPED_TEST_P(CanvasRules, PolygonFillsByTheAlternateRule) {
  TypeParam c(16, 16);
  c.SetPenStyle(PenStyle::Clear);
  c.SetBrushColor(kRed);
  c.SetBrushStyle(BrushStyle::Solid);
  // An outer and an inner square traced the same way round: the inner one is
  // enclosed twice and stays empty.
  const PixelPoint pts[] = {{2, 2}, {14, 2}, {14, 14}, {2, 14}, {2, 2},
                            {5, 5}, {11, 5}, {11, 11}, {5, 11}, {5, 5}};
  // The step from (2,2) to (5,5) and the closing edge back run over each other and cancel, so one
  // point list acts as two outlines. Going left from (8,8) crosses x = 5 and x = 2, an even
  // number, so that pixel stays empty; from (3,8) only x = 2 is crossed.
  c.Polygon(pts);
  EXPECT_EQ(c.Pixel(3, 8), kRed);
  EXPECT_EQ(c.Pixel(12, 8), kRed);
  EXPECT_EQ(c.Pixel(8, 8), kWhite);
  EXPECT_EQ(c.Pixel(0, 0), kWhite);
}

TYPED_TEST_P(CanvasRules, PolygonOutlineWithThePenInsideWithTheBrush) {
  TypeParam c(12, 12);
  BlackPen(c);
  c.SetBrushColor(kRed);
  c.SetBrushStyle(BrushStyle::Solid);
  const PixelPoint pts[] = {{1, 1}, {10, 1}, {10, 10}, {1, 10}};
  c.Polygon(pts);
  // Unlike Rectangle, the outline includes the far corner's row and column, 10. The left side is
  // not in the point list as an edge: Polygon has to close the figure itself.
  for (int i = 1; i <= 10; ++i) {
    EXPECT_EQ(c.Pixel(i, 1), kBlack) << i;
    EXPECT_EQ(c.Pixel(10, i), kBlack) << i;
    EXPECT_EQ(c.Pixel(1, i), kBlack) << i;
    EXPECT_EQ(c.Pixel(i, 10), kBlack) << i;
  }
  EXPECT_EQ(c.Pixel(5, 5), kRed);
  EXPECT_EQ(c.Pixel(11, 5), kWhite);
}

TYPED_TEST_P(CanvasRules, RectangleCoversUpToButNotIncludingTheSecondCorner) {
  TypeParam c(12, 10);
  BlackPen(c);
  c.SetBrushColor(kRed);
  c.SetBrushStyle(BrushStyle::Solid);
  // The corners are given in reverse to show that their order doesn't matter. Columns 2 to 9 and
  // rows 2 to 7 are covered, which leaves 6 by 4 pixels inside the outline.
  c.Rectangle(10, 8, 2, 2);
  EXPECT_EQ(Picture(c, 12, 10, kBlack),
            "............\n"
            "............\n"
            "..########..\n"
            "..#......#..\n"
            "..#......#..\n"
            "..#......#..\n"
            "..#......#..\n"
            "..########..\n"
            "............\n"
            "............\n");
  EXPECT_EQ(Count(c, 12, 10, kRed), 6 * 4);

  // Without a pen the brush covers the same area.
  TypeParam bare(12, 10);
  bare.SetPenStyle(PenStyle::Clear);
  bare.SetBrushColor(kRed);
  bare.SetBrushStyle(BrushStyle::Solid);
  bare.Rectangle(2, 2, 10, 8);
  EXPECT_EQ(Picture(bare, 12, 10, kRed),
            "............\n"
            "............\n"
            "..########..\n"
            "..########..\n"
            "..########..\n"
            "..########..\n"
            "..########..\n"
            "..########..\n"
            "............\n"
            "............\n");
}

TYPED_TEST_P(CanvasRules, ClearBrushLeavesTheInsideUntouched) {
  TypeParam c(12, 10);
  c.SetPenStyle(PenStyle::Clear);
  c.SetBrushColor(kBlue);
  c.SetBrushStyle(BrushStyle::Solid);
  // Paints the whole canvas blue first, so a brush that wrongly filled with white would show up in
  // the white count at the end.
  c.Rectangle(0, 0, 12, 10);
  BlackPen(c);
  c.SetBrushStyle(BrushStyle::Clear);
  c.Rectangle(2, 2, 10, 8);
  const PixelPoint pts[] = {{1, 1}, {11, 1}, {6, 9}};
  c.Polygon(pts);
  EXPECT_EQ(c.Pixel(5, 4), kBlue);
  EXPECT_EQ(c.Pixel(6, 6), kBlue);
  EXPECT_EQ(c.Pixel(2, 2), kBlack);
  EXPECT_EQ(Count(c, 12, 10, kWhite), 0);
}

TYPED_TEST_P(CanvasRules, XorTwiceRestoresThePicture) {
  TypeParam c(20, 20);
  c.SetPenColor(kBlue);
  c.SetBrushColor(0x80C080);
  c.SetBrushStyle(BrushStyle::Solid);
  c.Rectangle(3, 3, 15, 12);
  const std::vector<Color> before = Snapshot(c, 20, 20);

  // Both calls must touch the same pixels with the same colours, because p ^ k ^ k gives p again.
  // That holds for the hatched fill as well as the pen lines, so the brush has to follow the XOR
  // mode too.
  const auto draw = [&c] {
    SetXorPen(c);
    SetPenAttr(c, 0xFFFF00, 0, 3);
    DrawPixelRect(c, 1, 1, 17, 17);
    SetPenAttr(c, 0x00FFFF, 2, 0);
    c.MoveTo(0, 19);
    c.LineTo(19, 0);
    c.SetBrushStyle(BrushStyle::DiagCross);
    c.SetBrushColor(0x123456);
    const PixelPoint pts[] = {{2, 18}, {18, 10}, {10, 2}};
    c.Polygon(pts);
  };
  draw();
  // Without this check a canvas that draws nothing in XOR mode would pass the test.
  EXPECT_NE(Snapshot(c, 20, 20), before);
  // Aqua over white gives red.
  EXPECT_EQ(c.Pixel(1, 17), 0x0000FF);
  draw();
  EXPECT_EQ(Snapshot(c, 20, 20), before);
}

TYPED_TEST_P(CanvasRules, SetPixelIgnoresThePenModeAndTheOutside) {
  TypeParam c(4, 4);
  SetXorPen(c);
  c.SetPixel(1, 1, kRed);
  // Under XOR the second write would turn the pixel white again; red shows that the colour is
  // stored as given.
  c.SetPixel(1, 1, kRed);
  c.SetPixel(-1, 0, kRed);
  c.SetPixel(4, 0, kRed);
  c.SetPixel(0, INT_MAX, kRed);
  EXPECT_EQ(c.Pixel(1, 1), kRed);
  // A count of one shows that the writes outside were dropped and did not land elsewhere, as x = 4
  // would at the start of the next row in a flat buffer.
  EXPECT_EQ(Count(c, 4, 4, kRed), 1);
}

TYPED_TEST_P(CanvasRules, FarOutsideCoordinatesNeitherCrashNorWrap) {
  TypeParam c(16, 16);
  BlackPen(c);
  c.MoveTo(INT_MIN, 5);
  // The length, INT_MAX - INT_MIN, is 4294967295 and doesn't fit an int, so a backend must clip or
  // calculate in a wider type.
  c.LineTo(INT_MAX, 5);
  c.MoveTo(INT_MAX - 10, 9);
  c.LineTo(INT_MAX, 9);
  c.MoveTo(INT_MIN, INT_MIN);
  c.LineTo(INT_MIN + 10, INT_MIN);
  const PixelPoint distant[] = {{INT_MIN, INT_MIN}, {INT_MAX, INT_MIN}, {INT_MAX, INT_MAX - 1}};
  c.Polyline(distant);
  for (int x = 0; x < 16; ++x)
    EXPECT_EQ(c.Pixel(x, 5), kBlack) << x;
  // Only row 5 is inked. The other two lines and the polyline lie wholly outside, and a wrapped
  // coordinate would add pixels.
  EXPECT_EQ(Count(c, 16, 16, kBlack), 16);

  BlackPen(c, 3);
  c.MoveTo(-2000000000, 12);
  c.LineTo(2000000000, 12);
  // The 3 wide line covers rows 11 to 13, so with row 5 that makes four full rows.
  EXPECT_EQ(Count(c, 16, 16, kBlack), 16 * 4);

  c.SetPenStyle(PenStyle::Clear);
  c.SetBrushColor(kRed);
  c.SetBrushStyle(BrushStyle::Solid);
  const PixelPoint band[] = {{INT_MIN, 0}, {INT_MAX, 0}, {INT_MAX, 2}, {INT_MIN, 2}};
  c.Polygon(band);
  const PixelPoint away[] = {
      {INT_MAX - 5, INT_MAX - 5}, {INT_MAX, INT_MAX - 5}, {INT_MAX, INT_MAX}};
  c.Polygon(away);
  // Without a pen the fill stops before y = 2, so rows 0 and 1 are red and the distant polygon
  // adds nothing.
  EXPECT_EQ(Count(c, 16, 16, kRed), 16 * 2);

  TypeParam whole(16, 16);
  BlackPen(whole, 3);
  whole.SetBrushColor(kBlue);
  whole.SetBrushStyle(BrushStyle::Solid);
  whole.Rectangle(INT_MIN, INT_MIN, INT_MAX, INT_MAX);
  // The 3 wide outline lies far outside, so the canvas shows nothing but the brush.
  EXPECT_EQ(Count(whole, 16, 16, kBlue), 16 * 16);
}

// Whatever pen the last drawing left: a dotted one's gaps would keep the old pixels on GDI.
TYPED_TEST_P(CanvasRules, ClearViewPaintsTheBackColour) {
  for (PenStyle style : {PenStyle::Solid, PenStyle::Dot, PenStyle::Clear}) {
    TypeParam c(10, 6);
    c.SetBrushColor(kBlack);
    c.Rectangle(0, 0, 10, 6);
    BlackPen(c, 2);
    c.MoveTo(0, 0);
    c.LineTo(9, 5);
    // Set after the line so that ClearView meets this style, along with the pen width of 2.
    c.SetPenStyle(style);
    ClearView(c, TgraAttribute(), 10, 6);
    EXPECT_EQ(Count(c, 10, 6, kWhite), 60) << static_cast<int>(style);
  }
}

TYPED_TEST_P(CanvasRules, TextIsDrawnBelowAndRightOfTheCellCorner) {
  TypeParam c(80, 40);
  FontRequest font;
  font.height = 20;
  font.face = u"ＭＳ ゴシック";
  c.TextOut(10, 10, font, kRed, u"Hg");
  // Starting values that any red pixel replaces; maxY stays at -1 if none is found, which the
  // assertion below catches before the limits are compared.
  int minY = 40, maxY = -1, minX = 80;
  for (int y = 0; y < 40; ++y) {
    for (int x = 0; x < 80; ++x) {
      if (c.Pixel(x, y) != kRed) continue;
      minY = std::min(minY, y);
      maxY = std::max(maxY, y);
      minX = std::min(minX, x);
    }
  }
  ASSERT_GE(maxY, 0);
  EXPECT_GE(minY, 10);
  // The cell is 20 high from y = 10, so the ink must end above row 30. The right edge is not
  // limited.
  EXPECT_LT(maxY, 30);
  EXPECT_GE(minX, 10);
}

// The faces drawings name stand for the IPA fonts, whose cell is the em: a full-width character
// is as wide as the cell is high.
TYPED_TEST_P(CanvasRules, TextExtentIsTheCellOfTheNamedFace) {
  TypeParam c(8, 8);
  for (const char16_t* face : {u"ＭＳ ゴシック", u"ＭＳ 明朝"}) {
    FontRequest font;
    font.height = 20;
    font.face = face;
    const TextSize size = c.TextExtent(font, u"漢字");
    // Two full-width characters of 20 each. The canvas is only 8 by 8, so the size must not be
    // clipped to it.
    EXPECT_EQ(size.width, 40);
    EXPECT_EQ(size.height, 20);
  }
}

TYPED_TEST_P(CanvasRules, DrawBitmapCopiesPixels) {
  TypeParam c(6, 6);
  // DrawBitmap must ignore the XOR mode: over white it would otherwise store the inverted colours.
  SetXorPen(c);
  const Color pixels[] = {kRed, kBlue, kBlack, 0x00FF00};
  // The pixels run row by row from the top, so the third one, black, starts the second row at
  // (2,4).
  c.DrawBitmap(2, 3, 2, 2, pixels);
  EXPECT_EQ(c.Pixel(2, 3), kRed);
  EXPECT_EQ(c.Pixel(3, 3), kBlue);
  EXPECT_EQ(c.Pixel(2, 4), kBlack);
  EXPECT_EQ(c.Pixel(3, 4), 0x00FF00);
  EXPECT_EQ(Count(c, 6, 6, kWhite), 32);
}

// GoogleTest needs each test of the suite named here, before a backend instantiates it. A test
// added above must be added to this list too.
REGISTER_TYPED_TEST_SUITE_P(CanvasRules, LineToLeavesItsEndPixelAndDrawPixelLineSetsIt,
                            LineToDrawsItsStartAndLeavesItsEndWhicheverWayItRuns,
                            PenWidthsCoverAsManyRows, DottedAndDashedPensLeaveGaps, ThinPenPatterns,
                            HatchesRunTheNamedWay, PolygonFillsByTheAlternateRule,
                            PolygonOutlineWithThePenInsideWithTheBrush,
                            RectangleCoversUpToButNotIncludingTheSecondCorner,
                            ClearBrushLeavesTheInsideUntouched, XorTwiceRestoresThePicture,
                            SetPixelIgnoresThePenModeAndTheOutside,
                            FarOutsideCoordinatesNeitherCrashNorWrap, ClearViewPaintsTheBackColour,
                            TextIsDrawnBelowAndRightOfTheCellCorner,
                            TextExtentIsTheCellOfTheNamedFace, DrawBitmapCopiesPixels);

}  // namespace vesk::canvas_rules
