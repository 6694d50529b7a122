// Region codes and clipping against an axis-parallel rectangle.
//
// A coordinate that is NaN counts as outside both edges of its axis, and a
// segment with an end that is not finite is invisible, so malformed input is
// rejected here and never reaches the canvas.
#pragma once

namespace vesk {

enum : int { kOutLeft = 1, kOutRight = 2, kOutBottom = 4, kOutTop = 8 };

// Points on an edge, or less than 1e-12 inside it, count as outside.
int OutCode(double x, double y, double xmin, double ymin, double xmax, double ymax);
// 0 inside, 2 outside.
int ClipPoint(double x, double y, double xmin, double ymin, double xmax, double ymax);
// 0 both corners inside, 2 both outside on a common side, 1 otherwise.
int ClipBox(double x1, double y1, double x2, double y2, double xmin, double ymin, double xmax,
            double ymax);
// One pass over the edges in the order left, right, bottom, top, each end at
// most once per edge, new points always computed from the original segment.
// 0: inside and unchanged; 1: clipped in place; 2: nothing visible.
int ClipLine(double& x1, double& y1, double& x2, double& y2, double xmin, double ymin, double xmax,
             double ymax);

}  // namespace vesk
