// The pixels that Qt's raster engine sets for the canvas's hot primitives, written straight into
// a 32-bit image. The painter's set-up and its one span per pixel cost far more than the pixels
// of a long thin line; these functions set exactly the pixels the painter would set (aliased,
// flat caps, one-pixel solid pen, solid brush), which the tests check against QPainter.
#pragma once

#include <QPoint>
#include <QRgb>

namespace vesk {

// A 32-bit image's pixels, `stride` pixels from one row to the next.
struct RasterImage {
  QRgb* bits = nullptr;
  qsizetype stride = 0;
  int width = 0;
  int height = 0;
};

// What QPainter::drawLine(from, to) sets with a solid one-pixel cosmetic pen of `colour` in
// source-over mode, for any ends (the painter clips the line to the image first).
void PaintThinLine(const RasterImage& image, QPoint from, QPoint to, QRgb colour);

}  // namespace vesk
