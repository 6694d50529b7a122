/*
 * Checks the drawers for lines, circles, arcs, points and marks against the operations recorded by
 * a test scene. Entity positions are divided by the scale of their layer group unless Zusun is
 * set, then mapped to pixels with y pointing down. Curves come out as 72 chords however long the
 * sweep is, so the tests look at the first and last chord ends and at the pixel box around all of
 * them.
 */
#include "render/shape_drawers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <vector>

#include "support/scene.h"

namespace vesk {
namespace {

// The LINE operations of a trace.
std::vector<TraceOp> LinesOf(const test::Scene& s) {
  std::vector<TraceOp> lines;
  for (const TraceOp& op : s.canvas.Ops()) {
    // Drops the PIXEL operation that follows a line at its end, so the count equals the number of
    // chords.
    if (op.kind == TraceKind::Line) lines.push_back(op);
  }
  return lines;
}

struct Box {
  int x1, y1, x2, y2;
  friend bool operator==(const Box&, const Box&) = default;
};

// Lets GoogleTest print a readable box when a comparison fails.
std::ostream& operator<<(std::ostream& o, const Box& b) {
  return o << "(" << b.x1 << "," << b.y1 << ")-(" << b.x2 << "," << b.y2 << ")";
}

// The pixel box around every line end.
Box BoundsOf(const std::vector<TraceOp>& lines) {
  // Starts inside out, so the first point replaces all four limits; with no lines it stays inside
  // out and matches no expected box.
  Box b{1 << 30, 1 << 30, -(1 << 30), -(1 << 30)};
  for (const TraceOp& op : lines) {
    for (const PixelPoint& p : op.points) {
      b.x1 = std::min(b.x1, p.x);
      b.y1 = std::min(b.y1, p.y);
      b.x2 = std::max(b.x2, p.x);
      b.y2 = std::max(b.y2, p.y);
    }
  }
  return b;
}

TEST(LineDrawer, DividesByTheGroupScaleUnlessPaperUnits) {
  // World 0..50 at 2 pixels per unit: pixel (2x, 100 - 2y).
  TJwwEntLine e;
  // The second value is the layer group, the fourth the colour, the fifth the line type and an
  // optional sixth the width.
  e.att = {0, 5, 0, 3, 1};
  e.x1 = 1000;
  e.y1 = 1000;
  e.x2 = 2000;
  e.y2 = 1500;
  TJGdata jg;
  jg.LGrpScale[5] = 100;
  test::Scene scaled;
  GLDrawLine(jg, scaled.target, e);
  EXPECT_EQ(scaled.Lines(), (std::vector<std::string>{"LINE 20 80 40 70 pen=00c000,0,solid,copy",
                                                      "PIXEL 40 70 00c000"}));

  // Scale 100 is still set, so drawing (10, 10) to (20, 15) with the same trace as before shows
  // that it is ignored.
  jg.Zusun = true;
  e.x1 = e.y1 = 10;
  e.x2 = 20;
  e.y2 = 15;
  test::Scene paper;
  GLDrawLine(jg, paper.target, e);
  EXPECT_EQ(paper.Lines(), scaled.Lines());
}

TEST(LineDrawer, MalformedScalesCountAsOne) {
  const double inf = std::numeric_limits<double>::infinity();
  // A divisor of one leaves (10, 10) at pixel (20, 80), just as an unscaled line would be.
  for (double bad : {0.0, -2.0, inf, std::numeric_limits<double>::quiet_NaN()}) {
    SCOPED_TRACE(bad);
    TJGdata jg;
    jg.LGrpScale[1] = bad;
    TJwwEntLine e;
    e.att = {0, 1, 0, 2, 1};
    e.x1 = e.y1 = 10;
    e.x2 = 20;
    e.y2 = 15;
    test::Scene s;
    GLDrawLine(jg, s.target, e);
    EXPECT_EQ(s.Lines(), (std::vector<std::string>{"LINE 20 80 40 70 pen=000000,0,solid,copy",
                                                   "PIXEL 40 70 000000"}));
  }
}

TEST(ShapeDrawers, LineTypeChoosesSolidOrDottedOnePixelPen) {
  struct Case {
    int ltp;
    PenStyle style;
  };
  for (const Case c : {Case{1, PenStyle::Solid}, Case{31, PenStyle::Solid}, Case{2, PenStyle::Dot},
                       Case{9, PenStyle::Dot}, Case{0, PenStyle::Dot}}) {
    SCOPED_TRACE(c.ltp);
    TJGdata jg;
    TJwwEntCircle circ;
    circ.att = {0, 0, 0, 6, c.ltp, 50};
    circ.cx = circ.cy = 25;
    circ.cr = 10;
    test::Scene s;
    // A leftover width of 5 on the canvas and the entity's own width of 50 must both give way to
    // the pen width 0 expected below.
    s.canvas.SetPenWidth(5);
    GLDrawCirc(jg, s.target, circ);
    const std::vector<TraceOp> lines = LinesOf(s);
    ASSERT_EQ(lines.size(), 72u);
    EXPECT_EQ(lines[0].pen.style, c.style);
    EXPECT_EQ(lines[0].pen.width, 0);
    EXPECT_EQ(lines[0].pen.color, s.att.GetAttrColcol(6));
  }
}

TEST(CircleDrawer, SeventyTwoChordsFromAngleZeroAtTheScaledCentre) {
  TJGdata jg;
  // 250 / 10 = 25 and 100 / 10 = 10: centre pixel (50, 50), radius 20 pixels. Steps of 5 degrees
  // hit the axis points, so the box is exactly 30..70.
  jg.LGrpScale[2] = 10;
  TJwwEntCircle circ;
  circ.att = {0, 2, 0, 2, 1};
  circ.cx = circ.cy = 250;
  circ.cr = 100;
  test::Scene s;
  GLDrawCirc(jg, s.target, circ);
  const std::vector<TraceOp> lines = LinesOf(s);
  ASSERT_EQ(lines.size(), 72u);
  EXPECT_EQ(lines.front().points[0], (PixelPoint{70, 50}));
  EXPECT_EQ(lines.back().points[1], (PixelPoint{70, 50}));
  EXPECT_EQ(BoundsOf(lines), (Box{30, 30, 70, 70}));
}

TEST(ArcDrawer, StartAndSweepCases) {
  // Centre (25, 25), radius 10 at 2 pixels per unit: centre pixel (50, 50).
  struct Case {
    // Start and end angle in degrees, the ratio of the second semi-axis to the first, and the tilt
    // of the first axis in degrees.
    double sa, ea, he, ka;
    PixelPoint first, last;
    Box bounds;
  };
  // For 350 to 10 the ends lie 10 sin 10 = 1.74 units below and above the centre, at pixels 53.5
  // and 46.5, recorded as 53 and 47. In the ellipse the long axis of 10 points up and the short
  // one of 5 spans x pixels 40..60.
  const Case cases[] = {
      // Equal angles modulo 360: the whole circle from 0 degrees.
      {30, 30, 1, 0, {70, 50}, {70, 50}, {30, 30, 70, 70}},
      {10, 370, 1, 0, {70, 50}, {70, 50}, {30, 30, 70, 70}},
      {-720, 0, 1, 0, {70, 50}, {70, 50}, {30, 30, 70, 70}},
      // From 270 over 90 degrees.
      {-90, 0, 1, 0, {50, 70}, {70, 50}, {50, 50, 70, 70}},
      // From 350 over 20 degrees, across 0.
      {350, 10, 1, 0, {70, 53}, {70, 47}, {70, 47, 70, 53}},
      // From 90 to 0: three quarters counter-clockwise.
      {90, 0, 1, 0, {50, 30}, {70, 50}, {30, 30, 70, 70}},
      // Whole ellipse half as wide as it is high: its own x axis turned up.
      {0, 0, 0.5, 90, {50, 30}, {50, 30}, {40, 30, 60, 70}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.sa << " " << c.ea);
    TJGdata jg;
    TJwwEntArc arc;
    arc.att = {0, 0, 0, 5, 2};
    arc.cx = arc.cy = 25;
    arc.cr = 10;
    arc.sa = c.sa;
    arc.ea = c.ea;
    arc.he = c.he;
    arc.ka = c.ka;
    test::Scene s;
    GLDrawArc(jg, s.target, arc);
    const std::vector<TraceOp> lines = LinesOf(s);
    ASSERT_EQ(lines.size(), 72u);
    EXPECT_EQ(lines.front().points[0], c.first);
    EXPECT_EQ(lines.back().points[1], c.last);
    EXPECT_EQ(BoundsOf(lines), c.bounds);
    EXPECT_EQ(lines[0].pen.style, PenStyle::Dot);
    EXPECT_EQ(lines[0].pen.color, s.att.GetAttrColcol(5));
  }
}

TEST(ArcDrawer, ScaleDividesCentreAndRadiusOnly) {
  TJGdata jg;
  jg.LGrpScale[7] = 50;
  TJwwEntArc arc;
  arc.att = {0, 7, 0, 2, 1};
  // 1250 / 50 = 25 and 500 / 50 = 10, while the angles stay 0 and 90.
  arc.cx = arc.cy = 1250;
  arc.cr = 500;
  arc.sa = 0;
  arc.ea = 90;
  arc.he = 1;
  test::Scene s;
  GLDrawArc(jg, s.target, arc);
  const std::vector<TraceOp> lines = LinesOf(s);
  ASSERT_EQ(lines.size(), 72u);
  EXPECT_EQ(lines.front().points[0], (PixelPoint{70, 50}));
  EXPECT_EQ(lines.back().points[1], (PixelPoint{50, 30}));
}

TEST(ArcDrawer, NotFiniteAnglesDoNotHang) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  // Bringing such an angle into 0..360 by repeated steps would never end: at 1e300 subtracting 360
  // changes nothing. Only termination and the chord limit are checked, not the place of the
  // chords.
  for (double a : {nan, inf, -inf, 1e300}) {
    SCOPED_TRACE(a);
    TJGdata jg;
    TJwwEntArc arc;
    arc.att = {0, 0, 0, 2, 1};
    arc.cx = arc.cy = 25;
    arc.cr = 10;
    arc.he = 1;
    arc.sa = a;
    arc.ea = 90;
    test::Scene s;
    GLDrawArc(jg, s.target, arc);
    EXPECT_LE(LinesOf(s).size(), 72u);
  }
}

// World 0..10 at 16 pixels per unit: pixel (16x, 160 - 16y).
TViewWindow FineView() {
  return test::SquareView(10, 16);
}

TEST(PointDrawer, CircleOfHalfTheWidthPlusThePointRadius) {
  struct Case {
    int col, wid;
    Box bounds;
  };
  // Colour 2: width 0.15, point radius 0.3, so radius 0.375 = 6 pixels; with
  // the width 1.00 of the entity, 0.8 = 12.8 pixels.
  for (const Case c : {Case{2, 0, {74, 74, 86, 86}}, Case{2, 100, {67, 67, 93, 93}}}) {
    SCOPED_TRACE(c.wid);
    TJGdata jg;
    // 250 / 50 = 5 puts the centre on pixel (80, 80); the radius is not divided. Radii of 6 and
    // 12.8 pixels then give 74..86 and 67..93 after rounding.
    jg.LGrpScale[3] = 50;
    TJwwEntPnt p;
    p.att = {0, 3, 0, c.col, 5, c.wid};
    p.px = p.py = 250;
    test::Scene s(FineView());
    GLDrawPnt(jg, s.target, p);
    const std::vector<TraceOp> lines = LinesOf(s);
    ASSERT_EQ(lines.size(), 72u);
    EXPECT_EQ(BoundsOf(lines), c.bounds);
    EXPECT_EQ(lines[0].pen.style, PenStyle::Solid);  // whatever the line type
    EXPECT_EQ(lines[0].pen.color, s.att.GetAttrColcol(c.col));
  }
}

TEST(MarkDrawer, PositionIsScaledButNotTheSymbol) {
  // A cross of arms 1.25 times bai 2, turned by 90 degrees, at (250, 250) in
  // a group of scale 50: centred on (5, 5), arms 2.5 units = 40 pixels.
  TJGdata jg;
  jg.LGrpScale[3] = 50;
  // A cross turned by a quarter covers the same pixels, so only the order and direction of its two
  // lines can show the turn.
  TJwwEntMark m;
  m.att = {0, 3, 0, 4, 1};
  m.px = m.py = 250;
  m.bai = 2;
  m.ang = 90;
  m.cod = -4;
  test::Scene s(FineView());
  GLDrawMark(jg, s.target, m);
  EXPECT_EQ(s.Lines(), (std::vector<std::string>{
                           "LINE 40 80 120 80 pen=c0c000,0,solid,copy",
                           "PIXEL 120 80 c0c000",
                           "LINE 80 120 80 40 pen=c0c000,0,solid,copy",
                           "PIXEL 80 40 c0c000",
                       }));
}

}  // namespace
}  // namespace vesk
