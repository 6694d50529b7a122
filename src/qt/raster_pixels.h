// The pixels that Qt's raster engine sets for the canvas's hot primitives, written straight into
// a 32-bit image. The painter's set-up and its one span per pixel cost far more than the pixels
// of a long thin line; these functions set exactly the pixels the painter would set (aliased,
// flat caps, one-pixel solid pen, solid brush), which the tests check against QPainter.
#pragma once

#include <QPoint>
#include <QRgb>
#include <span>
#include <vector>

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

// Fills polygons as QPainter::drawPolygon(points, Qt::OddEvenFill) does with a solid brush and no
// pen, keeping its work lists from one polygon to the next.
class PolygonFiller {
 public:
  // Sets the pixels of the polygon through points inside the image to `colour`.
  void Fill(const RasterImage& image, std::span<const QPoint> points, QRgb colour);

 private:
  // An edge that crosses the middle of rows top..bottom, with its x in 16.16 at the middle of
  // its top row plus one half (a pixel is filled when its middle lies after an odd number of
  // crossings), and its x step per row truncated to 16.16.
  struct Edge {
    int top;
    int bottom;
    int x;
    int slope;
  };
  std::vector<Edge> edges_;
  std::vector<Edge> active_;
  std::vector<int> crossings_;
};

}  // namespace vesk
