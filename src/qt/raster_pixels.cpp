#include "qt/raster_pixels.h"

#include <cstdlib>
#include <utility>

namespace vesk {

namespace {

// a / b in 16.16 fixed point, truncated towards zero as the painter's stroker divides.
int FixedDivide(int a, int b) {
  return static_cast<int>(static_cast<long long>(a) * (1 << 16) / b);
}

// Clips the line to low <= a <= high along one axis, in floating point, moving the ends along the
// line (b is the other axis). True when nothing is left.
bool ClipAxis(double& a1, double& b1, double& a2, double& b2, double low, double high) {
  if (a1 < low) {
    if (a2 <= low) return true;
    b1 += (b2 - b1) / (a2 - a1) * (low - a1);
    a1 = low;
  } else if (a1 > high) {
    if (a2 >= high) return true;
    b1 += (b2 - b1) / (a2 - a1) * (high - a1);
    a1 = high;
  }
  if (a2 < low) {
    b2 += (b2 - b1) / (a2 - a1) * (low - a2);
    a2 = low;
  } else if (a2 > high) {
    b2 += (b2 - b1) / (a2 - a1) * (high - a2);
    a2 = high;
  }
  return false;
}

// Clips the line as the painter does: to the image widened by one pixel on the top and left and
// two on the bottom and right, x first. True when nothing is left.
bool ClipLine(const RasterImage& image, double& x1, double& y1, double& x2, double& y2) {
  return ClipAxis(x1, y1, x2, y2, -1, image.width + 1) ||
         ClipAxis(y1, x1, y2, x2, -1, image.height + 1);
}

// Steps along the major axis from `from` up to `to` (excluded), in 26.6 ends, with the minor
// position in 16.16 sampled at the middle of each step when it grows and at its start when it
// falls. `plot(major, minor)` gets each pixel.
template <typename Plot>
void Walk(int majorFrom, int minorFrom, int majorTo, int minorTo, Plot plot) {
  if (majorFrom > majorTo) {
    std::swap(majorFrom, majorTo);
    std::swap(minorFrom, minorTo);
  }
  const int first = (majorFrom + 32) >> 6;
  const int end = (majorTo + 32) >> 6;
  if (first == end) return;
  const int inc = FixedDivide(minorTo - minorFrom, majorTo - majorFrom);
  const int round = inc > 0 ? 32 : 0;
  int minor = minorFrom * (1 << 10) + ((((first * 64) + round - majorFrom) * inc) >> 6);
  for (int major = first; major < end; ++major, minor += inc)
    plot(major, minor >> 16);
}

}  // namespace

void PaintThinLine(const RasterImage& image, QPoint from, QPoint to, QRgb colour) {
  double rx1 = from.x(), ry1 = from.y(), rx2 = to.x(), ry2 = to.y();
  if (ClipLine(image, rx1, ry1, rx2, ry2)) return;
  const int x1 = static_cast<int>(rx1 * 64), y1 = static_cast<int>(ry1 * 64);
  const int x2 = static_cast<int>(rx2 * 64), y2 = static_cast<int>(ry2 * 64);
  const auto width = static_cast<unsigned>(image.width);
  const auto height = static_cast<unsigned>(image.height);
  if (std::abs(x2 - x1) < std::abs(y2 - y1)) {
    Walk(y1, x1, y2, x2, [&](int y, int x) {
      if (static_cast<unsigned>(x) < width && static_cast<unsigned>(y) < height)
        image.bits[y * image.stride + x] = colour;
    });
  } else {
    Walk(x1, y1, x2, y2, [&](int x, int y) {
      if (static_cast<unsigned>(x) < width && static_cast<unsigned>(y) < height)
        image.bits[y * image.stride + x] = colour;
    });
  }
}

}  // namespace vesk
