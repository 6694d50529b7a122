/*
 * Checks the filled shapes: FillWorldArc for discs, segments, rings and strips, and the
 * GLDrawSolid functions for polygons, lines and discs. FillWorldArc takes the sweep in radians
 * plus an extra value whose meaning depends on the kind: a shape code for solids and strips, an
 * inner size for rings. Results are read back from the last recorded operation and turned from
 * pixels into world units, so expected points can be written as plain coordinates.
 */
#include "render/solid_drawers.h"

#include <gtest/gtest.h>

#include <cmath>

#include "support/scene.h"

namespace vesk {
namespace {

constexpr double kPi = 3.14159265358979324;

// The last polygon drawn, in world units of a 1:1 view centred on the origin.
struct ArcScene {
  ArcScene() : scene(View()) {}
  static TViewWindow View() {
    TViewWindow v;
    v.DispX1 = -50;
    v.DispY1 = -50;
    v.DispX2 = 50;
    v.DispY2 = 50;
    v.DispScale = 1;
    v.DispW = v.DispH = 100;
    return v;
  }
  // Needs at least one recorded operation, because back() on an empty list is undefined; the shape
  // code test asserts this first.
  const TraceOp& Last() const { return scene.canvas.Ops().back(); }
  // World point of pixel i of the last operation.
  std::pair<int, int> World(std::size_t i) const {
    // Undoes the view mapping: the origin is pixel (50, 50) and y is flipped. An index past the
    // end throws instead of reading stray memory.
    const PixelPoint p = Last().points.at(i);
    return {p.x - 50, 50 - p.y};
  }
  test::Scene scene;
};

TEST(FillWorldArc, ShapeCodesOfTheCircularSolid) {
  struct Case {
    int kind;
    double da;
    double extra;
    TraceKind drawn;
    std::size_t points;
    std::pair<int, int> last;
  };
  // A sweep of 72 steps has 73 points, and the centre or the tangent corner adds one. The whole
  // disc ignores the sweep of 1.0 and stops at 355 degrees, where (9.96, -0.87) rounds to (10,
  // -1), since the polygon closes itself; the strip has to repeat its start.
  const Case cases[] = {
      {kArcSolid, kPi / 2, 0, TraceKind::Polygon, 74, {0, 0}},         // sector: ends at centre
      {kArcSolid, kPi / 2, 5, TraceKind::Polygon, 73, {0, 10}},        // segment: arc only
      {kArcSolid, kPi / 2, 1, TraceKind::Polygon, 74, {10, 10}},       // fillet corner
      {kArcSolid, kPi, 1, TraceKind::Polygon, 74, {0, 0}},             // parallel tangents
      {kArcSolid, 3 * kPi / 2, 1, TraceKind::Polygon, 74, {10, -10}},  // tangents meet below
      {kArcSolid, 1.0, 100, TraceKind::Polygon, 72, {10, -1}},         // whole disc, 355 degrees
      {kArcStrip, kPi / 2, 1, TraceKind::Polyline, 73, {0, 10}},
      {kArcStrip, 1.0, 100, TraceKind::Polyline, 73, {10, 0}},  // closed whole curve
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(&c - cases);
    ArcScene s;
    FillWorldArc(s.scene.target, c.kind, 0, 0, 10, 1, 0, 0, c.da, c.extra);
    ASSERT_FALSE(s.scene.canvas.Ops().empty());
    EXPECT_EQ(s.Last().kind, c.drawn);
    EXPECT_EQ(s.Last().points.size(), c.points);
    EXPECT_EQ(s.World(s.Last().points.size() - 1), c.last);
    // The target's point buffer must be left empty, so that the next shape does not begin with
    // points of this one.
    EXPECT_TRUE(s.scene.target.WorldPts.empty());
  }
}

TEST(FillWorldArc, RingSectorsRunBackAlongTheInnerCurve) {
  // Upper half of an elliptic ring, outer semi-axes 10 and 4.
  ArcScene scaled;
  FillWorldArc(scaled.scene.target, kArcRingScaled, 0, 0, 10, 0.4, 0, 0, kPi, 5);
  // 73 outer points run from 0 to 180 degrees, then 73 inner ones run back. Point 72 ends the
  // outer curve, 73 starts the inner one at the same angle, and 73 + 36 = 109 is its middle at 90
  // degrees.
  ASSERT_EQ(scaled.Last().points.size(), 146u);
  EXPECT_EQ(scaled.World(72), std::make_pair(-10, 0));
  EXPECT_EQ(scaled.World(73), std::make_pair(-5, 0));
  EXPECT_EQ(scaled.World(109), std::make_pair(0, 2));  // inner semi-axes 5 and 2
  EXPECT_EQ(scaled.World(145), std::make_pair(5, 0));

  ArcScene offset;
  // The inner curve lies 5 inside on both axes: 10 - 5 = 5 and 10 * 0.5 - 5 = 0.
  FillWorldArc(offset.scene.target, kArcRingOffset, 0, 0, 10, 0.5, 0, 0, kPi, 5);
  ASSERT_EQ(offset.Last().points.size(), 146u);
  EXPECT_EQ(offset.World(109), std::make_pair(0, 0));  // inner semi-axes 5 and 0

  ArcScene point;
  FillWorldArc(point.scene.target, kArcRingOffset, 0, 0, 10, 0.5, 0, 0, kPi, 0);
  ASSERT_EQ(point.Last().points.size(), 146u);
  EXPECT_EQ(point.World(109), std::make_pair(0, 0));  // inner radius 0: no division by it
}

TEST(SolidDrawers, OwnColourForColourTenElseTheTable) {
  TJGdata jg;
  ArcScene own;
  TJwwEntSld3 red;
  red.att.Col = 10;
  red.Color = 0x0000FF;
  red.x2 = 10;
  red.y3 = 10;
  GLDrawSolid3(jg, own.scene.target, red);
  EXPECT_EQ(own.Last().kind, TraceKind::Polygon);
  EXPECT_EQ(own.Last().brush.color, 0x0000FF);
  EXPECT_EQ(own.Last().brush.style, BrushStyle::Solid);
  EXPECT_EQ(own.Last().pen.color, 0x0000FF);

  ArcScene table;
  TJwwEntSld4 green = {};
  green.att.Col = 3;
  // The same own colour as above, which must be ignored because colour 3 comes from the table.
  green.Color = 0x0000FF;
  green.x2 = green.x3 = 10;
  green.y3 = green.y4 = 10;
  GLDrawSolid4(jg, table.scene.target, green);
  EXPECT_EQ(table.Last().brush.color, 0x00C000);
  EXPECT_EQ(table.Last().points.size(), 4u);
}

TEST(SolidDrawers, ScaleDividesCoordinatesAndRadiiOnly) {
  TJGdata jg;
  jg.LGrpScale[2] = 10;
  ArcScene s;
  TJwwEntSld2 line;
  line.att.LGrp = 2;
  line.att.Col = 1;
  line.x2 = 300;
  line.y2 = 100;
  GLDrawSolid2(jg, s.scene.target, line);
  EXPECT_EQ(s.Last().kind, TraceKind::Polyline);
  EXPECT_EQ(s.World(1), std::make_pair(30, 10));

  TJwwEntSldC disc;
  disc.att.LGrp = 2;
  disc.att.Col = 1;
  // 200 / 10 = 20, so the curve starts at (20, 0). Last() now refers to the disc, although the
  // line went into the same scene.
  disc.cr = 200;
  disc.he = 1;
  disc.fl = 100;
  GLDrawSolidC(jg, s.scene.target, disc);
  EXPECT_EQ(s.World(0), std::make_pair(20, 0));
}

}  // namespace
}  // namespace vesk
