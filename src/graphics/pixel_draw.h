// Drawing in pixel coordinates.
#pragma once

#include "graphics/canvas.h"
#include "graphics/draw_target.h"

namespace vesk {

// A line with both end pixels: line-to, then the end pixel in the pen colour.
void DrawPixelLine(Canvas& c, int x1, int y1, int x2, int y2);
// A rectangle, or a line at x1 / y1 when it is at most 2 pixels wide / high,
// or nothing when it is at most 2 pixels both ways.
void DrawPixelRect(Canvas& c, int x1, int y1, int x2, int y2);
// The canvas polyline / polygon through the target's PixelPts.
void DrawPixelPolyline(TDrawTarget& t);
void DrawPixelPolygon(TDrawTarget& t);

}  // namespace vesk
