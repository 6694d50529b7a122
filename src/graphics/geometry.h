// Plane geometry helpers shared by the primitives, the drawers and the picker.
#pragma once

#include <cmath>

namespace vesk {

// Pi to full double precision, for degree conversions.
inline constexpr double kPi = 3.14159265358979324;

// A point in drawing units, y upwards.
struct TGraph_Point {
  double x = 0.0;
  double y = 0.0;
};

// std::cos(a) and std::sin(a), without the library's call for an angle of 0,
// the angle of nearly every text.
inline double CosOf(double a) {
  return a == 0.0 ? 1.0 : std::cos(a);
}
inline double SinOf(double a) {
  return a == 0.0 ? a : std::sin(a);
}

// Rotation of (x, y) about (cx, cy) by a radians, counter-clockwise. Inline,
// so that a caller asking for both coordinates computes the sine and cosine once.
inline double RotateX(double x, double y, double cx, double cy, double a) {
  return cx + CosOf(a) * (x - cx) - SinOf(a) * (y - cy);
}
inline double RotateY(double x, double y, double cx, double cy, double a) {
  return cy + SinOf(a) * (x - cx) + CosOf(a) * (y - cy);
}
// Direction of (dx, dy) in radians, 0 <= result < 6.28318530717958; a null
// vector and directions within 1e-10 of 0 give 0.
double GetAngle(double dx, double dy);
double GetDistance(double x1, double y1, double x2, double y2);
bool IsSameValue(double a, double b);
bool IsSamePoint(double x1, double y1, double x2, double y2);
void SwapValue(double& a, double& b);
// An angle in degrees brought into [0, 360); an angle that is not finite
// gives 0 instead of stepping forever.
double NormalizeDegrees(double a);
// Intersection of the line through a1, a2 with the line through b1, b2:
// 0 parallel (x, y untouched), 1 within both segments' extents widened by
// snap, 2 outside. Differences and slopes that round to 0 on the grid of
// the snap unit count as zero.
int IntersectLines(double& x, double& y, double ax1, double ay1, double ax2, double ay2, double bx1,
                   double by1, double bx2, double by2, double snap);

}  // namespace vesk
