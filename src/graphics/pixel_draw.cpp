/*
 * Draws lines, rectangles and point lists in pixel coordinates, with thin rectangles reduced to
 * lines. The polyline and polygon use the current PixelPts, so the caller fills them first.
 */
#include "graphics/pixel_draw.h"

#include <cstdlib>

namespace vesk {

void DrawPixelLine(Canvas& c, int x1, int y1, int x2, int y2) {
  c.MoveTo(x1, y1);
  c.LineTo(x2, y2);
  c.SetPixel(x2, y2, c.PenColor());
}

void DrawPixelRect(Canvas& c, int x1, int y1, int x2, int y2) {
  // In 64 bits: saturated corners must not overflow the difference.
  const long long w = std::llabs(static_cast<long long>(x1) - x2);
  const long long h = std::llabs(static_cast<long long>(y1) - y2);
  if (w <= 2 && h <= 2) return;
  // A 2 by 50 rectangle becomes a vertical line at x1.
  if (w <= 2) {
    DrawPixelLine(c, x1, y1, x1, y2);
  } else if (h <= 2) {
    DrawPixelLine(c, x1, y1, x2, y1);
  } else {
    c.Rectangle(x1, y1, x2, y2);
  }
}

void DrawPixelPolyline(TDrawTarget& t) {
  t.canvas.Polyline(t.PixelPts);
}

void DrawPixelPolygon(TDrawTarget& t) {
  t.canvas.Polygon(t.PixelPts);
}

}  // namespace vesk
