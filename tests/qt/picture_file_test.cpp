#include "graphics/picture_file.h"

#include <gtest/gtest.h>

#include <QImage>
#include <cstdint>
#include <vector>

namespace vesk {
namespace {

// White with a diagonal, a block of noise and runs longer than one match can cover: the shapes
// that exercise literals, short and long matches and far distances.
std::vector<Color> Drawing(int width, int height) {
  std::vector<Color> pixels(std::size_t(width) * height, 0xFFFFFF);
  std::uint32_t seed = 12345;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      Color& p = pixels[std::size_t(y) * width + x];
      if (x == y) p = 0x0000FF;
      if (x < width / 3 && y < height / 3) {
        seed = seed * 1103515245u + 12345u;
        p = static_cast<Color>((seed >> 8) & 0xFFFFFF);
      }
      if (y == height - 1 && x % 7 == 0) p = 0x123456;
    }
  }
  return pixels;
}

TEST(PictureFile, QtReadsBackEveryPixel) {
  const struct { int width, height; } sizes[] = {{1, 1}, {3, 2}, {5, 7}, {301, 203}, {1000, 3}};
  for (const auto& size : sizes) {
    for (const char* format : {"PNG", "BMP"}) {
      SCOPED_TRACE(testing::Message() << format << " " << size.width << "x" << size.height);
      const std::vector<Color> pixels = Drawing(size.width, size.height);
      const std::string bytes = format == std::string("PNG")
                                    ? EncodePng(size.width, size.height, pixels)
                                    : EncodeBmp(size.width, size.height, pixels);
      QImage image;
      ASSERT_TRUE(image.loadFromData(reinterpret_cast<const uchar*>(bytes.data()),
                                     static_cast<int>(bytes.size()), format));
      ASSERT_EQ(image.width(), size.width);
      ASSERT_EQ(image.height(), size.height);
      int wrong = 0;
      for (int y = 0; y < size.height; ++y) {
        for (int x = 0; x < size.width; ++x) {
          const QRgb p = image.pixel(x, y);
          const Color c = qRed(p) | (qGreen(p) << 8) | (qBlue(p) << 16);
          wrong += c != pixels[std::size_t(y) * size.width + x];
        }
      }
      EXPECT_EQ(wrong, 0);
    }
  }
}

// Rows of 2,401 bytes in all: a hundredth of that means the runs became matches.
TEST(PictureFile, PngShrinksAnEmptyDrawing) {
  const std::vector<Color> white(800 * 600, 0xFFFFFF);
  EXPECT_LT(EncodePng(800, 600, white).size(), 2401u * 600 / 100);
}

}  // namespace
}  // namespace vesk
