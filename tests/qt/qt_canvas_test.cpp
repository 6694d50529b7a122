#include "qt/qt_canvas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include <climits>
#include <string>

#include "attributes/gra_attribute.h"
#include "graphics/pen_brush.h"
#include "graphics/pixel_draw.h"

namespace vesk {
namespace {

constexpr Color kWhite = 0xFFFFFF;
constexpr Color kBlack = 0x000000;
constexpr Color kRed = 0x0000FF;
constexpr Color kBlue = 0xFF0000;

Color At(const QtCanvas& c, int x, int y) {
  const QRgb p = c.Image().pixel(x, y);
  return qRed(p) | (qGreen(p) << 8) | (qBlue(p) << 16);
}

// The image as rows of '#' (the colour) and '.' (anything else).
std::string Picture(const QtCanvas& c, Color color) {
  std::string s;
  for (int y = 0; y < c.Image().height(); ++y) {
    for (int x = 0; x < c.Image().width(); ++x)
      s += At(c, x, y) == color ? '#' : '.';
    s += '\n';
  }
  return s;
}

int Count(const QtCanvas& c, Color color) {
  int n = 0;
  for (int y = 0; y < c.Image().height(); ++y) {
    for (int x = 0; x < c.Image().width(); ++x)
      n += At(c, x, y) == color;
  }
  return n;
}

void BlackPen(QtCanvas& c, int width = 0) {
  c.SetPenColor(kBlack);
  c.SetPenWidth(width);
  c.SetPenStyle(PenStyle::Solid);
}

TEST(QtCanvas, LineToLeavesItsEndPixelAndDrawPixelLineSetsIt) {
  QtCanvas c(8, 4);
  BlackPen(c);
  c.MoveTo(1, 1);
  c.LineTo(6, 1);
  c.LineTo(6, 1);  // to the current position: nothing
  DrawPixelLine(c, 1, 2, 6, 2);
  EXPECT_EQ(Picture(c, kBlack),
            "........\n"
            ".#####..\n"
            ".######.\n"
            "........\n");
}

TEST(QtCanvas, LineToDrawsItsStartAndLeavesItsEndWhicheverWayItRuns) {
  const struct {
    int x1, y1, x2, y2;
  } lines[] = {
      {2, 5, 10, 5},  {10, 5, 2, 5},  {5, 2, 5, 10}, {5, 10, 5, 2}, {2, 2, 10, 10}, {10, 10, 2, 2},
      {10, 2, 2, 10}, {2, 10, 10, 2}, {11, 3, 1, 9}, {3, 11, 9, 1}, {9, 12, 4, 1},  {1, 1, 12, 4},
  };
  for (const auto& l : lines) {
    SCOPED_TRACE(testing::Message() << l.x1 << "," << l.y1 << " -> " << l.x2 << "," << l.y2);
    QtCanvas c(14, 14);
    BlackPen(c);
    c.MoveTo(l.x1, l.y1);
    c.LineTo(l.x2, l.y2);
    EXPECT_EQ(At(c, l.x1, l.y1), kBlack);
    EXPECT_EQ(At(c, l.x2, l.y2), kWhite);
    EXPECT_EQ(Count(c, kBlack), std::max(std::abs(l.x2 - l.x1), std::abs(l.y2 - l.y1)));

    // In XOR mode the same pixels change, and drawing again restores them.
    QtCanvas x(14, 14);
    SetXorPen(x);
    SetPenAttr(x, 0xFFFF00, 0, 0);
    x.MoveTo(l.x1, l.y1);
    x.LineTo(l.x2, l.y2);
    EXPECT_EQ(At(x, l.x1, l.y1), kRed);
    EXPECT_EQ(At(x, l.x2, l.y2), kWhite);
    x.MoveTo(l.x1, l.y1);
    x.LineTo(l.x2, l.y2);
    EXPECT_EQ(Count(x, kWhite), 14 * 14);
  }
}

TEST(QtCanvas, PenWidthsCoverAsManyRows) {
  for (int width : {0, 1, 2, 3}) {
    QtCanvas c(16, 16);
    BlackPen(c, width);
    c.MoveTo(2, 8);
    c.LineTo(12, 8);
    int rows = 0;
    for (int y = 0; y < 16; ++y)
      rows += At(c, 6, y) == kBlack;
    EXPECT_EQ(rows, width == 0 ? 1 : width) << width;
    EXPECT_EQ(At(c, 6, 8), kBlack) << width;
  }
}

TEST(QtCanvas, DottedAndDashedPensLeaveGaps) {
  for (PenStyle style : {PenStyle::Dot, PenStyle::Dash, PenStyle::DashDot, PenStyle::DashDotDot}) {
    QtCanvas c(40, 3);
    BlackPen(c);
    c.SetPenStyle(style);
    c.MoveTo(0, 1);
    c.LineTo(40, 1);
    int ink = 0;
    for (int x = 0; x < 40; ++x)
      ink += At(c, x, 1) == kBlack;
    EXPECT_GT(ink, 8) << static_cast<int>(style);
    EXPECT_LT(ink, 36) << static_cast<int>(style);
  }
  QtCanvas clear(10, 3);
  BlackPen(clear);
  clear.SetPenStyle(PenStyle::Clear);
  clear.MoveTo(0, 1);
  clear.LineTo(10, 1);
  EXPECT_EQ(Count(clear, kBlack), 0);
}

// Which neighbours of the ink pixels are ink too, over a hatched square.
struct HatchShape {
  bool right = false;      // (x + 1, y)
  bool down = false;       // (x, y + 1)
  bool downRight = false;  // (x + 1, y + 1): upper left down to lower right
  bool upRight = false;    // (x + 1, y - 1): lower left up to upper right
};

HatchShape Hatch(BrushStyle style) {
  QtCanvas c(24, 24);
  c.SetPenStyle(PenStyle::Clear);
  c.SetBrushColor(kBlack);
  c.SetBrushStyle(style);
  c.Rectangle(0, 0, 24, 24);
  HatchShape h;
  for (int y = 1; y < 23; ++y) {
    for (int x = 1; x < 23; ++x) {
      if (At(c, x, y) != kBlack) continue;
      h.right |= At(c, x + 1, y) == kBlack;
      h.down |= At(c, x, y + 1) == kBlack;
      h.downRight |= At(c, x + 1, y + 1) == kBlack;
      h.upRight |= At(c, x + 1, y - 1) == kBlack;
    }
  }
  const int ink = Count(c, kBlack);
  EXPECT_GT(ink, 24) << static_cast<int>(style);
  EXPECT_LT(ink, 24 * 24 / 2) << static_cast<int>(style);
  return h;
}

TEST(QtCanvas, HatchesRunTheNamedWay) {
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
    const HatchShape h = Hatch(c.style);
    const bool found[4] = {h.right, h.down, h.downRight, h.upRight};
    for (int i = 0; i < 4; ++i) {
      const char want = c.right_down_downRight_upRight[i];
      if (want != '-') {
        EXPECT_EQ(found[i], want == 'y') << static_cast<int>(c.style) << " " << i;
      }
    }
  }
}

TEST(QtCanvas, PolygonFillsByTheAlternateRule) {
  QtCanvas c(16, 16);
  c.SetPenStyle(PenStyle::Clear);
  c.SetBrushColor(kRed);
  c.SetBrushStyle(BrushStyle::Solid);
  // An outer and an inner square traced the same way round: the inner one is
  // enclosed twice and stays empty.
  const PixelPoint pts[] = {{2, 2}, {14, 2}, {14, 14}, {2, 14}, {2, 2},
                            {5, 5}, {11, 5}, {11, 11}, {5, 11}, {5, 5}};
  c.Polygon(pts);
  EXPECT_EQ(At(c, 3, 8), kRed);
  EXPECT_EQ(At(c, 12, 8), kRed);
  EXPECT_EQ(At(c, 8, 8), kWhite);
  EXPECT_EQ(At(c, 0, 0), kWhite);
}

TEST(QtCanvas, PolygonOutlineWithThePenInsideWithTheBrush) {
  QtCanvas c(12, 12);
  BlackPen(c);
  c.SetBrushColor(kRed);
  c.SetBrushStyle(BrushStyle::Solid);
  const PixelPoint pts[] = {{1, 1}, {10, 1}, {10, 10}, {1, 10}};
  c.Polygon(pts);
  for (int i = 1; i <= 10; ++i) {
    EXPECT_EQ(At(c, i, 1), kBlack) << i;
    EXPECT_EQ(At(c, 10, i), kBlack) << i;
    EXPECT_EQ(At(c, 1, i), kBlack) << i;
    EXPECT_EQ(At(c, i, 10), kBlack) << i;
  }
  EXPECT_EQ(At(c, 5, 5), kRed);
  EXPECT_EQ(At(c, 11, 5), kWhite);
}

TEST(QtCanvas, RectangleCoversUpToButNotIncludingTheSecondCorner) {
  QtCanvas c(12, 10);
  BlackPen(c);
  c.SetBrushColor(kRed);
  c.SetBrushStyle(BrushStyle::Solid);
  c.Rectangle(10, 8, 2, 2);
  EXPECT_EQ(Picture(c, kBlack),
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
  EXPECT_EQ(Count(c, kRed), 6 * 4);
  EXPECT_EQ(At(c, 5, 5), kRed);
}

TEST(QtCanvas, ClearBrushLeavesTheInsideUntouched) {
  QtCanvas c(12, 10);
  c.SetPenStyle(PenStyle::Clear);
  c.SetBrushColor(kBlue);
  c.SetBrushStyle(BrushStyle::Solid);
  c.Rectangle(0, 0, 12, 10);
  BlackPen(c);
  c.SetBrushStyle(BrushStyle::Clear);
  c.Rectangle(2, 2, 10, 8);
  const PixelPoint pts[] = {{1, 1}, {11, 1}, {6, 9}};
  c.Polygon(pts);
  EXPECT_EQ(At(c, 5, 4), kBlue);
  EXPECT_EQ(At(c, 6, 6), kBlue);
  EXPECT_EQ(At(c, 2, 2), kBlack);
}

TEST(QtCanvas, XorTwiceRestoresThePicture) {
  QtCanvas c(20, 20);
  c.SetPenColor(kBlue);
  c.SetBrushColor(0x80C080);
  c.SetBrushStyle(BrushStyle::Solid);
  c.Rectangle(3, 3, 15, 12);
  const QImage before = c.CopyPixels(0, 0, 20, 20);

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
  EXPECT_NE(c.CopyPixels(0, 0, 20, 20), before);
  // Aqua over white gives red.
  EXPECT_EQ(At(c, 1, 17), 0x0000FF);
  draw();
  EXPECT_EQ(c.CopyPixels(0, 0, 20, 20), before);
}

TEST(QtCanvas, SetPixelIgnoresThePenModeAndTheOutside) {
  QtCanvas c(4, 4);
  SetXorPen(c);
  c.SetPixel(1, 1, kRed);
  c.SetPixel(1, 1, kRed);
  c.SetPixel(-1, 0, kRed);
  c.SetPixel(4, 0, kRed);
  c.SetPixel(0, INT_MAX, kRed);
  EXPECT_EQ(At(c, 1, 1), kRed);
  EXPECT_EQ(Count(c, kRed), 1);
}

TEST(QtCanvas, FarOutsideCoordinatesNeitherCrashNorWrap) {
  QtCanvas c(16, 16);
  BlackPen(c);
  c.MoveTo(INT_MIN, 5);
  c.LineTo(INT_MAX, 5);
  c.MoveTo(INT_MAX - 10, 9);
  c.LineTo(INT_MAX, 9);
  c.MoveTo(INT_MIN, INT_MIN);
  c.LineTo(INT_MIN + 10, INT_MIN);
  const PixelPoint far[] = {{INT_MIN, INT_MIN}, {INT_MAX, INT_MIN}, {INT_MAX, INT_MAX - 1}};
  c.Polyline(far);
  for (int x = 0; x < 16; ++x)
    EXPECT_EQ(At(c, x, 5), kBlack) << x;
  EXPECT_EQ(Count(c, kBlack), 16);

  BlackPen(c, 3);
  c.MoveTo(-2000000000, 12);
  c.LineTo(2000000000, 12);
  EXPECT_EQ(Count(c, kBlack), 16 * 4);

  c.SetPenStyle(PenStyle::Clear);
  c.SetBrushColor(kRed);
  c.SetBrushStyle(BrushStyle::Solid);
  const PixelPoint band[] = {{INT_MIN, 0}, {INT_MAX, 0}, {INT_MAX, 2}, {INT_MIN, 2}};
  c.Polygon(band);
  const PixelPoint away[] = {
      {INT_MAX - 5, INT_MAX - 5}, {INT_MAX, INT_MAX - 5}, {INT_MAX, INT_MAX}};
  c.Polygon(away);
  EXPECT_EQ(Count(c, kRed), 16 * 2);

  QtCanvas whole(16, 16);
  BlackPen(whole, 3);
  whole.SetBrushColor(kBlue);
  whole.SetBrushStyle(BrushStyle::Solid);
  whole.Rectangle(INT_MIN, INT_MIN, INT_MAX, INT_MAX);
  EXPECT_EQ(Count(whole, kBlue), 16 * 16);
}

TEST(QtCanvas, ClearViewPaintsTheBackColour) {
  QtCanvas c(10, 6);
  BlackPen(c, 2);
  c.MoveTo(0, 0);
  c.LineTo(9, 5);
  ClearView(c, TgraAttribute(), 10, 6);
  EXPECT_EQ(Count(c, kWhite), 60);
}

// A middle drag shows its snapshot at the mouse's offset: put over what ClearViewOutside leaves,
// it gives the picture of a full clear and the snapshot, whether it leaves the area partly, wholly
// or not at all.
TEST(QtCanvas, ClearViewOutsideLeavesWhatAFullClearLeaves) {
  QImage snapshot(10, 6, QImage::Format_RGB32);
  snapshot.fill(QColor(255, 0, 0));
  const QPoint offsets[] = {{0, 0},  {3, 2},  {-4, -1}, {9, 5},
                            {-9, 5}, {10, 0}, {0, -6},  {-1000000, 1000000}};
  for (const QPoint o : offsets) {
    QtCanvas full(10, 6);
    QtCanvas part(10, 6);
    for (QtCanvas* c : {&full, &part}) {
      BlackPen(*c);
      c->SetBrushColor(kBlack);
      c->SetBrushStyle(BrushStyle::Solid);
      c->Rectangle(0, 0, 10, 6);
    }
    ClearView(full, TgraAttribute(), 10, 6);
    full.PutImage(o.x(), o.y(), snapshot);
    part.PutImage(o.x(), o.y(), snapshot);
    ClearViewOutside(part, TgraAttribute(), 10, 6, o.x(), o.y(), 10, 6);
    EXPECT_EQ(Picture(part, kWhite), Picture(full, kWhite)) << o.x() << "," << o.y();
    EXPECT_EQ(part.Image(), full.Image()) << o.x() << "," << o.y();
  }
}

TEST(QtCanvas, TextIsDrawnBelowAndRightOfTheCellCorner) {
  QtCanvas c(80, 40);
  FontRequest font;
  font.height = 20;
  font.face = u"IPAGothic";
  c.TextOut(10, 10, font, kRed, u"Hg");
  int minY = 40, maxY = -1, minX = 80;
  for (int y = 0; y < 40; ++y) {
    for (int x = 0; x < 80; ++x) {
      if (At(c, x, y) != kRed) continue;
      minY = std::min(minY, y);
      maxY = std::max(maxY, y);
      minX = std::min(minX, x);
    }
  }
  ASSERT_GE(maxY, 0);
  EXPECT_GE(minY, 10);
  EXPECT_LT(maxY, 30);
  EXPECT_GE(minX, 10);
  const TextSize size = c.TextExtent(font, u"Hg");
  EXPECT_GT(size.width, 0);
  EXPECT_GT(size.height, 0);
}

TEST(QtCanvas, DrawBitmapCopiesPixels) {
  QtCanvas c(6, 6);
  SetXorPen(c);
  const Color pixels[] = {kRed, kBlue, kBlack, 0x00FF00};
  c.DrawBitmap(2, 3, 2, 2, pixels);
  EXPECT_EQ(At(c, 2, 3), kRed);
  EXPECT_EQ(At(c, 3, 3), kBlue);
  EXPECT_EQ(At(c, 2, 4), kBlack);
  EXPECT_EQ(At(c, 3, 4), 0x00FF00);
  EXPECT_EQ(Count(c, kWhite), 32);
}

}  // namespace
}  // namespace vesk
