/*
 * Checks how drawing coordinates become pixels and how points, boxes and lines are clipped to a
 * rectangle. OutCode says on which sides a point lies, and the clipping calls answer on one scale:
 * 0 is inside, 1 partly inside, 2 outside. ClipLine also moves the ends passed to it, so the tests
 * hand it copies. Edges count as outside throughout.
 */
#include "graphics/clip.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>

#include "graphics/view.h"

namespace vesk {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

int Code(double x, double y) {
  return OutCode(x, y, 0.0, 0.0, 50.0, 50.0);
}

TEST(Mapping, RoundsHalfAwayFromZeroAndFlipsY) {
  TViewWindow unit;
  unit.DispScale = 1.0;
  EXPECT_EQ(PixelX(unit, 2.5), 3);
  EXPECT_EQ(PixelX(unit, -2.5), -3);
  EXPECT_EQ(PixelX(unit, 2.49), 2);
  EXPECT_EQ(PixelX(unit, -2.49), -2);

  TViewWindow v;
  v.DispScale = 2.0;
  v.DispH = 100;
  EXPECT_EQ(PixelX(v, 10.0), 20);
  EXPECT_EQ(PixelY(v, 10.0), 80);
  EXPECT_EQ(PixelX(v, 0.0), 0);
  EXPECT_EQ(PixelY(v, 0.0), 100);

  // The origin is subtracted before scaling: x gives (0 + 5) * 2 = 10, and y gives 100 - (10 - 5)
  // * 2 = 90.
  v.DispX1 = -5.0;
  v.DispY1 = 5.0;
  EXPECT_EQ(PixelX(v, 0.0), 10);
  EXPECT_EQ(PixelY(v, 10.0), 90);
}

TEST(Mapping, SaturatesBeyondThe32BitRange) {
  TViewWindow v;
  v.DispScale = 2.0;
  v.DispH = 100;
  EXPECT_EQ(PixelX(v, 1e300), INT_MAX);
  EXPECT_EQ(PixelX(v, -1e300), INT_MIN);
  EXPECT_EQ(PixelY(v, -1e300), INT_MAX);
  // The scaled offset is limited to INT_MAX first and then taken from the height. In the opposite
  // direction 100 - INT_MIN would not fit an int, so that result is limited as well.
  EXPECT_EQ(PixelY(v, 1e300), 100 - INT_MAX);
}

TEST(OutCode, EdgesAndTheirToleranceCountAsOutside) {
  EXPECT_EQ(Code(25.0, 25.0), 0);
  EXPECT_EQ(Code(0.0, 25.0), kOutLeft);
  EXPECT_EQ(Code(1e-13, 25.0), kOutLeft);
  EXPECT_EQ(Code(1e-11, 25.0), 0);
  EXPECT_EQ(Code(50.0, 25.0), kOutRight);
  EXPECT_EQ(Code(25.0, -3.0), kOutBottom);
  EXPECT_EQ(Code(25.0, 50.0 - 1e-13), kOutTop);
  EXPECT_EQ(Code(-1.0, 60.0), kOutLeft | kOutTop);
  // Comparisons with NaN are false, so a plain test for x below the minimum would miss it; it has
  // to set both sides.
  EXPECT_EQ(Code(kNaN, 25.0), kOutLeft | kOutRight);
  EXPECT_EQ(Code(25.0, kNaN), kOutBottom | kOutTop);
  EXPECT_EQ(Code(kInf, 25.0), kOutRight);
  EXPECT_EQ(ClipPoint(25.0, 25.0, 0.0, 0.0, 50.0, 50.0), 0);
  EXPECT_EQ(ClipPoint(0.0, 25.0, 0.0, 0.0, 50.0, 50.0), 2);
}

TEST(ClipBox, InsideCommonSideOrCrossing) {
  EXPECT_EQ(ClipBox(10, 10, 20, 20, 0, 0, 50, 50), 0);
  EXPECT_EQ(ClipBox(-10, 10, -5, 40, 0, 0, 50, 50), 2);
  EXPECT_EQ(ClipBox(10, 10, 60, 20, 0, 0, 50, 50), 1);
  // The corners lie on opposite sides and share none, so a box that covers the whole window counts
  // as crossing.
  EXPECT_EQ(ClipBox(-10, -10, 60, 60, 0, 0, 50, 50), 1);
  EXPECT_EQ(ClipBox(kNaN, 10, kNaN, 20, 0, 0, 50, 50), 2);
}

struct ClipCase {
  const char* name;
  double x1, y1, x2, y2;
  int result;
  double cx1, cy1, cx2, cy2;  // ends afterwards (checked unless the result is 2)
};

TEST(ClipLine, OnePassAgainstTheEdgesInFixedOrder) {
  // For the line through two edges the slope is 60 / 40 = 1.5: at x = 0 it has y = 5 + 15 = 20,
  // and it reaches y = 50 at x = 20. The line past the corner has y of about 61.7 at x = 0, above
  // the window, so nothing of it is left. A start on the edge yields 1 although neither end moves.
  const ClipCase cases[] = {
      {"inside", 10, 10, 20, 20, 0, 10, 10, 20, 20},
      {"both left", -10, 10, -5, 20, 2, 0, 0, 0, 0},
      {"both above", 10, 60, 20, 70, 2, 0, 0, 0, 0},
      {"left to inside", -10, 10, 10, 30, 1, 0, 20, 10, 30},
      {"inside to right", 40, 10, 60, 30, 1, 40, 10, 50, 20},
      {"vertical across top", 10, 40, 10, 60, 1, 10, 40, 10, 50},
      {"horizontal across both sides", -10, 25, 70, 25, 1, 0, 25, 50, 25},
      {"diagonal through two corners", -10, -10, 60, 60, 1, 0, 0, 50, 50},
      {"bottom-left to top-right edges", -10, 5, 30, 65, 1, 0, 20, 20, 50},
      {"passes outside the top-left corner", -10, 45, 5, 70, 2, 0, 0, 0, 0},
      {"on the left edge", 0, 10, 0, 40, 2, 0, 0, 0, 0},
      {"starts on the left edge", 0, 10, 20, 20, 1, 0, 10, 20, 20},
  };
  for (const ClipCase& c : cases) {
    SCOPED_TRACE(c.name);
    double x1 = c.x1, y1 = c.y1, x2 = c.x2, y2 = c.y2;
    ASSERT_EQ(ClipLine(x1, y1, x2, y2, 0, 0, 50, 50), c.result);
    // After a 2 the ends have no agreed values.
    if (c.result == 2) continue;
    EXPECT_DOUBLE_EQ(x1, c.cx1);
    EXPECT_DOUBLE_EQ(y1, c.cy1);
    EXPECT_DOUBLE_EQ(x2, c.cx2);
    EXPECT_DOUBLE_EQ(y2, c.cy2);
  }
}

TEST(ClipLine, RejectsValuesThatAreNotFinite) {
  struct Case {
    double x1, y1, x2, y2, xmin, ymin, xmax, ymax;
  } const cases[] = {
      {kNaN, 10, 20, 20, 0, 0, 50, 50},      {10, 10, 20, kNaN, 0, 0, 50, 50},
      {-kInf, 10, 20, 20, 0, 0, 50, 50},     {10, 10, 10, kInf, 0, 0, 50, 50},
      {10, 10, 20, 20, 0, 0, kInf, 50},      {10, 10, 20, 20, kNaN, 0, 50, 50},
      {-1e308, 10, 1e308, 20, 0, 0, 50, 50},  // the direction overflows
  };
  for (const Case& c : cases) {
    double x1 = c.x1, y1 = c.y1, x2 = c.x2, y2 = c.y2;
    EXPECT_EQ(ClipLine(x1, y1, x2, y2, c.xmin, c.ymin, c.xmax, c.ymax), 2)
        << c.x1 << " " << c.y1 << " " << c.x2 << " " << c.y2;
  }
}

}  // namespace
}  // namespace vesk
