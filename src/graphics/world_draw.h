// Drawing in world coordinates: every shape is clipped to the view of the
// target before it reaches the canvas.
#pragma once

#include "graphics/draw_target.h"

namespace vesk {

// The segment clipped to the view, with both end pixels.
void DrawWorldLine(TDrawTarget& t, double x1, double y1, double x2, double y2);
// An ellipse with semi-axis r along its own x direction, tilted by ka, the
// other semi-axis r * he, as 72 clipped chords with the current pen.
void DrawWorldEllipse(TDrawTarget& t, double cx, double cy, double r, double he, double ka);
// The arc of that ellipse from parameter sa over da (negative: clockwise).
void DrawWorldArc(TDrawTarget& t, double cx, double cy, double r, double he, double ka, double sa,
                  double da);
// The open polyline through WorldPts, clipped; each run of segments inside the
// view becomes one canvas polyline.
void DrawWorldPolyline(TDrawTarget& t);
// The closed polygon through WorldPts with the current pen and brush. When
// its first edge spans more than 10000 pixels only its clipped outline is
// drawn (WorldPts then ends with a copy of its first point).
void DrawWorldPolygon(TDrawTarget& t);
// The axis-parallel rectangle with the current pen and brush; through the
// polygon when it crosses the edge of the view.
void DrawWorldRect(TDrawTarget& t, double x1, double y1, double x2, double y2);

}  // namespace vesk
