#include "graphics/ellipse.h"

#include <gtest/gtest.h>

#include <numbers>

namespace vesk {
namespace {

constexpr double kHalfPi = std::numbers::pi / 2;

TEST(IntersectLines, ReportsParallelInsideAndOutside) {
  double x = -1;
  double y = -1;
  EXPECT_EQ(IntersectLines(x, y, 0, 0, 10, 10, 0, 10, 10, 0, kDrawSnap), 1);
  EXPECT_NEAR(x, 5, 1e-12);
  EXPECT_NEAR(y, 5, 1e-12);
  // B vertical, meets A's line at 5.
  EXPECT_EQ(IntersectLines(x, y, 0, 0, 1, 1, 5, 0, 5, 1, kDrawSnap), 2);
  EXPECT_NEAR(x, 5, 1e-12);
  EXPECT_NEAR(y, 5, 1e-12);
  EXPECT_EQ(IntersectLines(x, y, 3, 0, 3, 1, 0, 2, 1, 2, kDrawSnap), 2);  // A vertical
  EXPECT_NEAR(x, 3, 1e-12);
  EXPECT_NEAR(y, 2, 1e-12);
  x = y = -7;
  EXPECT_EQ(IntersectLines(x, y, 0, 0, 0, 1, 2, 0, 2, 5, kDrawSnap), 0);  // both vertical
  EXPECT_EQ(IntersectLines(x, y, 0, 0, 1, 1, 0, 1, 1, 2, kDrawSnap), 0);  // same slope
  EXPECT_EQ(x, -7);
  EXPECT_EQ(y, -7);
}

TEST(IntersectLines, TheSnapUnitDecidesWhatIsParallel) {
  // Slopes 0 and 1e-10: parallel on the drawing grid, apart on the picking
  // grid, where they meet far out at x = 1e10.
  double x = 0;
  double y = 0;
  EXPECT_EQ(IntersectLines(x, y, 0, 0, 1, 0, 0, 1, 1, 1 + 1e-10, kDrawSnap), 0);
  EXPECT_EQ(IntersectLines(x, y, 0, 0, 1, 0, 0, 1, 1, 1 + 1e-10, kPickSnap), 2);
  EXPECT_NEAR(x, -1e10, 1e5);
  // A line that leans by 1e-9 is vertical only on the drawing grid.
  EXPECT_EQ(IntersectLines(x, y, 0, 0, 1e-9, 1, 0, 0, 1e-9, 2, kDrawSnap), 0);
  EXPECT_EQ(IntersectLines(x, y, 0, 0, 1e-9, 1, 0, 0, 1, 0, kPickSnap), 1);
  EXPECT_NEAR(x, 0, 1e-12);
}

TEST(Ellipse, PointsOnATiltedFlatEllipse) {
  // Semi-axes 10 and 5, the own x axis pointing up.
  const TEllipseArc e{1, 2, 10, 0.5, kHalfPi};
  struct Case {
    double a, x, y;
  } const cases[] = {
      {0, 1, 12},
      {kHalfPi, -4, 2},
      {std::numbers::pi, 1, -8},
      {3 * kHalfPi, 6, 2},
  };
  for (const Case& c : cases) {
    const TGraph_Point p = EllipsePoint(e, c.a);
    EXPECT_NEAR(p.x, c.x, 1e-12) << c.a;
    EXPECT_NEAR(p.y, c.y, 1e-12) << c.a;
  }
}

TEST(Ellipse, ArcOfARecordInDrawingUnitsAndRadians) {
  struct Case {
    double sa, ea;
    double start, sweep;
    bool whole;
  } const cases[] = {
      {0, 90, 0, kHalfPi, false},
      {-90, 0, 3 * kHalfPi, kHalfPi, false},                    // start brought into [0, 360)
      {300, 30, 300 * std::numbers::pi / 180, kHalfPi, false},  // across 0
      {45, 405, std::numbers::pi / 4, 0, true},                 // a whole turn
      {10, 10, 10 * std::numbers::pi / 180, 0, true},
  };
  for (const Case& c : cases) {
    TJwwEntArc rec;
    rec.cx = 20;
    rec.cy = -40;
    rec.cr = 8;
    rec.he = 0.25;
    rec.ka = 180;
    rec.sa = c.sa;
    rec.ea = c.ea;
    const TRecordArc a = ArcFromRecord(rec, 2.0);
    EXPECT_EQ(a.arc.cx, 10);
    EXPECT_EQ(a.arc.cy, -20);
    EXPECT_EQ(a.arc.r, 4);
    EXPECT_EQ(a.arc.he, 0.25);
    EXPECT_DOUBLE_EQ(a.arc.ka, std::numbers::pi);
    EXPECT_NEAR(a.arc.sa, c.start, 1e-12) << c.sa << " " << c.ea;
    EXPECT_NEAR(a.arc.da, c.sweep, 1e-12) << c.sa << " " << c.ea;
    EXPECT_EQ(a.whole, c.whole) << c.sa << " " << c.ea;
  }
}

TEST(Ellipse, FilletCornerWhereTheEndTangentsMeet) {
  struct Case {
    double da;
    double x, y;
  } const cases[] = {
      {kHalfPi, 13, 14},
      {std::numbers::pi, 3, 4},  // parallel tangents: the centre
      {3 * kHalfPi, 13, -6},
  };
  for (const Case& c : cases) {
    const TEllipseArc e{3, 4, 10, 1, 0, 0, c.da};
    const TGraph_Point q =
        FilletCorner(e, EllipsePoint(e, e.sa), EllipsePoint(e, e.sa + e.da), kPickSnap);
    EXPECT_NEAR(q.x, c.x, 1e-9) << c.da;
    EXPECT_NEAR(q.y, c.y, 1e-9) << c.da;
  }
}

}  // namespace
}  // namespace vesk
