/*
 * Checks the rings drawn around search hits and the point they are drawn at. GLDrawMarking4 draws
 * on the scene's recording canvas, and RingCentres turns the recorded lines back into ring centres
 * to compare. HitRingPoint is tested apart, without drawing. Both must divide stored coordinates
 * by the scale of the entity's layer group.
 */
#include "search/hit_markings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "support/fakes.h"
#include "support/scene.h"

namespace vesk {
namespace {

using test::CountingKeyboard;

TJwwEntText& AddText(TJGdata& jg, std::u16string st, double x, double y) {
  TJwwEntText& e = jg.AppendEnt(kKindText, jg.EntText, jg.EntTextN);
  e.st = std::move(st);
  e.x1 = x;
  e.y1 = y;
  return e;
}

// Centres of the rings drawn: the middle of the pixel box of each run of 72
// chords.
std::vector<PixelPoint> RingCentres(const std::vector<TraceOp>& ops) {
  // Both ends of each chord are gathered, so a ring is complete at 72 * 2 = 144 points. This
  // relies on rings being drawn one after another, never interleaved.
  std::vector<PixelPoint> centres;
  std::vector<PixelPoint> ends;
  for (const TraceOp& op : ops) {
    if (op.kind != TraceKind::Line) continue;
    ends.insert(ends.end(), op.points.begin(), op.points.end());
    if (ends.size() < 144) continue;
    const auto [minX, maxX] =
        std::minmax_element(ends.begin(), ends.end(), [](auto a, auto b) { return a.x < b.x; });
    const auto [minY, maxY] =
        std::minmax_element(ends.begin(), ends.end(), [](auto a, auto b) { return a.y < b.y; });
    // Callers must draw with a radius of 10 pixels, which is 5 world units at 2 pixels per unit.
    EXPECT_EQ(maxX->x - minX->x, 20) << "ring diameter";
    EXPECT_EQ(maxY->y - minY->y, 20) << "ring diameter";
    centres.push_back({(minX->x + maxX->x) / 2, (minY->y + maxY->y) / 2});
    ends.clear();
  }
  EXPECT_TRUE(ends.empty()) << "a ring of fewer than 72 chords";
  return centres;
}

TEST(HitMarkings, RedRingAroundTheDrawnBasePointOfEachKeywordText) {
  // World 0..50 at 2 pixels per unit; radius 10 / 2 units is 10 pixels.
  test::Scene s;
  TJGdata jg;
  jg.LGrpScale[2] = 100;
  // Stored at (2000, 1000) in a group of scale 100: drawn and ringed at (20, 10).
  AddText(jg, u"^@BMa.jpg,10", 2000, 1000).att = {0, 2, 0, 9, 9};
  // The keyword stands inside the text, not at its start, so no ring is expected at (30, 30).
  AddText(jg, u"x^@BMb.jpg,10", 30, 30);
  AddText(jg, u"^@BMc.jpg", 40, 25);  // no comma: ringed all the same
  // A dimension's own text starts with the keyword too, but is not ringed.
  TJwwEntDim& dim = jg.AppendEnt(kKindDim, jg.EntDim, jg.EntDimN);
  dim.txt.st = u"^@BMd.jpg,1";
  dim.txt.x1 = dim.txt.y1 = 25;
  // Set beforehand to show that drawing the rings leaves the canvas brush as it was.
  s.canvas.SetBrushStyle(BrushStyle::Cross);

  GLDrawMarking4(jg, u"^@BM", s.target, NoKeyboard(), 10 / s.view.DispScale);

  // Pixel y runs downwards over 50 * 2 = 100 pixels: (20, 10) becomes (40, 100 - 20) and (40, 25)
  // becomes (80, 100 - 50).
  EXPECT_EQ(RingCentres(s.canvas.Ops()), (std::vector<PixelPoint>{{40, 80}, {80, 50}}));
  for (const TraceOp& op : s.canvas.Ops()) {
    if (op.kind == TraceKind::Line) {
      EXPECT_EQ(op.pen.color, 0x0000FF);
      EXPECT_EQ(op.pen.width, 3);
      EXPECT_EQ(op.pen.style, PenStyle::Solid);
    }
    EXPECT_EQ(op.brush.style, BrushStyle::Cross);
  }
}

TEST(HitMarkings, NoKeywordNoRings) {
  test::Scene s;
  TJGdata jg;
  AddText(jg, u"^@BMa.jpg,10", 20, 10);
  AddText(jg, u"", 20, 10);
  // Every text starts with an empty keyword, so this case needs its own exit, or both texts would
  // be ringed.
  GLDrawMarking4(jg, u"", s.target, NoKeyboard(), 5);
  EXPECT_TRUE(s.canvas.Ops().empty());
}

TEST(HitMarkings, EscapeStopsBeforeTheFirstRingAndAtEveryTenthText) {
  // 15 keyword texts: poll 1 comes first, poll 2 after text 0, poll 3 after
  // text 10.
  struct Case {
    // Number of the poll at which Escape is first held; 0 means not at all, so all 15 rings
    // appear.
    int firstHeld;
    std::size_t rings;
  };
  for (const Case c : {Case{1, 0}, Case{2, 1}, Case{3, 11}, Case{0, 15}}) {
    SCOPED_TRACE(c.firstHeld);
    test::Scene s;
    TJGdata jg;
    for (int i = 0; i < 15; ++i)
      AddText(jg, u"^@BMa.jpg,10", 25, 25);
    // Made afresh for each case, since it counts polls from the start of the drawing.
    CountingKeyboard keyboard(c.firstHeld);
    GLDrawMarking4(jg, u"^@BM", s.target, keyboard, 5);
    EXPECT_EQ(RingCentres(s.canvas.Ops()).size(), c.rings);
  }
}

TEST(HitRingPoint, WhereTheRingOfTheHitsTextIsDrawn) {
  TJGdata jg;
  jg.LGrpScale[2] = 50;
  AddText(jg, u"^@BMa.jpg", 1000, 500).att.LGrp = 2;
  TJwwEntDim& d = jg.AppendEnt(kKindDim, jg.EntDim, jg.EntDimN);
  d.txt.att.LGrp = 2;
  d.txt.x1 = 100;
  d.txt.y1 = -50;
  // `itp` 0 selects the texts and 1 the dimensions, with `idx` the place in that list. At scale 50
  // the text's 1000 becomes 20 and the dimension's -50 becomes -1. Only one of each exists, so
  // indices 1 and -1 are out of range.
  struct Case {
    TSearchStr hit;
    double x, y;
  } const cases[] = {
      {{0, 0, 1000, 500, u""}, 20, 10},
      {{1, 0, 100, -50, u""}, 2, -1},
      // A hit that names no entity keeps its stored point.
      {{0, 1, 7, 8, u""}, 7, 8},
      {{1, -1, 7, 8, u""}, 7, 8},
  };
  for (const Case& c : cases) {
    const TGraph_Point p = HitRingPoint(jg, c.hit);
    EXPECT_EQ(p.x, c.x) << c.hit.itp << " " << c.hit.idx;
    EXPECT_EQ(p.y, c.y) << c.hit.itp << " " << c.hit.idx;
  }
  // With this flag set the group scale is not applied: x stays 1000 instead of 20.
  jg.Zusun = true;
  EXPECT_EQ(HitRingPoint(jg, cases[0].hit).x, 1000);
}

}  // namespace
}  // namespace vesk
