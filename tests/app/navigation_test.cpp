/*
 * Checks the arithmetic between pixels and drawing points and the operations that zoom, pan, step
 * and swap a view. The basic pattern is to build a view with View(), keep a copy, run an
 * operation, then compare edges and scale through ExpectView and the Prev fields through
 * ExpectRemembered. Further tests push the scale to kMinScale and kMaxScale or feed in NaN and
 * huge values, where an operation has to stop at the limit or leave the view as it was.
 */
#include "app/navigation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace vesk {
namespace {

// World 0..w x 0..h shown 1:1 in a paint area of the same size.
TViewWindow View(int w = 400, int h = 400, double scale = 1.0) {
  // DispX1 and DispY1 keep their defaults, which the tests expect to be 0. At scale 2 a 400 x 300
  // area therefore shows 200 x 150 units.
  TViewWindow v;
  v.DispX2 = w / scale;
  v.DispY2 = h / scale;
  v.DispScale = scale;
  v.DispW = w;
  v.DispH = h;
  return v;
}

// Edges may differ by 1e-9, for they come out of divisions by the scale. Near 2e12, as in the last
// test, doubles lie about 0.0002 apart, so there the check amounts to equality.
void ExpectView(const TViewWindow& v, double x1, double y1, double x2, double y2, double scale) {
  EXPECT_NEAR(v.DispX1, x1, 1e-9);
  EXPECT_NEAR(v.DispY1, y1, 1e-9);
  EXPECT_NEAR(v.DispX2, x2, 1e-9);
  EXPECT_NEAR(v.DispY2, y2, 1e-9);
  EXPECT_DOUBLE_EQ(v.DispScale, scale);
}

void ExpectRemembered(const TViewWindow& v, const TViewWindow& before) {
  EXPECT_EQ(v.PrevDispX1, before.DispX1);
  EXPECT_EQ(v.PrevDispY1, before.DispY1);
  EXPECT_EQ(v.PrevDispX2, before.DispX2);
  EXPECT_EQ(v.PrevDispY2, before.DispY2);
  EXPECT_EQ(v.PrevDispScale, before.DispScale);
}

// The shifted view covers x 10..210 and y 0..150 at 2 pixels per unit. Pixel 3 is 10 + 3 / 2 =
// 11.5. Pixel rows count downwards from DispY2, so row 301 is 150 - 301 / 2 = -0.5, just below the
// view.
TEST(Navigation, PixelsMapBackToTheDrawingPointsTheyStandFor) {
  TViewWindow v = View(400, 300, 2.0);
  v.DispX1 += 10;
  v.DispX2 += 10;
  EXPECT_DOUBLE_EQ(WorldX(v, 0), 10);
  EXPECT_DOUBLE_EQ(WorldX(v, 3), 11.5);
  EXPECT_DOUBLE_EQ(WorldY(v, 0), 150);
  EXPECT_DOUBLE_EQ(WorldY(v, 301), -0.5);
  for (int px : {0, 7, 123, 399})
    EXPECT_EQ(PixelX(v, WorldX(v, px)), px);
  for (int py : {0, 7, 123, 299})
    EXPECT_EQ(PixelY(v, WorldY(v, py)), py);
}

TEST(Navigation, WheelZoomKeepsThePointUnderTheCursor) {
  struct Case {
    double px, py, f;
  } const cases[] = {
      {100, 300, kWheelZoom},    {100, 300, 1 / kWheelZoom}, {0, 0, kWheelZoom},
      {399, 17, 1 / kWheelZoom}, {200, 200, kWheelZoom},
  };
  for (const Case& c : cases) {
    TViewWindow v = View();
    const TViewWindow before = v;
    const double mx = WorldX(v, c.px);
    const double my = WorldY(v, c.py);
    ZoomAtPoint(v, c.px, c.py, c.f);
    EXPECT_DOUBLE_EQ(v.DispScale, c.f);
    EXPECT_NEAR(WorldX(v, c.px), mx, 1e-9) << c.px << "," << c.py;
    EXPECT_NEAR(WorldY(v, c.py), my, 1e-9) << c.px << "," << c.py;
    // The extent has to change against the scale, so that width times scale still fills the 400
    // pixels.
    EXPECT_NEAR((v.DispX2 - v.DispX1) * v.DispScale, 400, 1e-9);
    EXPECT_EQ(PixelX(v, mx), c.px);
    EXPECT_EQ(PixelY(v, my), c.py);
    EXPECT_EQ(v.DispW, 400);
    ExpectRemembered(v, before);
  }
}

TEST(Navigation, WindowZoomsPansAndSteps) {
  struct Case {
    const char* what;
    void (*op)(TViewWindow&);
    // Expected edges follow from a centre and a half extent. For the first zoom out the
    // rectangle's centre is (105, 200) and 400 pixels at scale 0.5 show 800 units, giving x 105 -
    // 400 = -295 to 505. A plain step moves half the view, 200 of 400 units, and a shift step a
    // tenth, 40.
    double x1, y1, x2, y2, scale;
    int w, h;
  } const cases[] = {
      // A 100 x 50 pixel rectangle of a 400 x 400 area: x 4, limited by the width.
      {"zoom window", [](TViewWindow& v) { ZoomWindow(v, 400, 400, 100, 300, 200, 250); }, 100, 225,
       200, 325, 4, 400, 400},
      {"zoom window, corners swapped",
       [](TViewWindow& v) { ZoomWindow(v, 400, 400, 200, 250, 100, 300); }, 100, 225, 200, 325, 4,
       400, 400},
      {"zoom window into a new paint size",
       [](TViewWindow& v) { ZoomWindow(v, 200, 100, 0, 0, 100, 100); }, -50, 0, 150, 100, 1, 200,
       100},
      {"zero-size window widened to 0.001",
       [](TViewWindow& v) { ZoomWindow(v, 400, 400, 5, 5, 5, 5); }, 5 - 0.0005, 5 - 0.0005,
       5 + 0.0005, 5 + 0.0005, 400000, 400, 400},
      {"zoom out halves the scale whatever the rectangle",
       [](TViewWindow& v) { ZoomOutWindow(v, 400, 400, 100, 100, 110, 300); }, -295, -200, 505, 600,
       0.5, 400, 400},
      {"zoom out of a zero-size rectangle",
       [](TViewWindow& v) { ZoomOutWindow(v, 400, 400, 7, 7, 7, 7); }, -393, -393, 407, 407, 0.5,
       400, 400},
      {"pan to a point", [](TViewWindow& v) { PanToPoint(v, 400, 400, 1000, -50); }, 800, -250,
       1200, 150, 1, 400, 400},
      {"pan takes the paint size but keeps the extent",
       [](TViewWindow& v) { PanToPoint(v, 300, 100, 200, 200); }, 0, 0, 400, 400, 1, 300, 100},
      {"step left", [](TViewWindow& v) { StepView(v, StepDirection::Left, false); }, -200, 0, 200,
       400, 1, 400, 400},
      {"step right", [](TViewWindow& v) { StepView(v, StepDirection::Right, false); }, 200, 0, 600,
       400, 1, 400, 400},
      {"step up", [](TViewWindow& v) { StepView(v, StepDirection::Up, false); }, 0, 200, 400, 600,
       1, 400, 400},
      {"step down", [](TViewWindow& v) { StepView(v, StepDirection::Down, false); }, 0, -200, 400,
       200, 1, 400, 400},
      {"shift step left", [](TViewWindow& v) { StepView(v, StepDirection::Left, true); }, -40, 0,
       360, 400, 1, 400, 400},
      {"shift step down", [](TViewWindow& v) { StepView(v, StepDirection::Down, true); }, 0, -40,
       400, 360, 1, 400, 400},
      // The drawing point under (10, 20) moves under (30, 50).
      {"drag pan",
       [](TViewWindow& v) {
         // Both points are worked out in the view before the pan. x moves by 10 - 30 = -20; for y
         // the rows 20 and 50 are the heights 380 and 350, so the view moves by +30.
         DragPan(v, WorldX(v, 10), WorldY(v, 20), WorldX(v, 30), WorldY(v, 50));
       },
       -20, 30, 380, 430, 1, 400, 400},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TViewWindow v = View();
    const TViewWindow before = v;
    c.op(v);
    ExpectView(v, c.x1, c.y1, c.x2, c.y2, c.scale);
    EXPECT_EQ(v.DispW, c.w);
    EXPECT_EQ(v.DispH, c.h);
    ExpectRemembered(v, before);
  }
}

TEST(Navigation, TwoExchangesWithThePreviousViewReturn) {
  TViewWindow v = View();
  const TViewWindow first = v;
  ZoomWindow(v, 400, 400, 100, 300, 200, 250);
  const TViewWindow second = v;
  // The exchange swaps: the view being left becomes the remembered one, so a second call leads
  // back to the zoomed view.
  ExchangePreviousView(v);
  ExpectView(v, 0, 0, 400, 400, 1);
  ExpectRemembered(v, second);
  ExchangePreviousView(v);
  ExpectView(v, 100, 225, 200, 325, 4);
  ExpectRemembered(v, first);
}

TEST(Navigation, NothingRememberedYetLeavesTheViewAlone) {
  // Before the first view change the remembered view is all zero: taking it
  // would give a scale of 0.
  TViewWindow v = View();
  ExchangePreviousView(v);
  ExpectView(v, 0, 0, 400, 400, 1);
  EXPECT_EQ(v.PrevDispScale, 0);
}

TEST(Navigation, ZoomsStayWithinFiniteScales) {
  TViewWindow in = View();
  TViewWindow out = View();
  TViewWindow outWindow = View();
  // Halving 5000 times without a limit would sink to 0, since doubles end about 1074 halvings
  // below 1.
  for (int i = 0; i < 5000; ++i) {
    ZoomAtPoint(in, 123, 45, kWheelZoom);
    ZoomAtPoint(out, 123, 45, 1 / kWheelZoom);
    ZoomOutWindow(outWindow, 400, 400, 0, 0, 1, 1);
  }
  EXPECT_EQ(in.DispScale, kMaxScale);
  EXPECT_EQ(out.DispScale, kMinScale);
  EXPECT_EQ(outWindow.DispScale, kMinScale);
  for (const TViewWindow& v : {in, out, outWindow}) {
    EXPECT_TRUE(std::isfinite(v.DispX1) && std::isfinite(v.DispX2));
    EXPECT_TRUE(std::isfinite(v.DispY1) && std::isfinite(v.DispY2));
    EXPECT_LT(v.DispX1, v.DispX2);
  }
  // At the limit the point under the cursor still stays put.
  const double mx = WorldX(in, 123);
  ZoomAtPoint(in, 123, 45, kWheelZoom);
  EXPECT_EQ(in.DispScale, kMaxScale);
  EXPECT_DOUBLE_EQ(WorldX(in, 123), mx);
}

// Steps past a limit are held back and given back first: as many steps out as went in return to
// the starting view, from either limit; any other change of the view forgets what was held.
TEST(Navigation, ZoomStepsOutAndBackReturnToTheSameView) {
  for (const bool in : {true, false}) {
    TViewWindow v = View(400, 300, 2.5);
    TZoomHold hold;
    const TViewWindow start = v;
    for (int i = 0; i < 2000; ++i)
      ZoomNotch(v, hold, 123, 45, in);
    // `in` doubles as the expected result: going in must end near kMaxScale, going out near
    // kMinScale. The bound is one notch wide, as the scale need not land on the limit itself.
    EXPECT_EQ(v.DispScale >= kMaxScale / kWheelZoom, in);
    EXPECT_EQ(v.DispScale <= kMinScale * kWheelZoom, !in);
    EXPECT_NE(hold.notches, 0);
    for (int i = 0; i < 2000; ++i)
      ZoomNotch(v, hold, 123, 45, !in);
    EXPECT_NEAR(v.DispScale, start.DispScale, 1e-12 * start.DispScale) << in;
    // Far out the edges are numbers near 1e12, so rounding leaves them a little apart: within a
    // hundredth of a pixel.
    const double tolerance = 0.01 / start.DispScale;
    EXPECT_NEAR(v.DispX1, start.DispX1, tolerance) << in;
    EXPECT_NEAR(v.DispY1, start.DispY1, tolerance) << in;
    EXPECT_NEAR(v.DispX2, start.DispX2, tolerance) << in;
    EXPECT_NEAR(v.DispY2, start.DispY2, tolerance) << in;
    EXPECT_EQ(hold.notches, 0);
  }

  TViewWindow v = View();
  TZoomHold hold;
  for (int i = 0; i < 200; ++i)
    ZoomNotch(v, hold, 10, 10, true);
  const double limit = v.DispScale;
  // StepView gets no TZoomHold, so ZoomNotch itself must notice that the view changed. With the
  // held notches still counted, the next notch out would only lower the count and leave the scale
  // at `limit`.
  StepView(v, StepDirection::Left, false);
  ZoomNotch(v, hold, 10, 10, false);
  EXPECT_DOUBLE_EQ(v.DispScale, limit / kWheelZoom);
}

// The range stretches to take in a current scale outside it, but only as far as that scale: from
// 1e13 a wish for 1.5e13 stays at 1e13, while a smaller one is granted. A current scale of 0 or
// infinity does not stretch it, and a NaN wish ends at kMinScale. 1e300 * 1e300 overflows to
// infinity.
TEST(Navigation, ClampLetsAScaleBeyondTheLimitsOnlyMoveBack) {
  struct Case {
    double current, wanted, result;
  } const cases[] = {
      {1, 1.5, 1.5},
      {1e13, 1.5e13, 1e13},  // fitted to a drawing of no size: no further in
      {1e13, 1e13 / 1.5, 1e13 / 1.5},
      {1e-11, 1e-12, 1e-11},
      {1e-11, 1.5e-11, 1.5e-11},
      {kMaxScale, 1e300 * 1e300, kMaxScale},
      {1, std::numeric_limits<double>::quiet_NaN(), kMinScale},
      {0, 0, kMinScale},
      {std::numeric_limits<double>::infinity(), 5e10, kMaxScale},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ClampZoom(c.current, c.wanted), c.result) << c.current << " " << c.wanted;
  }
}

TEST(Navigation, AViewThatWouldNotBeFiniteIsRefused) {
  TViewWindow v = View();
  PanToPoint(v, 400, 400, std::numeric_limits<double>::quiet_NaN(), 5);
  ExpectView(v, 0, 0, 400, 400, 1);
  EXPECT_EQ(v.PrevDispScale, 0);
  // A view from edge to edge of the doubles: its width is infinite, so a
  // step or a zoom about a point would leave the finite numbers.
  v.DispX1 = -1e308;
  v.DispX2 = 1e308;
  StepView(v, StepDirection::Right, false);
  ZoomAtPoint(v, 200, 200, 1 / kWheelZoom);
  ExpectView(v, -1e308, 0, 1e308, 400, 1);
  EXPECT_EQ(v.PrevDispScale, 0);
  // Zooming out to a rectangle gives a finite view again.
  ZoomOutWindow(v, 400, 400, 0, 0, 10, 10);
  // The rectangle's centre is (5, 5), and 400 pixels over 400e10 units is a scale of 1e-10. The
  // result is kMinScale and not 0.5, half the DispScale of 1.
  ExpectView(v, 5 - 200e10, 5 - 200e10, 5 + 200e10, 5 + 200e10, kMinScale);
}

}  // namespace
}  // namespace vesk
