#include "graphics/raster.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vesk {
namespace {

// A block of w x h pixels, all 0.
struct Pixels {
  Pixels(int w, int h) : w(w), h(h), bits(static_cast<std::size_t>(w * h)) {}
  PixelBlock Block() { return {bits.data(), w, w, h}; }
  // The pixels as rows of letters: 1 is 'A', 2 'B'..., 0 '.'.
  std::string Letters() const {
    std::string s;
    for (int y = 0; y < h; ++y) {
      for (int x = 0; x < w; ++x)
        s += bits[y * w + x] == 0 ? '.' : static_cast<char>('A' + bits[y * w + x] - 1);
      s += '/';
    }
    return s;
  }
  int w;
  int h;
  std::vector<std::uint32_t> bits;
};

// The 3 x 2 source: A B C over D E F.
Pixels Source() {
  Pixels p(3, 2);
  for (std::uint32_t i = 0; i < 6; ++i)
    p.bits[i] = i + 1;
  return p;
}

// A stretched block takes for each pixel the one under its centre; what leaves the target is cut
// off, and a block that does not lie in the source draws nothing.
TEST(Raster, StretchTakesThePixelUnderEachCentre) {
  const struct {
    int w, h;
    PixelRect src, dst;
    std::string expected;
  } cases[] = {
      {8, 4, {0, 0, 3, 2}, {1, 1, 6, 2}, "......../.AABBCC./.DDEEFF./......../"},
      {3, 3, {0, 0, 2, 2}, {0, 0, 3, 3}, "ABB/DEE/DEE/"},
      {3, 1, {0, 0, 3, 2}, {0, 0, 2, 1}, "DF./"},
      {4, 3, {0, 0, 3, 2}, {-2, -1, 6, 4}, "BBCC/EEFF/EEFF/"},
      {3, 2, {1, 0, 3, 2}, {0, 0, 3, 2}, ".../.../"},
      {3, 2, {0, 0, 0, 2}, {0, 0, 3, 2}, ".../.../"},
      {3, 2, {0, 0, 3, 2}, {-2000000000, 0, 2000000002, 2}, "CC./FF./"},
  };
  for (const auto& c : cases) {
    Pixels source = Source();
    Pixels target(c.w, c.h);
    StretchPixels(target.Block(), source.Block(), c.src, c.dst);
    EXPECT_EQ(target.Letters(), c.expected) << c.expected;
  }
}

TEST(Raster, CopiesAndBlitsKeepPixelsAndCutWhatLeavesTheTarget) {
  Pixels source = Source();
  const auto copy = Raster::CopyOf(source.Block(), 4, 1);  // wider than the source: 0 beyond
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->Width(), 4);
  const struct {
    int x, y;
    std::string expected;
  } cases[] = {
      {0, 0, "ABC./"}, {2, 0, "..AB/"},           {-2, 0, "C.../"},
      {0, 1, "..../"}, {-2000000000, 0, "..../"},
  };
  for (const auto& c : cases) {
    Pixels target(4, 1);
    BlitPixels(target.Block(), copy->Block(), c.x, c.y);
    EXPECT_EQ(target.Letters(), c.expected) << c.x << "," << c.y;
  }
  EXPECT_EQ(Raster::CopyOf(source.Block(), 1 << 20, 1 << 20), nullptr);  // beyond any screen
  EXPECT_EQ(Raster::CopyOf(source.Block(), -1, 2), nullptr);
}

}  // namespace
}  // namespace vesk
