// The paint area's pixels in a DIB section drawn by GdiCanvas; the window copies them to the
// screen with BitBlt. Copies, blits and stretches are the raster's pixel work.
#pragma once

#include <memory>

#include "app/paint_surface.h"
#include "win32/gdi_canvas.h"

namespace vesk {

class GdiPaintSurface final : public RasterPaintSurface {
 public:
  // width x height device pixels, white.
  GdiPaintSurface(int width, int height);
  // A new size; the pixels start white again. False when GDI cannot make the picture: the
  // surface then keeps its old size.
  bool Resize(int width, int height);

  int Width() const override { return width_; }
  int Height() const override { return height_; }
  Canvas& Pixels() override { return *canvas_; }

  // Copies the picture's top-left w x h pixels to (x, y) of a device context.
  void Show(HDC target, int x, int y, int w, int h) const;
  // The canvas, for reading pixels back.
  const GdiCanvas& Picture() const { return *canvas_; }

 protected:
  PixelBlock Memory() const override;

 private:
  int width_ = 0;
  int height_ = 0;
  std::unique_ptr<GdiCanvas> canvas_;
};

}  // namespace vesk
