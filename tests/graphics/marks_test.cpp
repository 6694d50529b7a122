/*
 * Draws single marks by code onto a canvas that records its operations, then checks their number,
 * pixels, pens and brushes. Mark and Span cover the common needs: the operations as text, and the
 * width of the drawing in pixels. Each drawing gets a scene of its own, so no operations carry
 * over between cases. In the usual view of 100 units at 10 pixels each, the position (50, 50) is
 * pixel (500, 500).
 */
#include "graphics/marks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numbers>

#include "data/text_helpers.h"
#include "support/scene.h"

namespace vesk {
namespace {

using test::Scene;
using test::SquareView;

constexpr double kDeg = std::numbers::pi / 180.0;

int Span(const Scene& s) {
  // The start values lie far outside the pixels used here. With nothing drawn the result is -2^31,
  // which still fits an int and equals no expected width.
  int lo = 1 << 30, hi = -(1 << 30);
  for (const TraceOp& op : s.canvas.Ops()) {
    for (const PixelPoint& p : op.points) {
      lo = std::min(lo, p.x);
      hi = std::max(hi, p.x);
    }
  }
  return hi - lo;
}

std::vector<std::string> Mark(int code, double a, double s, int col = 3, int wid = 0) {
  Scene scene(SquareView(100.0, 10.0));
  DrawWorldMark(scene.target, code, 50, 50, a, s, col, wid);
  EXPECT_EQ(scene.target.WorldPtN(), 0);
  return scene.Lines();
}

TEST(DrawWorldMark, PointRadiusFromWidthAndColourAtLeastOnePixel) {
  struct Case {
    double scale;
    int col, wid;
    int span;  // pixel width of the drawn circle
  } const cases[] = {
      {10.0, 1, 0, 5},   // radius 0.05 + 0.2 = 0.25: 2.5 pixels
      {2.0, 1, 0, 2},    // raised to one pixel (0.5 units)
      {10.0, 1, 50, 9},  // radius 0.25 + 0.2 = 0.45
      {10.0, 0, 0, 2},   // no slot: radius 0.1, raised to 0.1 (one pixel)
  };
  for (const Case& c : cases) {
    Scene s(SquareView(100.0, c.scale));
    // The size factor 7 must have no effect on this code. For radius 0.25 the edges 502.5 and
    // 497.5 round to 503 and 498, hence a width of 5.
    DrawWorldMark(s.target, 0, 50, 50, 1.0, 7.0, c.col, c.wid);
    EXPECT_EQ(s.canvas.Ops().size(), 144u);
    EXPECT_EQ(Span(s), c.span) << c.scale << " " << c.col << " " << c.wid;
  }
}

TEST(DrawWorldMark, WidthDotUsesTheColourWidthScaledAndAtLeastOnePixel) {
  Scene wide(SquareView(100.0, 10.0));
  DrawWorldMark(wide.target, -3, 50, 50, 0.0, 4.0, 7, 90);  // 0.4 * 4 = 1.6 units
  // 1.6 units are 16 pixels on either side of the centre.
  EXPECT_EQ(Span(wide), 32);
  Scene thin(SquareView(100.0, 10.0));
  DrawWorldMark(thin.target, -3, 50, 50, 0.0, 1.0, 9, 0);  // 0.01: raised to 0.1
  EXPECT_EQ(Span(thin), 2);
}

TEST(DrawWorldMark, SizeFactorZeroOrNegativeCountsAsOne) {
  const auto one = Mark(9, 0.3, 1.0);
  EXPECT_EQ(Mark(9, 0.3, 0.0), one);
  EXPECT_EQ(Mark(9, 0.3, -2.0), one);
  // Without this check, a factor that was ignored altogether would pass too.
  EXPECT_NE(Mark(9, 0.3, 2.0), one);
}

TEST(DrawWorldMark, CirclesForTheCircleCodesAndUnknownCodes) {
  // The 144 operations are 72 lines, each followed by its end pixel, so one step is 5 degrees. The
  // first ends 25 * sin(5 degrees) = 2.2 pixels higher, at y = 498. It starts at the far right
  // although the mark is turned by 0.7, so the angle does not shift the start.
  const auto circle = Mark(3, 0.7, 2.0);
  ASSERT_EQ(circle.size(), 144u);
  // Radius 2.5 units about (50, 50): x pixels 475..525.
  EXPECT_EQ(circle[0], "LINE 525 500 525 498 pen=00c000,0,solid,copy");
  for (int code : {4, 7, -2, 12, -8})
    EXPECT_EQ(Mark(code, 0.7, 2.0), circle) << code;
}

TEST(DrawWorldMark, LineSymbols) {
  const std::string pen = " pen=00c000,0,solid,copy";
  // The ends look uneven because y is rounded before it is flipped: 51.25 units are 512.5, rounded
  // to 513, which becomes 1000 - 513 = 487, while 48.75 units become 1000 - 488 = 512.
  struct Case {
    int code;
    std::vector<std::string> lines;
  } const cases[] = {
      {-4,
       {"LINE 500 487 500 512" + pen, "PIXEL 500 512 00c000", "LINE 488 500 513 500" + pen,
        "PIXEL 513 500 00c000"}},
      {9,
       {"LINE 500 500 425 487" + pen, "PIXEL 425 487 00c000", "LINE 500 500 425 512" + pen,
        "PIXEL 425 512 00c000"}},
      {10, {"LINE 518 482 482 518" + pen, "PIXEL 482 518 00c000"}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Mark(c.code, 0.0, 1.0), c.lines) << c.code;
  // At two operations a line, 4, 6 and 8 stand for two, three and four lines.
  EXPECT_EQ(Mark(-7, 0.0, 1.0).size(), 4u);
  EXPECT_EQ(Mark(-6, 0.0, 1.0).size(), 6u);
  EXPECT_EQ(Mark(-5, 0.0, 1.0).size(), 8u);
  EXPECT_EQ(Mark(-1, 0.0, 1.0).size(), 6u);
}

TEST(DrawWorldMark, FilledSquareTurnedAndScaled) {
  // Code 5 at (10, 20), factor 2, 30 degrees, at 1000 pixels per unit.
  Scene s(SquareView(30.0, 1000.0));
  DrawWorldMark(s.target, 5, 10, 20, 30 * kDeg, 2.0, 6, 0);
  ASSERT_EQ(s.canvas.Ops().size(), 1u);
  const TraceOp& op = s.canvas.Ops()[0];
  EXPECT_EQ(op.kind, TraceKind::Polygon);
  EXPECT_EQ(op.brush.color, 0xFF0000);
  EXPECT_EQ(op.brush.style, BrushStyle::Solid);
  // The half side is 1.25 * 2 = 2.5. Turning (-2.5, -2.5) by 30 degrees gives (-0.9151, -3.4151),
  // which added to (10, 20) is the first corner.
  const double corners[4][2] = {
      {9.0849, 16.5849}, {13.4151, 19.0849}, {10.9151, 23.4151}, {6.5849, 20.9151}};
  ASSERT_EQ(op.points.size(), 4u);
  for (int i = 0; i < 4; ++i) {
    // One pixel is 0.001 units here, so the tolerance covers both the rounding to pixels and the
    // four decimals of the table.
    EXPECT_NEAR(op.points[i].x, corners[i][0] * 1000, 1.0) << i;
    EXPECT_NEAR(op.points[i].y, 30000 - corners[i][1] * 1000, 1.0) << i;
  }
}

TEST(DrawWorldMark, ArrowheadsOpaqueSolidAndOutline) {
  struct Case {
    int code;
    int brush_color;
    BrushStyle brush_style;
  } const cases[] = {
      {1, 0xFFFFFF, BrushStyle::Solid},  // the back colour hides what lies below
      {6, 0x00C000, BrushStyle::Solid},
      {11, 0xFFFFFF, BrushStyle::Clear},
  };
  for (const Case& c : cases) {
    Scene s(SquareView(100.0, 10.0));
    DrawWorldMark(s.target, c.code, 50, 50, 90 * kDeg, 1.0, 3, 0);
    ASSERT_EQ(s.canvas.Ops().size(), 1u) << c.code;
    const TraceOp& op = s.canvas.Ops()[0];
    EXPECT_EQ(op.kind, TraceKind::Polygon);
    EXPECT_EQ(op.pen.color, 0x00C000);
    EXPECT_EQ(op.brush.color, c.brush_color) << c.code;
    EXPECT_EQ(op.brush.style, c.brush_style) << c.code;
    // Pointing up: tip at the position, base 7.5 units below.
    const std::vector<PixelPoint> expected = {{500, 500}, {488, 575}, {513, 575}};
    // The base is 1.25 units to either side: 48.75 and 51.25 become the pixels 488 and 513, and y
    // = 42.5 becomes 1000 - 425 = 575.
    EXPECT_EQ(op.points, expected) << c.code;
  }
  Scene square(SquareView(100.0, 10.0));
  DrawWorldMark(square.target, 2, 50, 50, 0.0, 1.0, 3, 0);
  ASSERT_EQ(square.canvas.Ops().size(), 1u);
  EXPECT_EQ(square.Lines()[0],
            "POLYGON 4 488 512 513 512 513 487 488 487 pen=00c000,0,solid,copy brush=ffffff,solid");
}

TEST(DrawWorldMark, SCurveRotatedIsTwoQuarterArcsThroughThePosition) {
  // Turned by 90 degrees with factor 2: centres (0, +-3.5355) from the
  // position, radius 3.5355.
  Scene s(SquareView(100.0, 10.0));
  DrawWorldMark(s.target, 8, 50, 50, 90 * kDeg, 2.0, 3, 0);
  const auto& ops = s.canvas.Ops();
  ASSERT_EQ(ops.size(), 288u);
  const double r = 1.25 * std::numbers::sqrt2 * 2;
  const auto px = [](double x) { return RoundHalfAway(x * 10); };
  // The subtraction follows the rounding, as in the view's own mapping; the other order would be
  // off by one pixel at halves.
  const auto py = [](double y) { return 1000 - RoundHalfAway(y * 10); };
  // Each arc takes 144 operations and runs towards the position: the first from the leftmost point
  // of the upper circle, the second from the rightmost point of the lower one. Operations 143 and
  // 287 are their last end pixels, and both fall on the position.
  EXPECT_EQ(ops[0].points[0], (PixelPoint{px(50 - r), py(50 + r)}));
  EXPECT_EQ(ops[143].points[0], (PixelPoint{500, 500}));
  EXPECT_EQ(ops[144].points[0], (PixelPoint{px(50 + r), py(50 - r)}));
  EXPECT_EQ(ops[287].points[0], (PixelPoint{500, 500}));
}

}  // namespace
}  // namespace vesk
