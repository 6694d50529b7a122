#include "render/extents.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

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
  AddLine(jg, 0, 0, 500, 0, 3);
  TExtents e;
  GetMinMaxZahyo(jg, e);
  Expect(e, 0, 0, 10, 5);
  jg.Zusun = true;
  GetMinMaxZahyo(jg, e);
  Expect(e, 0, 0, 1000, 500);
}

TEST(Extents, BadScalesCountAsOne) {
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

  AddLine(jg, -1e9, 0, 1e9, 0);
  GetMinMaxZahyo(jg, e);
  Expect(e, -1e8, -5, 1e8, 10);
}

TEST(Extents, OnlyBlocksKeepThePreviousValues) {
  TJGdata jg;
  jg.AppendEnt(kKindBlock, jg.EntBlk, jg.EntBlkN);
  jg.AppendEnt(kKindBlock, jg.EntBlk, jg.EntBlkN);
  TExtents e{1, 2, 3, 4};
  GetMinMaxZahyo(jg, e);
  Expect(e, 1, 2, 3, 4);
}

}  // namespace
}  // namespace vesk
