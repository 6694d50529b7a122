#include "render/image_drawer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/scene.h"

namespace vesk {
namespace {

TEST(ImageDrawer, HatchedAxisParallelAreaFromTheScaledBasePoint) {
  // World 0..200 at 1 pixel per unit: pixel (x, 200 - y). Colour 6 is blue,
  // written 0000ff in the trace.
  struct Case {
    const char* name;
    std::u16string st;
    double x, y;
    bool zusun;
    double dx, dy;  // direction of the text
    std::vector<std::string> trace;
  };
  const std::string rect = " pen=0000ff,0,solid,copy brush=0000ff,bdiagonal";
  // From (10, 20) the base pixel is (10, 180), and 120 by 90 reaches (130, 90). Sizes -50 and -10
  // from (100, 100) reach (50, 110), since pixel y grows downwards.
  const Case cases[] = {
      {"width and height", u"^@BMa.jpg,120,90", 10, 20, true, 1, 0, {"RECT 10 180 130 90" + rect}},
      {"one number is a square",
       u"^@BMa.jpg,100",
       10,
       20,
       true,
       1,
       0,
       {"RECT 10 180 110 80" + rect}},
      {"only the base point is scaled",
       u"^@BMa.jpg,120,90",
       1000,
       2000,
       false,
       1,
       0,
       {"RECT 10 180 130 90" + rect}},
      {"negative sizes reach left and down",
       u"^@BMa.jpg,-50,-10",
       100,
       100,
       true,
       1,
       0,
       {"RECT 100 100 50 110" + rect}},
      {"a turned text keeps the area upright",
       u"^@BMa.jpg,120,90",
       10,
       20,
       true,
       0,
       1,
       {"RECT 10 180 130 90" + rect}},
      {"a missing file draws the same",
       u"^@BMC:\\nowhere\\gone.jpg,120,90",
       10,
       20,
       true,
       1,
       0,
       {"RECT 10 180 130 90" + rect}},
      {"no comma: nothing", u"^@BMa.jpg", 10, 20, true, 1, 0, {}},
      {"not a reference: nothing", u"x^@BMa.jpg,10,10", 10, 20, true, 1, 0, {}},
      {"numbers that do not parse collapse", u"^@BMa.jpg,wide,high", 10, 20, true, 1, 0, {}},
      {"a thin area is a line",
       u"^@BMa.jpg,100,2",
       10,
       20,
       true,
       1,
       0,
       {"LINE 10 180 110 180 pen=0000ff,0,solid,copy", "PIXEL 110 180 0000ff"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TJGdata jg;
    jg.Zusun = c.zusun;
    // Set for every case, but only the one with Zusun off divides by it: (1000, 2000) becomes (10,
    // 20).
    jg.LGrpScale[1] = 100;
    TJwwEntText e;
    // Group 1, colour 6, line type 5; the expected pen is solid all the same.
    e.att = {0, 1, 0, 6, 5};
    e.st = c.st;
    e.x1 = c.x;
    e.y1 = c.y;
    e.x2 = c.dx;
    e.y2 = c.dy;
    test::Scene s(test::SquareView(200, 1));
    GLDrawImage(jg, s.target, e);
    EXPECT_EQ(s.Lines(), c.trace);
  }
}

TEST(ImageDrawer, AreaAcrossTheViewEdgeIsClippedAsAPolygon) {
  TJGdata jg;
  jg.Zusun = true;
  TJwwEntText e;
  e.att = {0, 0, 0, 3, 1};
  e.st = u"^@BMa.jpg,100,50";
  e.x1 = -50;
  e.y1 = 20;
  test::Scene s(test::SquareView(200, 1));
  GLDrawImage(jg, s.target, e);
  ASSERT_EQ(s.canvas.Ops().size(), 1u);
  const TraceOp& op = s.canvas.Ops()[0];
  EXPECT_EQ(op.kind, TraceKind::Polygon);
  EXPECT_EQ(op.brush.style, BrushStyle::BDiagonal);
  EXPECT_EQ(op.brush.color, s.att.GetAttrColcol(3));
  EXPECT_EQ(op.points.size(), 4u);
  // The right side lies inside the view: x = -50 + 100 = 50, y from 20 to 70, thus pixels 180 and
  // 130.
  EXPECT_EQ(op.points[1], (PixelPoint{50, 180}));
  EXPECT_EQ(op.points[2], (PixelPoint{50, 130}));
}

}  // namespace
}  // namespace vesk
