// The paint area as the window model draws on it: a canvas over its pixels, and plain pixel
// copies for the back buffer and the snapshot of a drag, without going through the canvas.
#pragma once

#include <memory>

#include "graphics/canvas.h"

namespace vesk {

// A block of w x h pixels with its top-left corner at (x, y).
struct PixelRect {
  int x = 0;
  int y = 0;
  int w = 0;
  int h = 0;
};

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

}  // namespace vesk
