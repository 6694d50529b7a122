// The pixels that Qt's raster engine sets for the canvas's hot primitives, written straight into
// a 32-bit image. The painter's set-up and its one span per pixel cost far more than the pixels
// of a long thin line; these functions set exactly the pixels the painter would set (aliased,
// flat caps, one-pixel solid pen, solid brush), which the tests check against QPainter.
#pragma once

#include <QPoint>
#include <QRgb>
#include <span>
#include <vector>

#include "graphics/raster.h"

namespace vesk {

// A 32-bit image's pixels.
using RasterImage = PixelBlock;

// The largest image side that PaintThinLine takes: its 16.16 values then fit an int.
inline constexpr int kMaxLineImageSide = 1 << 14;

// What QPainter::drawLine(from, to) sets with a solid one-pixel cosmetic pen of `colour` in
// source-over mode, for any ends (the painter clips the line to the image first).
void PaintThinLine(const RasterImage& image, QPoint from, QPoint to, QRgb colour);

// The largest coordinate, of either sign, that the outline and fill below take: an edge's x and
// its step in 16.16 fixed point then fit an int.
inline constexpr int kMaxFillCoordinate = (1 << 14) - 1;
// Whether the fill can take the points: every coordinate within kMaxFillCoordinate.
bool CanFillPolygon(std::span<const QPoint> points);
// Whether the outline can take the points: as the fill, and every point in the image.
bool CanStrokePath(const RasterImage& image, std::span<const QPoint> points);

// What the painter's solid one-pixel cosmetic pen sets for the outline of drawPolyline (closed
// false) or drawPolygon (closed true) through points that CanStrokePath takes.
void StrokeThinPath(const RasterImage& image, std::span<const QPoint> points, bool closed,
                    QRgb colour);

// Fills polygons as QPainter::drawPolygon(points, Qt::OddEvenFill) does with a solid brush and no
// pen, keeping its work lists from one polygon to the next.
class PolygonFiller {
 public:
  // Sets the pixels of the polygon through points that CanFillPolygon takes to `colour`; what
  // falls outside the image is left out.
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
