/*
 * Checks how world coordinates become canvas calls: clipping, mapping to pixels, and the choice
 * between lines, polylines, polygons and rectangles. The default scene shows world 0 to 50 on 100
 * pixels with y turned over, so (10, 10) lands on pixel (20, 80). Tests fill the target's point
 * list or pass coordinates, call one drawing function, and compare the trace or the bounding box
 * of its points. Scenes from SquareView zoom in to reach the pixel limit for polygons.
 */
#include "graphics/world_draw.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <numbers>

#include "graphics/pen_brush.h"
#include "graphics/pixel_draw.h"
#include "support/scene.h"

namespace vesk {
namespace {

using test::Scene;
using test::SquareView;
using Lines = std::vector<std::string>;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
// Matches the pen set by BlackPenRedBrush, width 0. Tests that skip that helper expect the canvas
// default instead, width 1.
const std::string kPen = " pen=000000,0,solid,copy";

// Black one-pixel solid pen, solid red brush.
void BlackPenRedBrush(Scene& s) {
  // Must come before the brush: SetEntityPen also sets the brush to clear, which would undo the
  // red fill.
  SetEntityPen(s.canvas, s.att, 2, 1);
  SetBrushAttr(s.canvas, 0x0000FF, 1);
}

struct Box {
  // Starts inside out, so the first point sets all four sides; with no points it stays that way.
  int x1 = std::numeric_limits<int>::max(), y1 = x1;
  int x2 = std::numeric_limits<int>::min(), y2 = x2;
};

// Bounding box of every point the canvas received.
Box Bounds(const Scene& s) {
  Box b;
  for (const TraceOp& op : s.canvas.Ops()) {
    for (const PixelPoint& p : op.points) {
      b.x1 = std::min(b.x1, p.x);
      b.y1 = std::min(b.y1, p.y);
      b.x2 = std::max(b.x2, p.x);
      b.y2 = std::max(b.y2, p.y);
    }
  }
  return b;
}

// A drawn segment is a LINE followed by a PIXEL on its end point. Clipping happens in world units:
// from (-10, 10) to (10, 30) the line enters at (0, 20), pixel (0, 60). A line lying exactly on
// the left edge draws nothing.
TEST(DrawWorldLine, ClipsMapsAndDrawsBothEndPixels) {
  struct Case {
    const char* name;
    double x1, y1, x2, y2;
    Lines expected;
  } const cases[] = {
      {"inside", 10, 10, 20, 20, {"LINE 20 80 40 60" + kPen, "PIXEL 40 60 000000"}},
      {"left to inside", -10, 10, 10, 30, {"LINE 0 60 20 40" + kPen, "PIXEL 20 40 000000"}},
      {"vertical across top", 10, 40, 10, 60, {"LINE 20 20 20 0" + kPen, "PIXEL 20 0 000000"}},
      {"both left", -10, 10, -5, 20, {}},
      {"both above", 10, 60, 20, 70, {}},
      {"past a corner", -10, 45, 5, 70, {}},
      {"on the left edge", 0, 10, 0, 40, {}},
      {"not a number", kNaN, 10, 20, 20, {}},
  };
  for (const Case& c : cases) {
    Scene s;
    BlackPenRedBrush(s);
    DrawWorldLine(s.target, c.x1, c.y1, c.x2, c.y2);
    EXPECT_EQ(s.Lines(), c.expected) << c.name;
  }
}

// A side of 2 pixels counts as thin: 10 10 12 30 becomes a line down x = 10. When both sides are
// that thin, nothing is drawn, also with the corners swapped.
TEST(DrawPixelRect, ThinRectanglesBecomeLinesOrNothing) {
  struct Case {
    int x1, y1, x2, y2;
    Lines expected;
  } const cases[] = {
      {10, 10, 12, 30, {"LINE 10 10 10 30" + kPen, "PIXEL 10 30 000000"}},
      {10, 10, 30, 12, {"LINE 10 10 30 10" + kPen, "PIXEL 30 10 000000"}},
      {10, 10, 12, 12, {}},
      {12, 12, 10, 10, {}},
      {10, 10, 30, 30, {"RECT 10 10 30 30" + kPen + " brush=ff0000,solid"}},
  };
  for (const Case& c : cases) {
    Scene s;
    BlackPenRedBrush(s);
    DrawPixelRect(s.canvas, c.x1, c.y1, c.x2, c.y2);
    EXPECT_EQ(s.Lines(), c.expected) << c.x1 << " " << c.y1 << " " << c.x2 << " " << c.y2;
  }
}

TEST(DrawWorldEllipse, SeventyTwoChordsClosingOnTheStart) {
  Scene s;
  BlackPenRedBrush(s);
  DrawWorldEllipse(s.target, 25, 25, 10, 1, 0);
  const Lines lines = s.Lines();
  // 72 chords of 5 degrees, each a LINE and a PIXEL, give 144 lines.
  ASSERT_EQ(lines.size(), 144u);
  // First chord: from 0 to 5 degrees, (35, 25) to (34.96, 25.87).
  EXPECT_EQ(lines[0], "LINE 70 50 70 48" + kPen);
  EXPECT_EQ(lines[1], "PIXEL 70 48 000000");
  EXPECT_EQ(lines[143], "PIXEL 70 50 000000");
  const Box b = Bounds(s);
  EXPECT_EQ(b.x1, 30);
  EXPECT_EQ(b.x2, 70);
  EXPECT_EQ(b.y1, 30);
  EXPECT_EQ(b.y2, 70);
}

TEST(DrawWorldEllipse, RadiusZeroIsOnePixelInsideAndNothingOutside) {
  Scene s;
  DrawWorldEllipse(s.target, 25, 25, 0, 1, 0);
  const Lines lines = s.Lines();
  ASSERT_EQ(lines.size(), 144u);
  // Each chord has shrunk to a point but is still drawn, so the same pair comes 72 times.
  for (std::size_t i = 0; i < lines.size(); i += 2) {
    EXPECT_EQ(lines[i], "LINE 50 50 50 50 pen=000000,1,solid,copy");
    EXPECT_EQ(lines[i + 1], "PIXEL 50 50 000000");
  }
  Scene outside;
  DrawWorldEllipse(outside.target, 60, 25, 0, 1, 0);
  EXPECT_TRUE(outside.Lines().empty());
}

TEST(DrawWorldEllipse, HugeCircleDrawsOnlyItsChordsInTheView) {
  Scene s;
  // Centre far to the left; the circle passes through (10, 25).
  DrawWorldEllipse(s.target, -1000, 25, 1010, 1, 0);
  const std::size_t n = s.Lines().size();
  // Needed for the bounds below to mean anything: with no points, the inside-out box would pass
  // them all.
  EXPECT_GT(n, 0u);
  EXPECT_LT(n, 2u * 72u);
  const Box b = Bounds(s);
  // A chord of this circle is about 88 units long, more than the 50 units in view, so staying
  // within 0 to 100 shows that chords are clipped and not just picked.
  EXPECT_GE(b.x1, 0);
  EXPECT_LE(b.x2, 100);
  EXPECT_GE(b.y1, 0);
  EXPECT_LE(b.y2, 100);
}

TEST(DrawWorldEllipse, FlatnessZeroIsASegmentAlongTheTilt) {
  Scene s;
  // With flatness 0 the ellipse folds onto its long axis, from x = 15 to 35, pixels 30 to 70; the
  // tilt of a quarter turn below stands it upright.
  DrawWorldEllipse(s.target, 25, 25, 10, 0, 0);
  ASSERT_EQ(s.Lines().size(), 144u);
  const Box b = Bounds(s);
  EXPECT_EQ(b.x1, 30);
  EXPECT_EQ(b.x2, 70);
  EXPECT_EQ(b.y1, 50);
  EXPECT_EQ(b.y2, 50);

  Scene tilted;
  DrawWorldEllipse(tilted.target, 25, 25, 10, 0, std::numbers::pi / 2);
  const Box t = Bounds(tilted);
  EXPECT_EQ(t.x1, 50);
  EXPECT_EQ(t.x2, 50);
  EXPECT_EQ(t.y1, 30);
  EXPECT_EQ(t.y2, 70);
}

TEST(DrawWorldArc, NegativeSweepRunsClockwise) {
  Scene s;
  DrawWorldArc(s.target, 25, 25, 10, 1, 0, 0, -std::numbers::pi / 2);
  const Lines lines = s.Lines();
  // The quarter turn is also cut into 72 chords, of 1.25 degrees each. The first is so short that
  // it rounds back onto its start pixel.
  ASSERT_EQ(lines.size(), 144u);
  // From (35, 25) down to (25, 15): pixel y grows.
  EXPECT_EQ(lines[0], "LINE 70 50 70 50 pen=000000,1,solid,copy");
  EXPECT_EQ(lines[3], "PIXEL 70 51 000000");
  EXPECT_EQ(lines[143], "PIXEL 50 70 000000");
  const Box b = Bounds(s);
  EXPECT_EQ(b.x1, 50);
  EXPECT_EQ(b.y2, 70);
}

// A run ends where the line leaves the view: (20, 10) to (20, 60) is cut at y = 50, pixel (40, 0).
// The segment that comes back in at (60, 0) is a polyline of its own, and the next one starts
// afresh at (60, 60). A NaN point costs only the two segments that touch it.
TEST(DrawWorldPolyline, RunsInsideTheViewBecomeOnePolylineEach) {
  struct Case {
    const char* name;
    std::vector<TGraph_Point> points;
    Lines expected;
  } const cases[] = {
      {"one point", {{10, 10}}, {}},
      {"left of the view to its centre", {{-10, 25}, {25, 25}}, {"POLYLINE 2 0 50 50 50" + kPen}},
      {"middle segment leaves and re-enters",
       {{10, 10}, {20, 10}, {20, 60}, {30, 60}, {30, 20}, {40, 20}},
       {"POLYLINE 3 20 80 40 80 40 0" + kPen, "POLYLINE 2 60 0 60 60" + kPen,
        "POLYLINE 2 60 60 80 60" + kPen}},
      {"all above", {{10, 60}, {20, 70}, {30, 60}}, {}},
      {"segment with a NaN end",
       {{10, 10}, {kNaN, 10}, {30, 10}, {40, 20}},
       {"POLYLINE 2 60 80 80 60" + kPen}},
  };
  for (const Case& c : cases) {
    Scene s;
    BlackPenRedBrush(s);
    s.target.WorldPts = c.points;
    DrawWorldPolyline(s.target);
    EXPECT_EQ(s.Lines(), c.expected) << c.name;
    // The pixel points collected for a run must not be left over for the next drawing.
    EXPECT_EQ(s.target.PixelPtN(), 0) << c.name;
  }
}

// Unlike a polyline, a polygon is passed on whole, with corners outside the view such as x = -20,
// or not at all: a single NaN corner drops it, as do fewer than three points.
TEST(DrawWorldPolygon, FillsUnclippedOrRejects) {
  const std::string brush = " brush=ff0000,solid";
  struct Case {
    const char* name;
    std::vector<TGraph_Point> points;
    Lines expected;
  } const cases[] = {
      {"two points", {{10, 10}, {20, 20}}, {}},
      {"two corners left of the view",
       {{-10, 10}, {-10, 40}, {25, 25}},
       {"POLYGON 3 -20 80 -20 20 50 50" + kPen + brush}},
      {"all above", {{10, 60}, {20, 70}, {30, 80}}, {}},
      {"a corner that is not a number", {{kNaN, 10}, {20, 20}, {30, 10}}, {}},
  };
  for (const Case& c : cases) {
    Scene s;
    BlackPenRedBrush(s);
    s.target.WorldPts = c.points;
    DrawWorldPolygon(s.target);
    EXPECT_EQ(s.Lines(), c.expected) << c.name;
  }
}

TEST(DrawWorldPolygon, FirstEdgeOver10000PixelsGivesTheClippedOutlineOnly) {
  const std::vector<TGraph_Point> square = {{0.5, 0.5}, {20.5, 0.5}, {20.5, 20.5}, {0.5, 20.5}};

  Scene big(SquareView(1.0, 600.0));  // first edge 12000 pixels
  BlackPenRedBrush(big);
  big.target.WorldPts = square;
  DrawWorldPolygon(big.target);
  // Only the first and last edges cross the view, each cut at its border; being polylines, they
  // carry no brush.
  EXPECT_EQ(big.Lines(),
            (Lines{"POLYLINE 2 300 300 600 300" + kPen, "POLYLINE 2 300 0 300 300" + kPen}));
  // The four corners plus the first one again, added to close the outline.
  EXPECT_EQ(big.target.WorldPtN(), 5);

  Scene filled(SquareView(1.0, 400.0));  // first edge 8000 pixels
  BlackPenRedBrush(filled);
  filled.target.WorldPts = square;
  DrawWorldPolygon(filled.target);
  EXPECT_EQ(filled.Lines(), Lines{"POLYGON 4 200 200 8200 200 8200 -7800 200 -7800" + kPen +
                                  " brush=ff0000,solid"});
}

// A rectangle wholly in view takes the pixel route, where thin ones become a line or nothing. One
// that reaches outside goes through the polygon route, with its four corners unclipped.
TEST(DrawWorldRect, InsideByPixelsCrossingByPolygon) {
  const std::string brush = " brush=ff0000,solid";
  struct Case {
    const char* name;
    double x1, y1, x2, y2;
    Lines expected;
  } const cases[] = {
      {"inside", 10, 10, 20, 30, {"RECT 20 80 40 40" + kPen + brush}},
      {"inside, one pixel wide",
       10,
       10,
       10.5,
       30,
       {"LINE 20 80 20 40" + kPen, "PIXEL 20 40 000000"}},
      {"inside, one pixel both ways", 10, 10, 10.5, 10.5, {}},
      {"one corner outside",
       10,
       10,
       60,
       30,
       {"POLYGON 4 20 80 120 80 120 40 20 40" + kPen + brush}},
      {"enclosing the view",
       -10,
       -10,
       60,
       60,
       {"POLYGON 4 -20 120 120 120 120 -20 -20 -20" + kPen + brush}},
      {"beside the view", -10, 10, -5, 40, {}},
  };
  for (const Case& c : cases) {
    Scene s;
    BlackPenRedBrush(s);
    DrawWorldRect(s.target, c.x1, c.y1, c.x2, c.y2);
    EXPECT_EQ(s.Lines(), c.expected) << c.name;
    // The corners put into the target for the polygon route must be gone afterwards.
    EXPECT_EQ(s.target.WorldPtN(), 0) << c.name;
  }

  // Enclosing the view with a first edge over 10000 pixels: only the outline,
  // which lies outside the view.
  Scene deep(SquareView(0.5, 200.0));
  BlackPenRedBrush(deep);
  // The view shows half a unit on 200 pixels, so the first edge of 60 units is 24000 pixels long.
  DrawWorldRect(deep.target, -30, -30, 30, 30);
  EXPECT_TRUE(deep.Lines().empty());
}

}  // namespace
}  // namespace vesk
