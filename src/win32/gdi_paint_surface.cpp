/*
 * Owns the canvas behind the paint area and replaces it whole at each new size, then lends its
 * memory or copies it to a screen.
 */
#include "win32/gdi_paint_surface.h"

#include <algorithm>
#include <new>

namespace vesk {

GdiPaintSurface::GdiPaintSurface(int width, int height) {
  if (!Resize(width, height)) throw std::bad_alloc();
}

bool GdiPaintSurface::Resize(int width, int height) {
  width = std::max(width, 0);
  height = std::max(height, 0);
  try {
    // The new canvas is complete before the old one goes, so a failure leaves picture and size
    // untouched.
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

PixelBlock GdiPaintSurface::Memory() const {
  GdiFlush();
  return {const_cast<GdiCanvas&>(*canvas_).Bits(), canvas_->Width(), width_, height_};
}

void GdiPaintSurface::Show(HDC target, int x, int y, int w, int h) const {
  GdiFlush();
  BitBlt(target, x, y, std::min(w, width_), std::min(h, height_), canvas_->Dc(), 0, 0, SRCCOPY);
}

}  // namespace vesk
