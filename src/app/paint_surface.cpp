/*
 * Does the pixel copies of a surface in memory; Blit and BlitScaled cast without a check, so their
 * bitmap must be a RasterBitmap, the type Copy returns.
 */
#include "app/paint_surface.h"

namespace vesk {

std::unique_ptr<PaintBitmap> RasterPaintSurface::Copy(int w, int h) {
  std::unique_ptr<Raster> copy = Raster::CopyOf(Memory(), w, h);
  // RasterBitmap dereferences its raster, so a null one is not wrapped.
  if (!copy) return nullptr;
  return std::make_unique<RasterBitmap>(std::move(copy));
}

void RasterPaintSurface::Blit(const PaintBitmap& bitmap, int x, int y) {
  BlitPixels(Memory(), static_cast<const RasterBitmap&>(bitmap).Block(), x, y);
}

void RasterPaintSurface::BlitScaled(const PaintBitmap& bitmap, const PixelRect& src,
                                    const PixelRect& dst) {
  StretchPixels(Memory(), static_cast<const RasterBitmap&>(bitmap).Block(), src, dst);
}

}  // namespace vesk
