/*
 * Checks how the pen and brush helpers set a canvas's drawing state. Each case runs one helper on
 * a fresh Scene and then draws a probe rectangle, whose trace line names the pen and brush in
 * effect. Expected colours are written red first, while the constants passed in hold red in the
 * low byte, so 0xFF0000 shows up as 0000ff.
 */
#include "graphics/pen_brush.h"

#include <gtest/gtest.h>

#include "support/scene.h"

namespace vesk {
namespace {

using test::Scene;

// The pen and brush in effect, as the trace of a probe rectangle shows them.
std::string PenAndBrush(Scene& s) {
  s.canvas.ClearOps();
  s.canvas.Rectangle(0, 0, 10, 10);
  const std::string line = s.Lines().at(0);
  return line.substr(line.find("pen="));
}

TEST(EntityPen, SolidOnlyForLineTypes1And31AlwaysThinnest) {
  const struct {
    int ltp;
    const char* style;
  } cases[] = {{1, "solid"}, {31, "solid"}, {0, "dot"},  {2, "dot"},
               {9, "dot"},   {11, "dot"},   {63, "dot"}, {-1, "dot"}};
  for (const auto& c : cases) {
    Scene s;
    // Width 3 and a solid brush are set first so that the expected width 0 and clear brush can
    // only come from SetEntityPen.
    s.canvas.SetPenWidth(3);
    s.canvas.SetBrushStyle(BrushStyle::Solid);
    SetEntityPen(s.canvas, s.att, 4, c.ltp);
    EXPECT_EQ(PenAndBrush(s), std::string("pen=c0c000,0,") + c.style + ",copy brush=ffffff,clear")
        << c.ltp;
  }
}

TEST(EntityPen, KeepsThePenModeAndDrawsUnslottedColoursWhite) {
  Scene s;
  SetXorPen(s.canvas);
  SetEntityPen(s.canvas, s.att, 0, 1);
  EXPECT_EQ(PenAndBrush(s), "pen=ffffff,0,solid,xor brush=ffffff,clear");
}

TEST(EntityBrush, FillCodesPickTheStyleInTheResolvedColour) {
  const char* const styles[] = {"clear",     "solid", "horizontal", "vertical", "fdiagonal",
                                "bdiagonal", "cross", "diagcross",  "clear"};
  for (int fill = 0; fill <= 8; ++fill) {
    Scene s;
    SetEntityBrush(s.canvas, s.att, 9, fill);
    // The pen part is the untouched default, which shows that SetEntityBrush changes the brush
    // alone.
    EXPECT_EQ(PenAndBrush(s), std::string("pen=000000,1,solid,copy brush=ff80ff,") + styles[fill])
        << fill;
  }
  EXPECT_EQ(BrushStyleOfFillCode(-1), BrushStyle::Clear);
}

TEST(PenAttr, StyleCodesAndClearBrush) {
  const char* const styles[] = {"solid", "dash", "dot", "dashdot", "dashdotdot", "clear", "solid"};
  for (int code = 0; code <= 6; ++code) {
    Scene s;
    SetPenAttr(s.canvas, 0xFF0000, code, 3);
    EXPECT_EQ(PenAndBrush(s),
              std::string("pen=0000ff,3,") + styles[code] + ",copy brush=ffffff,clear")
        << code;
  }
  Scene s;
  SetBrushAttr(s.canvas, 0x0000FF, 5);
  EXPECT_EQ(PenAndBrush(s), "pen=000000,1,solid,copy brush=ff0000,bdiagonal");
}

TEST(ClearView, FillsTheAreaWithTheBackColourInCopyModeThenClearsTheBrush) {
  Scene s;
  SetXorPen(s.canvas);
  SetPenAttr(s.canvas, 0x123456, 2, 5);
  ClearView(s.canvas, s.att, 100, 80);
  ASSERT_EQ(s.Lines().size(), 1u);
  // Colour, width 5 and xor mode are replaced, but the dot style from style code 2 stays.
  EXPECT_EQ(s.Lines()[0], "RECT 0 0 100 80 pen=ffffff,1,dot,copy brush=ffffff,solid");
  EXPECT_EQ(PenAndBrush(s), "pen=ffffff,1,dot,copy brush=ffffff,clear");
}

}  // namespace
}  // namespace vesk
