// The paint area as the window model draws on it: a canvas over its pixels, and plain pixel
// copies for the back buffer and the snapshot of a drag, without going through the canvas.
#pragma once

#include <memory>

#include "graphics/canvas.h"
#include "graphics/raster.h"

namespace vesk {

// A block of pixels kept off screen.
class PaintBitmap {
 public:
  virtual ~PaintBitmap() = default;
  virtual int Width() const = 0;
  virtual int Height() const = 0;
};

class PaintSurface {
 public:
  virtual ~PaintSurface() = default;
  // The paint area's size in device pixels.
  virtual int Width() const = 0;
  virtual int Height() const = 0;
  virtual Canvas& Pixels() = 0;
  // A copy of the w x h block at the top-left corner, pixels unchanged; null when no bitmap of
  // that size can be made.
  virtual std::unique_ptr<PaintBitmap> Copy(int w, int h) = 0;
  // Puts a bitmap made by this surface at (x, y), pixels unchanged, whatever the pen mode;
  // what falls outside the paint area is left out.
  virtual void Blit(const PaintBitmap& bitmap, int x, int y) = 0;
  // Stretches block `src` of a bitmap made by this surface over `dst`, each pixel taking the
  // nearest one of the block, unchanged, whatever the pen mode; what falls outside the paint area
  // is left out.
  virtual void BlitScaled(const PaintBitmap& bitmap, const PixelRect& src,
                          const PixelRect& dst) = 0;
};

// The copies a RasterPaintSurface makes.
class RasterBitmap final : public PaintBitmap {
 public:
  explicit RasterBitmap(std::unique_ptr<Raster> raster) : raster_(std::move(raster)) {}
  int Width() const override { return raster_->Width(); }
  int Height() const override { return raster_->Height(); }
  PixelBlock Block() const { return raster_->Block(); }

 private:
  std::unique_ptr<Raster> raster_;
};

// A paint surface whose pixels lie in memory, 32 bits each: its copies are Rasters, and copies,
// blits and stretches are the same pixel work on every system. A front end's surface gives its
// canvas and the canvas's memory.
class RasterPaintSurface : public PaintSurface {
 public:
  std::unique_ptr<PaintBitmap> Copy(int w, int h) override;
  void Blit(const PaintBitmap& bitmap, int x, int y) override;
  void BlitScaled(const PaintBitmap& bitmap, const PixelRect& src, const PixelRect& dst) override;

 protected:
  // The paint area's pixels, every drawing call before finished (on Windows, after GdiFlush).
  virtual PixelBlock Memory() const = 0;
};

}  // namespace vesk
