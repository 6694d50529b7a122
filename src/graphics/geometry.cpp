/*
 * Provides the angle, distance and line arithmetic that the curve code builds on. The comparisons
 * and GetAngle absorb tiny differences with fixed tolerances, while IntersectLines takes its snap
 * unit from the caller and uses it for both the parallel tests and the extent test.
 */
#include "graphics/geometry.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace vesk {

double GetAngle(double dx, double dy) {
  // Straight to the right (most texts): atan2 gives a zero.
  if (dy == 0.0 && dx > 0.0) return 0.0;
  if (std::abs(dx) < 1e-14 && std::abs(dy) < 1e-14) return 0.0;
  const double a = std::atan2(dy, dx);
  // A direction a hair below the x axis gives 0 here; without this it would come out as almost a
  // full turn.
  if (std::abs(a) <= 1e-10) return 0.0;
  // The full turn is this literal, slightly below 2*pi, so that results stay
  // comparable with angles computed elsewhere from the same constant.
  if (a < 0.0) return a + 6.28318530717958;
  return a;
}

double GetDistance(double x1, double y1, double x2, double y2) {
  return std::sqrt((x2 - x1) * (x2 - x1) + (y2 - y1) * (y2 - y1));
}

bool IsSameValue(double a, double b) {
  return std::abs(b - a) <= 1e-10;
}

bool IsSamePoint(double x1, double y1, double x2, double y2) {
  return std::abs(x2 - x1) <= 1e-10 && std::abs(y2 - y1) <= 1e-10;
}

void SwapValue(double& a, double& b) {
  std::swap(a, b);
}

double NormalizeDegrees(double a) {
  if (!std::isfinite(a)) return 0.0;
  a = std::fmod(a, 360.0);
  if (a < 0.0) a += 360.0;
  // Adding 360 to a tiny negative value such as -1e-20 rounds to exactly 360, which must read as
  // 0.
  return a >= 360.0 ? 0.0 : a;
}

namespace {

bool SnapsToZero(double v, double unit) {
  return unit * std::trunc(v / unit + 0.5) == 0.0;
}

bool Within(double v, double a, double b, double unit) {
  return v >= std::min(a, b) - unit && v <= std::max(a, b) + unit;
}

}  // namespace

int IntersectLines(double& x, double& y, double ax1, double ay1, double ax2, double ay2, double bx1,
                   double by1, double bx2, double by2, double snap) {
  const bool verticalA = SnapsToZero(ax1 - ax2, snap);
  const bool verticalB = SnapsToZero(bx1 - bx2, snap);
  double rx = 0.0;
  double ry = 0.0;
  if (verticalA && verticalB) return 0;
  if (verticalA) {
    const double mB = (by2 - by1) / (bx2 - bx1);
    rx = ax1;
    ry = by1 + mB * (ax1 - bx1);
  } else if (verticalB) {
    const double mA = (ay2 - ay1) / (ax2 - ax1);
    rx = bx1;
    ry = ay1 + mA * (bx1 - ax1);
  } else {
    const double mA = (ay2 - ay1) / (ax2 - ax1);
    const double mB = (by2 - by1) / (bx2 - bx1);
    if (SnapsToZero(mA - mB, snap)) return 0;
    const double qA = ay1 - mA * ax1;
    const double qB = by1 - mB * bx1;
    // For (0, 0)-(2, 2) and (0, 4)-(4, 0) the slopes are 1 and -1 and the intercepts 0 and 4, so
    // rx is 4 / 2 = 2.
    rx = (qB - qA) / (mA - mB);
    ry = qA + mA * rx;
  }
  // Written for result 2 as well, so a caller can use a crossing beyond the given points, as
  // FilletCorner does.
  x = rx;
  y = ry;
  const bool inside = Within(rx, ax1, ax2, snap) && Within(ry, ay1, ay2, snap) &&
                      Within(rx, bx1, bx2, snap) && Within(ry, by1, by2, snap);
  return inside ? 1 : 2;
}

}  // namespace vesk
