/*
 * Checks the bounding box that GetMinMaxZahyo works out over a drawing's entities. Each test fills
 * a fresh TJGdata through AppendEnt, runs the function and compares the limits left in a TExtents.
 * Stored positions are divided by the scale of the entity's layer group unless Zusun is set, while
 * text and image sizes are not. A lone line yields the fallback box -100..100, so the other tests
 * put at least two entities in the drawing to get real limits.
 */
#include "render/extents.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace vesk {
namespace {

void AddLine(TJGdata& jg, double x1, double y1, double x2, double y2, int lgrp = 0) {
  TJwwEntLine& l = jg.AppendEnt(kKindLine, jg.EntLine, jg.EntLineN);
  l.att.LGrp = lgrp;
  l.x1 = x1;
  l.y1 = y1;
  l.x2 = x2;
  l.y2 = y2;
}

void Expect(const TExtents& e, double x1, double y1, double x2, double y2) {
  EXPECT_NEAR(e.ZahyoMinX, x1, 1e-9);
  EXPECT_NEAR(e.ZahyoMinY, y1, 1e-9);
  EXPECT_NEAR(e.ZahyoMaxX, x2, 1e-9);
  EXPECT_NEAR(e.ZahyoMaxY, y2, 1e-9);
}

// The same e is passed three times, so each call must replace the earlier result. One line still
// gives the fallback box; the second brings the exact 0..10 by 0..5.
TEST(Extents, EmptyAndSingleEntityGetMargins) {
  TJGdata jg;
  TExtents e;
  GetMinMaxZahyo(jg, e);
  Expect(e, -100, -100, 100, 100);
  AddLine(jg, 0, 0, 10, 0);
  GetMinMaxZahyo(jg, e);
  Expect(e, -100, -100, 100, 100);
  AddLine(jg, 0, 5, 10, 5);
  GetMinMaxZahyo(jg, e);
  Expect(e, 0, 0, 10, 5);
}

TEST(Extents, LayerGroupScaleUnlessPaperUnits) {
  TJGdata jg;
  jg.LGrpScale[3] = 100;
  AddLine(jg, 0, 0, 1000, 500, 3);
  // Lies inside the first line's box and only raises the count to two. With scale 100 the corner
  // (1000, 500) becomes (10, 5).
  AddLine(jg, 0, 0, 500, 0, 3);
  TExtents e;
  GetMinMaxZahyo(jg, e);
  Expect(e, 0, 0, 10, 5);
  jg.Zusun = true;
  GetMinMaxZahyo(jg, e);
  Expect(e, 0, 0, 1000, 500);
}

TEST(Extents, BadScalesCountAsOne) {
  // As divisors, zero and infinity would ruin the box, a negative scale would mirror it and NaN
  // would defeat the comparisons, so (30, 20) must come back undivided.
  for (double bad : {0.0, -5.0, std::numeric_limits<double>::infinity(),
                     std::numeric_limits<double>::quiet_NaN()}) {
    TJGdata jg;
    jg.LGrpScale[1] = bad;
    AddLine(jg, 0, 0, 30, 20, 1);
    AddLine(jg, 0, 0, 1, 1, 1);
    TExtents e;
    GetMinMaxZahyo(jg, e);
    Expect(e, 0, 0, 30, 20);
  }
}

TEST(Extents, ArcsAddOnlyTheAxisPointsTheySweep) {
  TJGdata jg;
  AddLine(jg, 0, 0, 0, 0);
  TJwwEntArc& quarter = jg.AppendEnt(kKindArc, jg.EntArc, jg.EntArcN);
  quarter.cr = 10;
  quarter.he = 1;
  quarter.ea = 90;
  TExtents e;
  GetMinMaxZahyo(jg, e);
  Expect(e, 0, 0, 10, 10);
  // Both ends lie at x = 10 cos 10 = 9.85, so a maximum of 10 shows that the axis point at 0
  // degrees, inside the 20 degree sweep, was added.
  quarter.sa = 350;
  quarter.ea = 10;
  GetMinMaxZahyo(jg, e);
  EXPECT_NEAR(e.ZahyoMaxX, 10, 1e-9);
  EXPECT_NEAR(e.ZahyoMinX, 0, 1e-9);
  EXPECT_NEAR(e.ZahyoMaxY, 10 * std::sin(10 * 3.14159265358979324 / 180), 1e-9);
}

TEST(Extents, CirclesImagesAndClamp) {
  TJGdata jg;
  AddLine(jg, 0, 0, 0, 0);
  TJwwEntCircle& c = jg.AppendEnt(kKindCircle, jg.EntCirc, jg.EntCircN);
  c.cr = 5;
  TExtents e;
  GetMinMaxZahyo(jg, e);
  Expect(e, -5, -5, 5, 5);

  TJwwEntText& t = jg.AppendEnt(kKindText, jg.EntText, jg.EntTextN);
  t.x1 = t.y1 = 10;
  // An area of 30 by 20 from (10, 10) reaches (40, 30).
  t.st = u"^@BMa.jpg,30,20";
  GetMinMaxZahyo(jg, e);
  Expect(e, -5, -5, 40, 30);
  t.att.LGrp = 1;  // the area is scaled at its base point only, as it is drawn
  jg.LGrpScale[1] = 10;
  t.x1 = t.y1 = 100;
  GetMinMaxZahyo(jg, e);
  Expect(e, -5, -5, 40, 30);
  t.st = u"^@BMa.jpg";  // no comma: only the base point
  GetMinMaxZahyo(jg, e);
  Expect(e, -5, -5, 10, 10);

  // Limits are held at 1e8 either way; y keeps -5 from the circle and 10 from the text's base
  // point.
  AddLine(jg, -1e9, 0, 1e9, 0);
  GetMinMaxZahyo(jg, e);
  Expect(e, -1e8, -5, 1e8, 10);
}

TEST(Extents, TextsCountTheBoxTheyAreDrawnIn) {
  // A line from (20, 20) to (20, 20) beside one text; "AB" with W 2, H 3 and
  // D 1 runs 2.5 units.
  struct Case {
    const char* what;
    std::u16string st;
    int cc = 0, no = 0, lgrp = 0;
    // The second point is relative to the base point: it gives the direction, and for size 0 the
    // far end, 10 - 15 = -5.
    double x1 = 10, y1 = 10, x2 = 1, y2 = 0, mw = 2, mh = 3;
    TExtents expected;
  };
  // Vertical text swaps the roles of W and H: 1.5 + 0.5 + 1.5 = 3.5 units down from 10 gives 6.5.
  // Width -2 starts at 10 + 1 = 11 and runs -1 + 0.5 - 1 = -1.5 units, to 9.5.
  const std::vector<Case> cases = {
      {"bottom left", u"AB", 0, 0, 0, 10, 10, 1, 0, 2, 3, {10, 10, 20, 20}},
      {"reaches right", u"AB", 0, 0, 0, 19, 19, 1, 0, 2, 3, {19, 19, 21.5, 22}},
      {"top right anchor", u"AB", 8, 0, 0, 10, 10, 1, 0, 2, 3, {7.5, 7, 20, 20}},
      {"turned a quarter", u"AB", 0, 0, 0, 10, 10, 0, 1, 2, 3, {7, 10, 20, 20}},
      {"vertical, downwards", u"AB", 0, 1, 0, 10, 10, 0, -1, 2, 3, {10, 6.5, 20, 20}},
      {"hanging below", u"AB", 0, 0, 0, 10, 10, 1, 0, 2, -3, {10, 7, 20, 20}},
      {"written backwards", u"AB", 0, 0, 0, 10, 10, 1, 0, -2, 3, {9.5, 7, 20, 20}},
      {"condensed, right anchor",
       u"ABCD^2",
       2,
       0,
       0,
       10,
       10,
       1,
       0,
       2,
       3,
       {10 - 19.0 / 6, 10, 20, 20}},
      {"group scale moves, sizes stay", u"AB", 0, 0, 1, 100, 100, 1, 0, 2, 3, {10, 10, 20, 20}},
      {"size 0: the line's ends", u"AB", 0, 0, 0, 10, 10, -15, 0, 0, 3, {-5, 10, 20, 20}},
      {"empty: the base point", u"", 0, 0, 0, 10, 10, -15, 0, 2, 3, {10, 10, 20, 20}},
  };
  for (const Case& c : cases) {
    TJGdata jg;
    jg.LGrpScale[1] = 10;
    AddLine(jg, 20, 20, 20, 20);
    TJwwEntText& t = jg.AppendEnt(kKindText, jg.EntText, jg.EntTextN);
    t.st = c.st;
    t.cc = c.cc;
    t.no = c.no;
    t.att.LGrp = c.lgrp;
    t.x1 = c.x1;
    t.y1 = c.y1;
    t.x2 = c.x2;
    t.y2 = c.y2;
    t.mw = c.mw;
    t.mh = c.mh;
    t.md = c.st.ends_with(u"^2") ? 0.5 : 1;
    TExtents e;
    GetMinMaxZahyo(jg, e);
    SCOPED_TRACE(c.what);
    Expect(e, c.expected.ZahyoMinX, c.expected.ZahyoMinY, c.expected.ZahyoMaxX,
           c.expected.ZahyoMaxY);
  }
}

TEST(Extents, DimensionTextsCountTheirBox) {
  TJGdata jg;
  AddLine(jg, 0, 0, 0, 0);
  TJwwEntDim& d = jg.AppendEnt(kKindDim, jg.EntDim, jg.EntDimN);
  d.lin.x2 = 10;
  d.txt.st = u"10";
  d.txt.x1 = 4;
  d.txt.y1 = 1;
  d.txt.x2 = 1;
  d.txt.mw = d.txt.mh = 2;
  TExtents e;
  GetMinMaxZahyo(jg, e);
  Expect(e, 0, 0, 10, 3);
  d.txt.x1 = 9;  // "10" runs 2 units: past the line's end
  GetMinMaxZahyo(jg, e);
  Expect(e, 0, 0, 11, 3);
}

TEST(Extents, OnlyBlocksKeepThePreviousValues) {
  TJGdata jg;
  // Two blocks, so that the result cannot be confused with the fallback box of an empty or
  // single-entity drawing.
  jg.AppendEnt(kKindBlock, jg.EntBlk, jg.EntBlkN);
  jg.AppendEnt(kKindBlock, jg.EntBlk, jg.EntBlkN);
  TExtents e{1, 2, 3, 4};
  GetMinMaxZahyo(jg, e);
  Expect(e, 1, 2, 3, 4);
}

}  // namespace
}  // namespace vesk
