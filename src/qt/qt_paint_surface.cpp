/*
 * Keeps the drawing canvas and replaces it whole on each resize.
 */
#include "qt/qt_paint_surface.h"

#include <algorithm>

namespace vesk {

QtPaintSurface::QtPaintSurface(int width, int height) {
  Resize(width, height);
}

void QtPaintSurface::Resize(int width, int height) {
  width_ = std::max(width, 0);
  height_ = std::max(height, 0);
  // Freed first, so old and new canvas never exist together.
  canvas_.reset();
  canvas_ = std::make_unique<QtCanvas>(width_, height_);
}

}  // namespace vesk
