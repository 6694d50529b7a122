// The paint area's pixels in a QImage that the window shows; bitmaps are QImages too.
#pragma once

#include <QImage>
#include <memory>

#include "app/paint_surface.h"
#include "qt/qt_canvas.h"

namespace vesk {

class QtBitmap final : public PaintBitmap {
 public:
  explicit QtBitmap(QImage image) : image_(std::move(image)) {}
  int Width() const override { return image_.width(); }
  int Height() const override { return image_.height(); }
  const QImage& Image() const { return image_; }

 private:
  QImage image_;
};

class QtPaintSurface final : public PaintSurface {
 public:
  // width x height device pixels, white.
  QtPaintSurface(int width, int height);
  // A new size; the pixels start white again.
  void Resize(int width, int height);

  int Width() const override { return width_; }
  int Height() const override { return height_; }
  Canvas& Pixels() override { return *canvas_; }
  std::unique_ptr<PaintBitmap> Copy(int w, int h) override;
  void Blit(const PaintBitmap& bitmap, int x, int y) override;
  void BlitScaled(const PaintBitmap& bitmap, const PixelRect& src, const PixelRect& dst) override;

  // The picture to show.
  const QImage& Image() const { return canvas_->Image(); }

 private:
  int width_ = 0;
  int height_ = 0;
  std::unique_ptr<QtCanvas> canvas_;
};

}  // namespace vesk
