#include "win32/gdi_paint_surface.h"

#include <algorithm>
#include <cstring>
#include <new>

namespace vesk {

namespace {

// The pixel of a block of n that covers pixel `offset` of its stretched copy of m pixels: the
// one under that pixel's centre.
int Nearest(int offset, int n, int m) {
  return static_cast<int>(
      std::min<long long>(n - 1, (2 * (long long)offset + 1) * n / (2 * (long long)m)));
}

}  // namespace

GdiPaintSurface::GdiPaintSurface(int width, int height) {
  if (!Resize(width, height)) throw std::bad_alloc();
}

bool GdiPaintSurface::Resize(int width, int height) {
  width = std::max(width, 0);
  height = std::max(height, 0);
  try {
    auto canvas = std::make_unique<GdiCanvas>(width, height);
    canvas_.reset();
    canvas_ = std::move(canvas);
  } catch (const std::bad_alloc&) {
    return false;
  }
  width_ = width;
  height_ = height;
  return true;
}

std::unique_ptr<PaintBitmap> GdiPaintSurface::Copy(int w, int h) {
  if (w <= 0 || h <= 0) return nullptr;
  std::vector<std::uint32_t> pixels;
  try {
    pixels.assign(std::size_t(w) * h, 0);
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
  const std::uint32_t* bits = canvas_->Bits();
  const int cw = std::min(w, width_);
  for (int y = 0; y < std::min(h, height_); ++y)
    std::memcpy(pixels.data() + std::size_t(y) * w, bits + std::size_t(y) * width_, cw * 4u);
  return std::make_unique<GdiBitmap>(w, h, std::move(pixels));
}

void GdiPaintSurface::Blit(const PaintBitmap& bitmap, int x, int y) {
  const auto& b = static_cast<const GdiBitmap&>(bitmap);
  const int left = std::max(x, 0);
  const int right = std::min(x + b.Width(), width_);
  if (left >= right) return;
  std::uint32_t* bits = canvas_->Bits();
  for (int row = std::max(y, 0); row < std::min(y + b.Height(), height_); ++row)
    std::memcpy(bits + std::size_t(row) * width_ + left, b.Row(row - y) + (left - x),
                std::size_t(right - left) * 4);
}

void GdiPaintSurface::BlitScaled(const PaintBitmap& bitmap, const PixelRect& src,
                                 const PixelRect& dst) {
  const auto& b = static_cast<const GdiBitmap&>(bitmap);
  if (src.w <= 0 || src.h <= 0 || dst.w <= 0 || dst.h <= 0 || src.x < 0 || src.y < 0 ||
      src.x + src.w > b.Width() || src.y + src.h > b.Height())
    return;
  const int left = std::max(dst.x, 0);
  const int right = std::min(dst.x + dst.w, width_);
  const int top = std::max(dst.y, 0);
  const int bottom = std::min(dst.y + dst.h, height_);
  if (left >= right || top >= bottom) return;
  std::vector<int> columns(std::size_t(right - left));
  for (int i = left; i < right; ++i)
    columns[i - left] = src.x + Nearest(i - dst.x, src.w, dst.w);
  std::uint32_t* bits = canvas_->Bits();
  for (int row = top; row < bottom; ++row) {
    const std::uint32_t* from = b.Row(src.y + Nearest(row - dst.y, src.h, dst.h));
    std::uint32_t* to = bits + std::size_t(row) * width_ + left;
    for (std::size_t i = 0; i < columns.size(); ++i)
      to[i] = from[columns[i]];
  }
}

void GdiPaintSurface::Show(HDC target, int x, int y, int w, int h) const {
  GdiFlush();
  BitBlt(target, x, y, std::min(w, width_), std::min(h, height_), canvas_->Dc(), 0, 0, SRCCOPY);
}

}  // namespace vesk
