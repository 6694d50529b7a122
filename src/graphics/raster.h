// Blocks of 32-bit pixels in memory and the plain copies made of them: the window's back buffer,
// the snapshot of a drag and the stretched picture of a zoom. Done here, without a toolkit, so
// that every front end copies and stretches exactly the same pixels.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace vesk {

// A block of w x h pixels with its top-left corner at (x, y).
struct PixelRect {
  int x = 0;
  int y = 0;
  int w = 0;
  int h = 0;
};

// width x height pixels of 32 bits each, rows `stride` pixels apart, in someone's memory (an
// image's, a DIB section's, a Raster's). The pixels' format is the owner's; they are copied
// unchanged.
struct PixelBlock {
  std::uint32_t* bits = nullptr;
  std::ptrdiff_t stride = 0;
  int width = 0;
  int height = 0;
};

// A block of pixels of its own.
class Raster {
 public:
  // A width x height copy of the block's top-left corner; where the block is smaller, the
  // pixels are 0. Null when the memory cannot be had.
  static std::unique_ptr<Raster> CopyOf(const PixelBlock& from, int width, int height);

  int Width() const { return width_; }
  int Height() const { return height_; }
  PixelBlock Block() const;

 private:
  Raster(int width, int height);
  int width_;
  int height_;
  mutable std::vector<std::uint32_t> pixels_;
};

// Puts `from` with its top-left corner at (x, y) of `to`; what falls outside `to` is left out.
void BlitPixels(const PixelBlock& to, const PixelBlock& from, int x, int y);

// Stretches block `src` of `from` over block `dst` of `to`: each pixel takes the pixel of `src`
// under its centre, unchanged. What falls outside `to` is left out; nothing when `src` is empty
// or does not lie inside `from`.
void StretchPixels(const PixelBlock& to, const PixelBlock& from, const PixelRect& src,
                   const PixelRect& dst);

}  // namespace vesk
