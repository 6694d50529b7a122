/*
 * Checks which entity of a drawing a mouse position picks and which point is handed back for it.
 * The Add helpers append entities to a TJGdata, Pick runs GetElement2 on that container, and the
 * Expect helpers compare the kind, index and point that come back. A position near an end, base
 * point or corner gives that point, while a hit elsewhere on a curve or inside a filled shape
 * gives the centre. The last test leaves picking aside and checks how the pick square is drawn.
 */
#include "app/element_pick.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <numbers>

#include "graphics/recording_canvas.h"

namespace vesk {
namespace {

// The sweep da of the solids is in radians, so their cases are written with this; the angles of
// arcs are in degrees.
constexpr double kPi = std::numbers::pi;
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
// Half the side of the pick square, in drawing units. The edge counts: a point at x = 100 is found
// from 100.5 but not from 100.51.
constexpr double kT = 0.5;

struct Result {
  bool hit;
  int etp, eno;
  double x, y;
};

// The outputs start at -1, a value no test expects, so GetElement2 has to write them itself; a
// miss that left them untouched would fail in ExpectMiss.
Result Pick(const TJGdata& jg, double x, double y, double t = kT) {
  Result r{};
  r.etp = r.eno = -1;
  r.x = r.y = -1;
  r.hit = GetElement2(jg, x, y, t, r.etp, r.eno, r.x, r.y);
  return r;
}

// Kind and index must match exactly, while the point may be 1e-9 off to allow for rounding in
// calculated coordinates.
void ExpectHit(const Result& r, int etp, int eno, double x, double y) {
  EXPECT_TRUE(r.hit);
  EXPECT_EQ(r.etp, etp);
  EXPECT_EQ(r.eno, eno);
  EXPECT_NEAR(r.x, x, 1e-9);
  EXPECT_NEAR(r.y, y, 1e-9);
}

// Returning false is not enough for a miss: kind, index and point must all be set to zero.
void ExpectMiss(const Result& r) {
  EXPECT_FALSE(r.hit);
  EXPECT_EQ(r.etp, 0);
  EXPECT_EQ(r.eno, 0);
  EXPECT_EQ(r.x, 0);
  EXPECT_EQ(r.y, 0);
}

// A hit of entity 0 of kind etp at (x, y), or a miss.
void ExpectFirst(const Result& r, bool hit, int etp, double x, double y) {
  if (hit) {
    ExpectHit(r, etp, 0, x, y);
  } else {
    ExpectMiss(r);
  }
}

// The returned reference lets a test set further fields. The tests finish with it before they
// append again, so none relies on it staying valid after the next append.
TJwwEntLine& AddLine(TJGdata& jg, double x1, double y1, double x2, double y2) {
  TJwwEntLine& e = jg.AppendEnt(kKindLine, jg.EntLine, jg.EntLineN);
  e.x1 = x1;
  e.y1 = y1;
  e.x2 = x2;
  e.y2 = y2;
  return e;
}

TJwwEntCircle& AddCircle(TJGdata& jg, double cx, double cy, double r) {
  TJwwEntCircle& e = jg.AppendEnt(kKindCircle, jg.EntCirc, jg.EntCircN);
  e.cx = cx;
  e.cy = cy;
  e.cr = r;
  return e;
}

// Angles are in degrees. he flattens the second axis and ka turns the whole curve: with r = 10, he
// = 0.5 and ka = 90, the start at 0 degrees lands on (0, 10) and the end at 90 degrees on (-5, 0).
TJwwEntArc& AddArc(TJGdata& jg, double r, double sa, double ea, double he = 1, double ka = 0) {
  TJwwEntArc& e = jg.AppendEnt(kKindArc, jg.EntArc, jg.EntArcN);
  e.cr = r;
  e.sa = sa;
  e.ea = ea;
  e.he = he;
  e.ka = ka;
  return e;
}

// Both lists hold the same type, so strip only selects the list and with it the kind a hit
// reports. The start angle keeps its default, and the cases count da from the positive x axis: pi
// / 2 covers the first quadrant.
TJwwEntSldC& AddCurved(TJGdata& jg, bool strip, int fl, double da, double he = 1) {
  TJwwEntSldC& e = strip ? jg.AppendEnt(kKindSldE, jg.EntSldE, jg.EntSldEN)
                         : jg.AppendEnt(kKindSldC, jg.EntSldC, jg.EntSldCN);
  e.cr = 10;
  e.he = he;
  e.da = da;
  e.fl = fl;
  return e;
}

// The band lies between radius 10 and radius 5. The choice of list matters once he is not 1,
// because the two kinds then derive their inner curve differently.
TJwwEntSldD& AddRing(TJGdata& jg, bool offset, double da, double he = 1) {
  TJwwEntSldD& e = offset ? jg.AppendEnt(kKindSldG, jg.EntSldG, jg.EntSldGN)
                          : jg.AppendEnt(kKindSldO, jg.EntSldO, jg.EntSldON);
  e.cr = 10;
  e.ri = 5;
  e.he = he;
  e.da = da;
  return e;
}

// Neighbouring characteristic points are at least 5 units apart, ten times the tolerance, so each
// probe can reach only one of them.
TEST(Pick, CharacteristicPointsOfEachKind) {
  TJGdata jg;
  TJwwEntPnt& p = jg.AppendEnt(kKindPoint, jg.EntPnt, jg.EntPntN);
  p.px = 100;
  p.py = 0;
  TJwwEntMark& m = jg.AppendEnt(kKindMark, jg.EntMark, jg.EntMarkN);
  m.px = 110;
  AddLine(jg, 120, 0, 130, 0);
  TJwwEntText& text = jg.AppendEnt(kKindText, jg.EntText, jg.EntTextN);
  text.x1 = 140;
  text.x2 = 1;
  // The length must not matter: the probe at (145, 0), five units along from the base point, has
  // to miss.
  text.st = u"a long text that runs far to the right of its base point";
  text.mw = text.mh = 10;
  TJwwEntDim& dim = jg.AppendEnt(kKindDim, jg.EntDim, jg.EntDimN);
  dim.lin.x1 = 150;
  dim.lin.x2 = 160;
  // A dimension is made of a line and a text, and a hit on either part is reported as the
  // dimension itself, with the base point of the text as a third point beside the two line ends.
  dim.txt.x1 = 155;
  dim.txt.y1 = 5;
  TJwwEntSld2& s2 = jg.AppendEnt(kKindSld2, jg.EntSld2, jg.EntSld2N);
  s2.x1 = 170;
  s2.x2 = 175;
  TJwwEntSld3& s3 = jg.AppendEnt(kKindSld3, jg.EntSld3, jg.EntSld3N);
  s3.x1 = 180;
  s3.x2 = 185;
  s3.x3 = 180;
  s3.y3 = 5;
  TJwwEntSld4& s4 = jg.AppendEnt(kKindSld4, jg.EntSld4, jg.EntSld4N);
  s4.x1 = s4.x4 = 190;
  s4.x2 = s4.x3 = 195;
  s4.y3 = s4.y4 = 5;

  struct Case {
    double x, y;
    int etp;
    double px, py;
  } const cases[] = {
      {100.5, -0.5, kKindPoint, 100, 0},  // the corner of the square counts
      {110.2, 0.3, kKindMark, 110, 0},   {120.4, 0, kKindLine, 120, 0},
      {130, 0.1, kKindLine, 130, 0},     {140, 0, kKindText, 140, 0},
      {160, 0, kKindDim, 160, 0},        {155, 5, kKindDim, 155, 5},
      {175, 0, kKindSld2, 175, 0},       {180, 5, kKindSld3, 180, 5},
      {195, 5, kKindSld4, 195, 5},       {190, 5.2, kKindSld4, 190, 5},
  };
  // One entity of each kind was appended, so the expected index is 0 throughout.
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
    ExpectHit(Pick(jg, c.x, c.y), c.etp, 0, c.px, c.py);
  }
  // Only ends and base points count: the middle of a line, a point along a
  // text, just beyond the tolerance square.
  for (const TGraph_Point m : {TGraph_Point{125, 0}, {152, 0}, {100.51, 0}, {145, 0}}) {
    ExpectMiss(Pick(jg, m.x, m.y));
  }
}

TEST(Pick, ListsInTheirOrderAndEachListByIndex) {
  TJGdata jg;
  AddLine(jg, 0, 0, 50, 50);
  AddLine(jg, 50, 50, 0.3, 0.3);
  TJwwEntText& text = jg.AppendEnt(kKindText, jg.EntText, jg.EntTextN);
  text.x1 = 0.1;
  // The line comes before the text, the lower index before the higher.
  ExpectHit(Pick(jg, 0.2, 0.2), kKindLine, 0, 0, 0);
  ExpectHit(Pick(jg, 50, 50), kKindLine, 0, 50, 50);
  TJwwEntPnt& p = jg.AppendEnt(kKindPoint, jg.EntPnt, jg.EntPntN);
  p.px = 0.4;
  p.py = 0.4;
  // Points come first of all, whatever was read first.
  ExpectHit(Pick(jg, 0.2, 0.2), kKindPoint, 0, 0.4, 0.4);
  // A wider tolerance reaches more; a narrower one less.
  ExpectMiss(Pick(jg, 2, 2, 1));
  ExpectHit(Pick(jg, 2, 2, 2), kKindPoint, 0, 0.4, 0.4);
}

// Near a quadrant point that point is returned; anywhere else on the outline it is the centre. The
// distance to the outline is radial: 0.3 added to both coordinates at 45 degrees is 0.42 off and
// hits, 0.5 added to both is 0.71 off and misses.
TEST(Pick, CirclesByTheirOutline) {
  TJGdata jg;
  AddCircle(jg, 0, 0, 100);
  const double d = 100 / std::numbers::sqrt2;
  struct Case {
    double x, y;
    bool hit;
    double px, py;
  } const cases[] = {
      {100.3, 0.2, true, 100, 0},   // near the rightmost point
      {0.4, -99.6, true, 0, -100},  // near the lowest
      {d, d, true, 0, 0},           // on the outline at 45 degrees: the centre
      {d + 0.3, d + 0.3, true, 0, 0},
      {d + 0.5, d + 0.5, false, 0, 0},  // 0.7 off the outline
      {10, 10, false, 0, 0},            // inside, away from the outline
      {0, 0, false, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
    ExpectFirst(Pick(jg, c.x, c.y), c.hit, kKindCircle, c.px, c.py);
  }
}

// Ends come back as points and the rest of the sweep as the centre. A quadrant point counts only
// on a whole ellipse: the arc from 315 to 45 degrees, hit at (10, 0), gives the centre, whereas
// the sweep from 30 to 390 gives its top at (0, 5).
TEST(Pick, ArcsWithinTheirSweep) {
  // About 6.85, the distance from the centre to (5.40, 4.21). The flat ellipse case uses it in
  // direction 1, which puts the probe near (3.70, 5.76).
  const double kRho1 = std::hypot(10 * std::cos(1.0), 5 * std::sin(1.0));
  const double c45 = 10 / std::numbers::sqrt2;
  struct Case {
    const char* what;
    double sa, ea, he, ka;
    double x, y;
    bool hit;
    double px, py;
  } const cases[] = {
      {"on the curve at 45 degrees", 0, 90, 1, 0, c45, c45, true, 0, 0},
      {"on the curve at 180 degrees", 0, 90, 1, 0, -10, 0, false, 0, 0},
      {"near the start", 0, 90, 1, 0, 10.2, 0.4, true, 10, 0},
      {"near the end", 0, 90, 1, 0, 0.1, 9.6, true, 0, 10},
      {"across 0 degrees", 315, 45, 1, 0, 10, 0, true, 0, 0},
      {"across 0, outside", 315, 45, 1, 0, -10, 0, false, 0, 0},
      {"negative start", -90, 0, 1, 0, c45, -c45, true, 0, 0},
      {"a whole ellipse at its top", 30, 390, 0.5, 0, 0.2, 5.1, true, 0, 5},
      // The curve's radius in the mouse's direction is measured by parameter:
      // at direction 1 it is the distance of the point of parameter 1.
      {"a flat ellipse between its quadrants", 0, 0, 0.5, 0, kRho1 * std::cos(1.0),
       kRho1 * std::sin(1.0), true, 0, 0},
      {"tilted: the start is turned with it", 0, 90, 0.5, 90, 0, 10, true, 0, 10},
      {"tilted: the end too", 0, 90, 0.5, 90, -5, 0, true, -5, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A new container for each case keeps the index at 0 and stops an earlier shape from
    // answering.
    TJGdata jg;
    AddArc(jg, 10, c.sa, c.ea, c.he, c.ka);
    ExpectFirst(Pick(jg, c.x, c.y), c.hit, kKindArc, c.px, c.py);
  }
}

// The code fl selects the region. With a sweep of pi / 2 the chord of the segment is x + y = 10,
// so (6, 6) lies beyond it and (3, 3) does not. The fillet fills the space between the arc and the
// tangents at its ends, which meet at (10, 10); (8.5, 8.5) is 12.02 from the centre and so inside
// it.
TEST(Pick, CurvedSolidsByShape) {
  const double c45 = 10 / std::numbers::sqrt2;
  struct Case {
    const char* what;
    bool strip;
    int fl;
    double da;
    double x, y;
    bool hit;
    double px, py;
  } const cases[] = {
      {"disc: inside", false, 100, kPi / 2, 3, -4, true, 0, 0},
      {"disc: on the outline at a quadrant", false, 100, kPi / 2, -10.2, 0, true, -10, 0},
      {"disc: just outside", false, 100, kPi / 2, -10.6, 0, false, 0, 0},
      {"sector: inside", false, 0, kPi / 2, 3, 4, true, 0, 0},
      {"sector: near its start", false, 0, kPi / 2, 9.8, 0.3, true, 10, 0},
      {"sector: outside its span", false, 0, kPi / 2, -3, -4, false, 0, 0},
      {"sector: the centre from outside the span", false, 0, kPi / 2, -0.2, -0.2, false, 0, 0},
      {"segment: beyond the chord", false, 5, kPi / 2, 6, 6, true, 0, 0},
      {"segment: on the centre's side of the chord", false, 5, kPi / 2, 3, 3, false, 0, 0},
      {"segment: on the curve outside the region", false, 5, kPi / 2, c45 + 0.4, c45, true, 0, 0},
      {"fillet: the corner", false, 1, kPi / 2, 10.3, 9.8, true, 10, 10},
      {"fillet: between the arc and the corner", false, 1, kPi / 2, 8.5, 8.5, true, 0, 0},
      {"fillet: inside the circle", false, 1, kPi / 2, 3, 3, false, 0, 0},
      {"fillet: beyond the tangents", false, 1, kPi / 2, 11, 11, false, 0, 0},
      {"fillet with parallel tangents: the corner is the centre", false, 1, kPi, 0.2, 0, true, 0,
       0},
      // An "se" strip with code 5 is tested as a whole ellipse, though it is
      // drawn as an open arc; code 0 is the arc.
      {"strip, code 5: beyond the arc", true, 5, kPi / 2, -10, 0.2, true, -10, 0},
      {"strip, code 0: beyond the arc", true, 0, kPi / 2, -10, 0.2, false, 0, 0},
      {"strip, code 0: on the arc", true, 0, kPi / 2, c45, c45, true, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TJGdata jg;
    AddCurved(jg, c.strip, c.fl, c.da);
    ExpectFirst(Pick(jg, c.x, c.y), c.hit, c.strip ? kKindSldE : kKindSldC, c.px, c.py);
  }
}

// A sweep of pi covers the upper half, and both ends of both curves are points to return. At
// flatness 0.5 the outer semi-axes are 10 and 5. Scaling halves the inner radius to 2.5 upwards,
// so (0, 1) is in the hole; offsetting takes 5 from each axis, which leaves 0 upwards and no hole
// there.
TEST(Pick, Bands) {
  struct Case {
    const char* what;
    bool offset;
    double da, he;
    double x, y;
    bool hit;
    double px, py;
  } const cases[] = {
      {"in the band", false, kPi, 1, 0, 7.5, true, 0, 0},
      {"the outer start", false, kPi, 1, 10, 0.2, true, 10, 0},
      {"the inner start", false, kPi, 1, 5.2, 0, true, 5, 0},
      {"the inner end", false, kPi, 1, -5, -0.3, true, -5, 0},
      {"inside the hole", false, kPi, 1, 0, 3, false, 0, 0},
      {"outside the span", false, kPi, 1, 0, -7.5, false, 0, 0},
      {"a whole ring", false, 2 * kPi, 1, 0, -7.5, true, 0, 0},
      {"a ring of no sweep is whole", false, 0, 1, 0, -7.5, true, 0, 0},
      // Flatness 0.5: the scaled inner curve has semi-axes 5 and 2.5, the
      // offset one 5 and 0.
      {"scaled ring: inside its hole", false, kPi, 0.5, 0, 1, false, 0, 0},
      {"offset ring: no hole there", true, kPi, 0.5, 0, 1, true, 0, 0},
      {"offset ring: beyond the outer curve", true, kPi, 0.5, 0, 5.6, false, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TJGdata jg;
    AddRing(jg, c.offset, c.da, c.he);
    ExpectFirst(Pick(jg, c.x, c.y), c.hit, c.offset ? kKindSldG : kKindSldO, c.px, c.py);
  }
}

TEST(Pick, EntitiesAreTestedWhereTheyAreDrawn) {
  TJGdata jg;
  // Coordinates are divided by the scale of the entity's group before the test: the line's start
  // at (1000, 1000) is picked at (10, 10), and the circle becomes centre (0, 50) with radius 10,
  // so its rightmost point is (10, 50).
  jg.LGrpScale[1] = 100;
  TJwwEntLine& l = AddLine(jg, 1000, 1000, 2000, 1000);
  l.att.LGrp = 1;
  TJwwEntCircle& c = AddCircle(jg, 0, 5000, 1000);
  c.att.LGrp = 1;
  ExpectHit(Pick(jg, 10, 10), kKindLine, 0, 10, 10);
  ExpectMiss(Pick(jg, 1000, 1000));
  ExpectHit(Pick(jg, 10, 50), kKindCircle, 0, 10, 50);
  // Paper units: nothing is divided.
  jg.Zusun = true;
  ExpectHit(Pick(jg, 1000, 1000), kKindLine, 0, 1000, 1000);
  ExpectMiss(Pick(jg, 10, 10));
}

TEST(Pick, BrokenEntitiesAreMissed) {
  TJGdata jg;
  // Each end has one coordinate that is not a number and one that is 0, so matching on a single
  // axis would show up as a false hit at the origin.
  AddLine(jg, kNaN, 0, 0, kNaN);
  AddCircle(jg, 0, 0, 0);
  AddCircle(jg, kNaN, 0, 5);
  AddArc(jg, 0, 0, 90);
  AddArc(jg, 5, 0, 90).cy = kNaN;
  AddArc(jg, 5, 0, 90, 1, std::numeric_limits<double>::infinity());
  AddCurved(jg, false, 100, kPi).cr = 0;
  AddCurved(jg, false, 1, kNaN);
  // Third in its list, hence the index 2 that the loop below accepts.
  AddCurved(jg, false, 0, 1e300);
  AddRing(jg, true, kPi).ri = 0;
  AddRing(jg, false, kPi).cx = kNaN;
  // The centre and the four quadrant points at radius 5, which is the radius of the broken circle
  // and arcs that have one.
  for (const TGraph_Point m : {TGraph_Point{0, 0}, {5, 0}, {0, 5}, {-5, 0}, {0, -5}}) {
    SCOPED_TRACE(testing::Message() << m.x << "," << m.y);
    const Result r = Pick(jg, m.x, m.y);
    // The offset ring of inner radius 0 and the sweep of 1e300 are usable:
    // they may be hit, the others not.
    if (r.hit) {
      EXPECT_TRUE(r.etp == kKindSldG || (r.etp == kKindSldC && r.eno == 2))
          << r.etp << " " << r.eno;
    }
  }
  // A broken entity does not hide the next one.
  AddLine(jg, 0, 0, 1, 1);
  // The broken line keeps index 0, so the good one is found at index 1.
  ExpectHit(Pick(jg, 0, 0), kKindLine, 1, 0, 0);
}

TEST(Pick, TheSquareIsTwoPixelsWideInThePickColour) {
  TViewWindow v;
  // One pixel per unit on a surface 100 pixels high, with y pointing up in the drawing and down on
  // the canvas.
  v.DispX2 = v.DispY2 = 100;
  v.DispScale = 1;
  v.DispW = v.DispH = 100;
  TgraAttribute att;
  RecordingCanvas canvas;
  TDrawTarget t(canvas, v, att);
  // The centre (20, 30) falls on pixel (20, 70), and 5 units either way give the corners (15, 75)
  // and (25, 65) in the trace.
  DrawPickSquare(t, 0x000000, 20, 30, 5);
  ASSERT_EQ(canvas.TraceLines().size(), 1u);
  EXPECT_EQ(canvas.TraceLines()[0], "RECT 15 75 25 65 pen=000000,2,solid,copy brush=ffffff,clear");
}

}  // namespace
}  // namespace vesk
