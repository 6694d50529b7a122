// The pixels that Qt's raster engine sets for the canvas's hot primitives, written straight into
// a 32-bit image. The painter's set-up and its one span per pixel cost far more than the pixels
// of a long thin line; these functions set exactly the pixels the painter would set (aliased,
// flat caps, one-pixel solid pen, solid brush), which the tests check against QPainter.
#pragma once

#include <QPoint>
#include <QRgb>
#include <span>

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

// Whether the outline and fill below can take the points: every point lies in the image, which is
// at most kMaxPathWidth pixels wide (so that an edge's slope fits 16.16 fixed point).
inline constexpr int kMaxPathWidth = 1 << 14;
bool CanPaintPath(const RasterImage& image, std::span<const QPoint> points);

// What the painter's solid one-pixel cosmetic pen sets for the outline of drawPolyline (closed
// false) or drawPolygon (closed true) through points inside the image.
void StrokeThinPath(const RasterImage& image, std::span<const QPoint> points, bool closed,
                    QRgb colour);

// What QPainter::drawPolygon(points, Qt::OddEvenFill) sets with a solid brush of `colour` and no
// pen, for points inside the image.
void FillPolygon(const RasterImage& image, std::span<const QPoint> points, QRgb colour);

}  // namespace vesk
