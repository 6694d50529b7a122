#include "graphics/raster.h"

#include <algorithm>
#include <cstring>
#include <new>

namespace vesk {

namespace {

// The largest raster made: 2^28 pixels (1 GB), far beyond any screen.
constexpr std::int64_t kMaxRasterPixels = std::int64_t{1} << 28;

std::uint32_t* Row(const PixelBlock& b, int y) {
  return b.bits + y * b.stride;
}

// The pixel of a block of n that covers pixel `offset` of its stretched copy of m pixels: the
// one under that pixel's centre.
int Nearest(std::int64_t offset, int n, int m) {
  return static_cast<int>(
      std::min<std::int64_t>(n - 1, (2 * offset + 1) * n / (2 * std::int64_t{m})));
}

// The part of the w x h block at (x, y) that lies on `b`.
PixelRect Clip(const PixelBlock& b, int x, int y, int w, int h) {
  const std::int64_t left = std::max<std::int64_t>(x, 0);
  const std::int64_t top = std::max<std::int64_t>(y, 0);
  const std::int64_t right = std::min<std::int64_t>(std::int64_t{x} + w, b.width);
  const std::int64_t bottom = std::min<std::int64_t>(std::int64_t{y} + h, b.height);
  if (right <= left || bottom <= top) return {};
  return {static_cast<int>(left), static_cast<int>(top), static_cast<int>(right - left),
          static_cast<int>(bottom - top)};
}

}  // namespace

Raster::Raster(int width, int height)
    : width_(width),
      height_(height),
      pixels_(static_cast<std::size_t>(width) * static_cast<std::size_t>(height)) {}

std::unique_ptr<Raster> Raster::CopyOf(const PixelBlock& from, int width, int height) {
  if (width < 0 || height < 0 || std::int64_t{width} * height > kMaxRasterPixels) return nullptr;
  std::unique_ptr<Raster> copy;
  try {
    copy.reset(new Raster(width, height));
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
  BlitPixels(copy->Block(), from, 0, 0);
  return copy;
}

PixelBlock Raster::Block() const {
  return {pixels_.data(), width_, width_, height_};
}

void BlitPixels(const PixelBlock& to, const PixelBlock& from, int x, int y) {
  if (to.bits == nullptr || from.bits == nullptr) return;
  const PixelRect t = Clip(to, x, y, from.width, from.height);
  const std::size_t rowBytes = static_cast<std::size_t>(t.w) * sizeof(std::uint32_t);
  for (int row = t.y; row < t.y + t.h; ++row)
    std::memcpy(Row(to, row) + t.x, Row(from, row - y) + (t.x - x), rowBytes);
}

void StretchPixels(const PixelBlock& to, const PixelBlock& from, const PixelRect& src,
                   const PixelRect& dst) {
  if (to.bits == nullptr || from.bits == nullptr || src.w <= 0 || src.h <= 0 || src.x < 0 ||
      src.y < 0 || src.x > from.width - src.w || src.y > from.height - src.h || dst.w <= 0 ||
      dst.h <= 0) {
    return;
  }
  const PixelRect t = Clip(to, dst.x, dst.y, dst.w, dst.h);
  if (t.w == 0) return;
  std::vector<int> columns(static_cast<std::size_t>(t.w));
  for (int i = 0; i < t.w; ++i)
    columns[i] = src.x + Nearest(std::int64_t{t.x} + i - dst.x, src.w, dst.w);
  const std::size_t rowBytes = static_cast<std::size_t>(t.w) * sizeof(std::uint32_t);
  int previous = -1;
  for (int row = t.y; row < t.y + t.h; ++row) {
    std::uint32_t* const target = Row(to, row) + t.x;
    const int source = src.y + Nearest(std::int64_t{row} - dst.y, src.h, dst.h);
    // Rows stretched from the same row are copies of the first.
    if (source == previous) {
      std::memcpy(target, Row(to, row - 1) + t.x, rowBytes);
      continue;
    }
    const std::uint32_t* const pixels = Row(from, source);
    for (std::size_t i = 0; i < columns.size(); ++i)
      target[i] = pixels[columns[i]];
    previous = source;
  }
}

}  // namespace vesk
