/*
 * Checks the colour table of TgraAttribute: the step from a colour number to a slot, and the
 * colour, width and radius read through that slot. Numbers without a slot must give fallback
 * values instead of reading outside the table, and EntityWidth builds on the same lookup.
 */
#include "attributes/gra_attribute.h"

#include <gtest/gtest.h>

namespace vesk {
namespace {

struct SlotCase {
  int colour_number;
  int slot;
  int color;
  double width;
  double ten_r;
};

TEST(GraAttribute, LooksUpSlotsByColourNumber) {
  // Two runs of numbers have slots: 1 to 9 map to 0 to 8, and 101 to 356 map to 9 to 264, so 110
  // gives 110 - 92 = 18. The rows sit on both sides of each run's ends, where an off-by-one would
  // show.
  const SlotCase cases[] = {
      {1, 0, 0xC0C000, 0.1, 0.2},
      {2, 1, 0x000000, 0.15, 0.3},
      {4, 3, 0x00C0C0, 0.25, 0.5},
      {8, 7, 0x8000FF, 0.5, 0.5},
      {9, 8, 0xFF80FF, 0.01, 0.2},
      {101, 9, 0x000000, 0.18, 0.2},
      {102, 10, 0x0000FF, 0.18, 0.2},
      {110, 18, 0x4080C0, 0.18, 0.2},
      {116, 24, 0x808080, 0.18, 0.2},
      {117, 25, 0x000000, 0.18, 0.2},
      {356, 264, 0x000000, 0.18, 0.2},
      // No slot: the back colour (white), width 0, radius 0.1.
      {0, -1, 0xFFFFFF, 0.0, 0.1},
      {10, -1, 0xFFFFFF, 0.0, 0.1},
      {100, -1, 0xFFFFFF, 0.0, 0.1},
      {357, -1, 0xFFFFFF, 0.0, 0.1},
      {-1, -1, 0xFFFFFF, 0.0, 0.1},
  };
  const TgraAttribute att;
  for (const SlotCase& c : cases) {
    SCOPED_TRACE(c.colour_number);
    EXPECT_EQ(TgraAttribute::GetColIndex(c.colour_number), c.slot);
    EXPECT_EQ(att.GetAttrColcol(c.colour_number), c.color);
    EXPECT_EQ(att.GetAttrColwid(c.colour_number), c.width);
    EXPECT_EQ(att.GetAttrColten(c.colour_number), c.ten_r);
  }
}

TEST(GraAttribute, StartsWithWhiteBackgroundAndFullTable) {
  TgraAttribute att;
  EXPECT_EQ(att.GetBackColor(), 0xFFFFFF);
  EXPECT_EQ(att.GetBackColorNo(), 0);
  EXPECT_EQ(att.ForeColor, 0x000000);
  // 9 slots for the first run and 256 for the second make 265.
  ASSERT_EQ(att.jwvColN, 265);
  ASSERT_EQ(att.jwvCol.size(), 265u);

  // The main window's start-up sequence gives the same table.
  const TgraAttribute fresh;
  att.SetBackColor(0);
  att.SetDefaultColor();
  att.SetDefaultWidth();
  att.SetDefaultTenR();
  // The range takes in both runs, the gap between them and numbers beyond either end.
  for (int n = -2; n <= 360; ++n) {
    EXPECT_EQ(att.GetAttrColcol(n), fresh.GetAttrColcol(n)) << n;
    EXPECT_EQ(att.GetAttrColwid(n), fresh.GetAttrColwid(n)) << n;
  }
}

TEST(GraAttribute, EntityWidthUsesOwnWidthElseColourDefault) {
  const TgraAttribute att;
  // An entity's own width is in hundredths, so 35 gives 0.35 and overrides the colour's default,
  // even the 0.01 of colour 9.
  EXPECT_DOUBLE_EQ(att.EntityWidth(3, 35), 0.35);
  EXPECT_DOUBLE_EQ(att.EntityWidth(9, 35), 0.35);
  // An own width of 0 means none is set: colour 3 supplies its 0.2, and colour 0, having no slot,
  // gives 0.
  EXPECT_DOUBLE_EQ(att.EntityWidth(3, 0), 0.2);
  EXPECT_DOUBLE_EQ(att.EntityWidth(0, 0), 0.0);
}

}  // namespace
}  // namespace vesk
