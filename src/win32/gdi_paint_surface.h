// The paint area's pixels in a DIB section drawn by GdiCanvas; the window copies them to the
// screen with BitBlt. Bitmaps are plain pixel blocks.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "app/paint_surface.h"
#include "win32/gdi_canvas.h"

namespace vesk {

class GdiBitmap final : public PaintBitmap {
 public:
  GdiBitmap(int width, int height, std::vector<std::uint32_t> pixels)
      : width_(width), height_(height), pixels_(std::move(pixels)) {}
  int Width() const override { return width_; }
  int Height() const override { return height_; }
  const std::uint32_t* Row(int y) const { return pixels_.data() + std::size_t(y) * width_; }

 private:
  int width_;
  int height_;
  std::vector<std::uint32_t> pixels_;
};

class GdiPaintSurface final : public PaintSurface {
 public:
  // width x height device pixels, white.
  GdiPaintSurface(int width, int height);
  // A new size; the pixels start white again. False when GDI cannot make the picture: the
  // surface then keeps its old size.
  bool Resize(int width, int height);

  int Width() const override { return width_; }
  int Height() const override { return height_; }
  Canvas& Pixels() override { return *canvas_; }
  std::unique_ptr<PaintBitmap> Copy(int w, int h) override;
  void Blit(const PaintBitmap& bitmap, int x, int y) override;
  void BlitScaled(const PaintBitmap& bitmap, const PixelRect& src, const PixelRect& dst) override;

  // Copies the picture's top-left w x h pixels to (x, y) of a device context.
  void Show(HDC target, int x, int y, int w, int h) const;
  // The canvas, for reading pixels back.
  const GdiCanvas& Picture() const { return *canvas_; }

 private:
  int width_ = 0;
  int height_ = 0;
  std::unique_ptr<GdiCanvas> canvas_;
};

}  // namespace vesk
