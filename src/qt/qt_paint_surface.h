// The paint area's pixels in a QImage that the window shows; its copies are plain rasters.
#pragma once

#include <QImage>
#include <memory>

#include "app/paint_surface.h"
#include "qt/qt_canvas.h"

namespace vesk {

class QtPaintSurface final : public RasterPaintSurface {
 public:
  // width x height device pixels, white.
  QtPaintSurface(int width, int height);
  // A new size; the pixels start white again.
  void Resize(int width, int height);

  int Width() const override { return width_; }
  int Height() const override { return height_; }
  Canvas& Pixels() override { return *canvas_; }

  // The picture to show.
  const QImage& Image() const { return canvas_->Image(); }

 protected:
  PixelBlock Memory() const override { return canvas_->Block(); }

 private:
  int width_ = 0;
  int height_ = 0;
  std::unique_ptr<QtCanvas> canvas_;
};

}  // namespace vesk
