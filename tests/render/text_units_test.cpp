#include "render/text_units.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vesk {
namespace {

TEST(TextUnitsTest, WidthUnitsAndRunLength) {
  struct Case {
    std::u16string text;
    int units, butLast;
    double run;  // W 2, D 0.5
  };
  const std::vector<Case> cases = {
      {u"", 0, 0, 0},
      {u"A", 1, 0, 1},
      {u"あ", 2, 0, 2},
      {u"Aあ", 3, 1, 1 + 0.25 + 2},
      {u"あｱ", 3, 2, 2 + 0.5 + 1},
      {u"\U00020BB7A", 3, 2, 2 + 0.5 + 1},   // a surrogate pair is one full-width character
      {u"A\U00020BB7", 3, 3, 1 + 0.25 + 2},  // a final pair starts before the last unit
      {std::u16string(u"\xD842") + u"A", 3, 2, 2 + 0.5 + 1},  // lone high surrogate
      {u"\tAB", 4, 1, 2 + 0.5 + 1 + 0.25 + 1},  // control characters: 0 before the last
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CountWidthUnits(c.text), c.units) << c.text.size();
    EXPECT_EQ(CountWidthUnitsButLast(c.text), c.butLast) << c.text.size();
    EXPECT_DOUBLE_EQ(GetTextRunLength(c.text, 2, 0.5), c.run) << c.text.size();
  }
}

}  // namespace
}  // namespace vesk
