// Block insertions drawn by their definitions: the placement of each entity kind, nesting,
// cycles and runaway nesting, and the texts of blocks as the search sees them.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

#include "jww/jww_file.h"
#include "support/drawing_builder.h"
#include "support/jww_read.h"

namespace vesk {
namespace {

using test::DrawingBuilder;
using test::Read;
using test::ReadBytes;

constexpr double kScale = 200;  // layer group 0 of the borrowed header
constexpr double kPi = std::numbers::pi;

// A drawing with one insertion of definition 1 (given by `contents`) placed by `place`.
Read Inserted(const std::function<void(DrawingBuilder&)>& place,
              const std::function<void(DrawingBuilder&)>& contents) {
  DrawingBuilder d;
  place(d);
  return ReadBytes(d.File(d.Definitions({{1, "B", contents}})));
}

// Insertion point, scale and rotation: a unit line along x from (1, 0), a text at (1, 0) and a
// circle around the origin, in the drawing's coordinates (paper millimetres times the scale).
TEST(JwwBlocks, InsertionPlacesEveryKindByPointScaleAndRotation) {
  struct Case {
    const char* what;
    double x, y, sx, sy, rotation;
    double lineX1, lineY1, lineX2, lineY2;  // in paper millimetres
    double ellipseMinorRatio;               // 1: still a circle
  };
  const Case cases[] = {
      {"moved", 10, 20, 1, 1, 0, 11, 20, 12, 20, 1},
      {"scaled", 0, 0, 2, 2, 0, 2, 0, 4, 0, 1},
      {"turned", 0, 0, 1, 1, kPi / 2, 0, 1, 0, 2, 1},
      {"stretched", 5, 0, 3, 1, 0, 8, 0, 11, 0, 1.0 / 3},
      {"mirrored", 0, 0, -1, 1, 0, -1, 0, -2, 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Read r =
        Inserted([&](DrawingBuilder& d) { d.Block({}, c.x, c.y, 1, c.sx, c.sy, c.rotation); },
                 [](DrawingBuilder& d) {
                   d.Line({}, 1, 0, 2, 0);
                   d.Text({}, 1, 0, 3, 0, 0, 2, "^@BMa.bmp,10");
                   d.Arc({}, 0, 0, 1, 0, 2 * kPi, 0, 1, true);
                 });
    ASSERT_TRUE(r.ok) << r.error.what;
    ASSERT_EQ(r.jg.EntLineN, 1);
    const TJwwEntLine& line = r.jg.EntLine[0];
    EXPECT_NEAR(line.x1, c.lineX1 * kScale, 1e-9);
    EXPECT_NEAR(line.y1, c.lineY1 * kScale, 1e-9);
    EXPECT_NEAR(line.x2, c.lineX2 * kScale, 1e-9);
    EXPECT_NEAR(line.y2, c.lineY2 * kScale, 1e-9);
    ASSERT_EQ(r.jg.EntTextN, 1);
    EXPECT_NEAR(r.jg.EntText[0].x1, line.x1, 1e-9);
    EXPECT_NEAR(r.jg.EntText[0].y1, line.y1, 1e-9);
    // The text runs along the line, twice its length, and its size follows the block's scale.
    EXPECT_NEAR(r.jg.EntText[0].x2, 2 * (line.x2 - line.x1), 1e-9);
    EXPECT_NEAR(r.jg.EntText[0].mw, 2 * std::fabs(c.sx), 1e-12);
    EXPECT_NEAR(r.jg.EntText[0].mh, 2 * std::fabs(c.sy), 1e-12);
    const double cx = c.x * kScale, cy = c.y * kScale;
    if (c.ellipseMinorRatio == 1 && c.sx > 0) {
      ASSERT_EQ(r.jg.EntCircN, 1);
      EXPECT_NEAR(r.jg.EntCirc[0].cx, cx, 1e-9);
      EXPECT_NEAR(r.jg.EntCirc[0].cr, std::fabs(c.sx) * kScale, 1e-9);
    } else {
      // A stretched or mirrored circle is a closed ellipse whose axes are the scaled ones.
      ASSERT_EQ(r.jg.EntArcN, 1);
      const TJwwEntArc& a = r.jg.EntArc[0];
      EXPECT_NEAR(a.cx, cx, 1e-9);
      EXPECT_NEAR(a.cy, cy, 1e-9);
      EXPECT_NEAR(a.cr, std::max(std::fabs(c.sx), std::fabs(c.sy)) * kScale, 1e-9);
      EXPECT_NEAR(a.he, c.ellipseMinorRatio, 1e-12);
      EXPECT_NEAR(a.ea - a.sa, 360, 1e-9);
    }
  }
}

// An arc keeps its end points under any placement: the ends of a quarter arc land where the
// placement puts the ends of the stored arc.
TEST(JwwBlocks, ArcEndsFollowTheirPlacement) {
  struct Case {
    double sx, sy, rotation;
  };
  for (const Case& c : {Case{2, 1, 0.3}, Case{-1, 2, 0}, Case{1, -3, 1}, Case{0.5, 0.5, 2}}) {
    const Read r =
        Inserted([&](DrawingBuilder& d) { d.Block({}, 0, 0, 1, c.sx, c.sy, c.rotation); },
                 [](DrawingBuilder& d) {
                   // From 30 to 120 degrees of an ellipse tilted by 20 degrees.
                   d.Arc({}, 1, 2, 4, kPi / 6, kPi / 2, kPi / 9, 0.5, false);
                 });
    ASSERT_TRUE(r.ok) << r.error.what;
    ASSERT_EQ(r.jg.EntArcN, 1);
    const TJwwEntArc& a = r.jg.EntArc[0];
    const auto stored = [](double t) {
      const double x = 4 * std::cos(t), y = 2 * std::sin(t);
      const double k = std::cos(kPi / 9), s = std::sin(kPi / 9);
      return std::pair{1 + k * x - s * y, 2 + s * x + k * y};
    };
    const auto placed = [&](std::pair<double, double> p) {
      const double x = p.first * c.sx, y = p.second * c.sy;
      const double k = std::cos(c.rotation), s = std::sin(c.rotation);
      return std::pair{kScale * (k * x - s * y), kScale * (s * x + k * y)};
    };
    const auto onRecord = [&](double degrees) {
      const double t = degrees * kPi / 180, tilt = a.ka * kPi / 180;
      const double x = a.cr * std::cos(t), y = a.cr * a.he * std::sin(t);
      return std::pair{a.cx + std::cos(tilt) * x - std::sin(tilt) * y,
                       a.cy + std::sin(tilt) * x + std::cos(tilt) * y};
    };
    // The ends in either order: a mirror turns the arc's direction.
    const auto p0 = placed(stored(kPi / 6)), p1 = placed(stored(kPi / 6 + kPi / 2));
    const auto s = onRecord(a.sa), e = onRecord(a.ea);
    const bool same = std::hypot(s.first - p0.first, s.second - p0.second) < 1e-6;
    const auto& wantStart = same ? p0 : p1;
    const auto& wantEnd = same ? p1 : p0;
    EXPECT_NEAR(s.first, wantStart.first, 1e-6) << c.sx << " " << c.sy;
    EXPECT_NEAR(s.second, wantStart.second, 1e-6);
    EXPECT_NEAR(e.first, wantEnd.first, 1e-6);
    EXPECT_NEAR(e.second, wantEnd.second, 1e-6);
  }
}

// Definitions that insert each other: numbers 1 to n, definition k holding a line and an
// insertion of k + 1 moved by one millimetre.
std::vector<DrawingBuilder::Definition> Chain(int n, int lastInserts) {
  std::vector<DrawingBuilder::Definition> defs;
  for (int k = 1; k <= n; ++k) {
    const std::uint32_t next = k < n ? k + 1 : lastInserts;
    defs.push_back(
        {static_cast<std::uint32_t>(k), "B" + std::to_string(k), [next](DrawingBuilder& d) {
           d.Line({}, 0, 0, 0, 1);
           if (next != 0) d.Block({}, 1, 0, next);
         }});
  }
  return defs;
}

TEST(JwwBlocks, NestingCyclesAndDepth) {
  struct Case {
    const char* what;
    int chain;        // definitions in the chain
    int lastInserts;  // what the last one inserts: 0 nothing, else a definition number
    int lines;        // lines drawn
    const char* warning;
  };
  const Case cases[] = {
      {"nested three deep", 3, 0, 3, nullptr},
      {"a block holding itself", 1, 1, 1, "block \"B1\" contains itself"},
      {"a cycle of three", 3, 1, 3, "block \"B1\" contains itself"},
      {"32 levels", 32, 0, 32, nullptr},
      {"33 levels", 33, 0, 32, "block \"B33\" is nested deeper than 32 levels"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    DrawingBuilder d;
    d.Block({}, 0, 0, 1);
    d.Line({}, 5, 5, 6, 6);
    const Read r = ReadBytes(d.File(d.Definitions(Chain(c.chain, c.lastInserts))));
    ASSERT_TRUE(r.ok) << r.error.what;
    ASSERT_EQ(r.jg.EntLineN, 1 + c.lines);
    // The entity list's own entities first, then the block contents, each moved by its level.
    EXPECT_EQ(r.contents.firstBlockEntity, 2);
    for (int k = 0; k < c.lines; ++k)
      EXPECT_EQ(r.jg.EntLine[1 + k].x1, k * kScale);
    if (c.warning) {
      ASSERT_EQ(r.contents.warnings.size(), 1u);
      EXPECT_EQ(r.contents.warnings[0].rfind(c.warning, 0), 0u) << r.contents.warnings[0];
    } else {
      EXPECT_TRUE(r.contents.warnings.empty());
    }
  }
}

// Definitions 1 to 6, each inserting the next one 16 times; the last one holds what `last` draws
// too. One insertion of the first in the entity list.
std::string Runaway(const std::function<void(DrawingBuilder&)>& last) {
  std::vector<DrawingBuilder::Definition> defs;
  for (std::uint32_t k = 1; k <= 6; ++k) {
    defs.push_back({k, "F" + std::to_string(k), [k, &last](DrawingBuilder& d) {
                      for (int i = 0; i < 16; ++i)
                        d.Block({}, i, 0, k + 1);
                      if (k == 6) last(d);
                    }});
  }
  DrawingBuilder d;
  d.Block({}, 0, 0, 1);
  return d.File(d.Definitions(defs));
}

// Every level inserting the next one 16 times would ask for 16^6 placements from a few hundred
// bytes: the expansion stops at its limit and says so.
TEST(JwwBlocks, RunawayExpansionStops) {
  const Read r = ReadBytes(Runaway([](DrawingBuilder& d) { d.Line({}, 0, 0, 1, 1); }));
  ASSERT_TRUE(r.ok) << r.error.what;
  ASSERT_EQ(r.contents.warnings.size(), 1u);
  EXPECT_NE(r.contents.warnings[0].find("more than"), std::string::npos);
  EXPECT_GT(r.jg.EntLineN, 0);
  EXPECT_LE(static_cast<std::size_t>(r.jg.EntLineN), std::size_t{1} << 20);
}

// Read for the image references only, the texts left out still count towards the limit: it
// stops at the same reference.
TEST(JwwBlocks, RunawayExpansionStopsAtTheSameReference) {
  const std::string bytes = Runaway([](DrawingBuilder& d) {
    for (int i = 0; i < 3; ++i)
      d.Text({}, 0, 0, 1, 0, 0, 2, "a note");
    d.Text({}, 0, 0, 1, 0, 0, 2, "^@BMp.bmp");
  });
  const Read all = ReadBytes(bytes);
  const Read references = ReadBytes(bytes, JwwPlacing::kImageReferences);
  ASSERT_TRUE(all.ok && references.ok);
  int placed = 0;
  for (int k = 0; k < all.jg.EntTextN; ++k)
    placed += all.jg.EntText[k].st == u"^@BMp.bmp";
  EXPECT_LT(placed, 1 << 20);  // cut short
  EXPECT_EQ(references.jg.EntTextN, placed);
  EXPECT_EQ(references.contents.warnings, all.contents.warnings);
}

// Texts inside blocks are known by their definition, also on hidden layers; names lose the SXF
// attributes that the file appends.
TEST(JwwBlocks, TextsKnowTheirBlock) {
  DrawingBuilder d;
  d.SetLayerState(0, 4, 0);
  d.Text({}, 0, 0, 1, 0, 0, 2, "^@BMtop.bmp");
  d.Block({}, 3, 0, 7);
  d.Block({.layer = 4}, 9, 0, 7);
  const Read r = ReadBytes(d.File(d.Definitions(
      {{7, "OUTER@@SfigorgFlag@@4",
        [](DrawingBuilder& b) {
          b.Text({}, 0, 0, 1, 0, 0, 2, "^@BMouter.bmp");
          b.Block({}, 1, 0, 8);
        }},
       {8, "INNER", [](DrawingBuilder& b) { b.Text({}, 0, 0, 1, 0, 0, 2, "^@BMinner.bmp"); }}})));
  ASSERT_TRUE(r.ok) << r.error.what;
  ASSERT_EQ(r.jg.EntBlkN, 1);
  EXPECT_EQ(r.jg.EntBlk[0].nam, u"OUTER");
  ASSERT_EQ(r.jg.EntTextN, 3);
  EXPECT_EQ(r.contents.BlockOfText(0), u"");
  EXPECT_EQ(r.contents.BlockOfText(1), u"OUTER");
  EXPECT_EQ(r.contents.BlockOfText(2), u"INNER");
  EXPECT_EQ(r.jg.EntText[2].x1, 4 * kScale);
  // The hidden insertion's texts: not drawn, but kept with their block and placed position.
  ASSERT_EQ(r.contents.hiddenTexts.size(), 2u);
  EXPECT_EQ(r.contents.hiddenTexts[1].st, u"^@BMinner.bmp");
  EXPECT_EQ(r.contents.hiddenTexts[1].x1, 10 * kScale);
  EXPECT_EQ(r.contents.hiddenTextBlocks, (std::vector<std::u16string>{u"OUTER", u"INNER"}));
}

// imgtest-block.jww is imgtest-refs.jww after Jw_cad made one of its pictures into the block
// BLKIMG: the picture inside the block lands where it lay before.
TEST(JwwBlocks, SharedDrawingPlacesThePictureOfItsBlock) {
  const Read block = ReadBytes(test::ReadFixture("imgtest-block.jww"));
  const Read refs = ReadBytes(test::ReadFixture("imgtest-refs.jww"));
  ASSERT_TRUE(block.ok) << block.error.what;
  ASSERT_TRUE(refs.ok) << refs.error.what;
  const std::u16string picture = u"^@BMC:\\work\\img\\pic_abs.bmp,100,75";
  const auto find = [&](const Read& r) {
    for (int k = 0; k < r.jg.EntTextN; ++k) {
      if (r.jg.EntText[k].st == picture) return k;
    }
    return -1;
  };
  const int inBlock = find(block), before = find(refs);
  ASSERT_GE(inBlock, 0);
  ASSERT_GE(before, 0);
  EXPECT_NEAR(block.jg.EntText[inBlock].x1, refs.jg.EntText[before].x1, 1e-6);
  EXPECT_NEAR(block.jg.EntText[inBlock].y1, refs.jg.EntText[before].y1, 1e-6);
  EXPECT_EQ(block.contents.BlockOfText(inBlock), u"BLKIMG");
  EXPECT_EQ(block.jg.EntBlk[0].nam, u"BLKIMG");
  EXPECT_TRUE(block.contents.warnings.empty());
}

}  // namespace
}  // namespace vesk
