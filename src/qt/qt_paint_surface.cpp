#include "qt/qt_paint_surface.h"

#include <algorithm>

namespace vesk {

QtPaintSurface::QtPaintSurface(int width, int height) {
  Resize(width, height);
}

void QtPaintSurface::Resize(int width, int height) {
  width_ = std::max(width, 0);
  height_ = std::max(height, 0);
  canvas_.reset();
  canvas_ = std::make_unique<QtCanvas>(width_, height_);
}

std::unique_ptr<PaintBitmap> QtPaintSurface::Copy(int w, int h) {
  QImage copy = canvas_->CopyPixels(0, 0, w, h);
  if (copy.isNull()) return nullptr;
  return std::make_unique<QtBitmap>(std::move(copy));
}

void QtPaintSurface::Blit(const PaintBitmap& bitmap, int x, int y) {
  canvas_->PutImage(x, y, static_cast<const QtBitmap&>(bitmap).Image());
}

void QtPaintSurface::BlitScaled(const PaintBitmap& bitmap, const PixelRect& src,
                                const PixelRect& dst) {
  canvas_->PutScaledImage(static_cast<const QtBitmap&>(bitmap).Image(),
                          QRect(src.x, src.y, src.w, src.h), QRect(dst.x, dst.y, dst.w, dst.h));
}

}  // namespace vesk
