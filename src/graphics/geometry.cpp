#include "graphics/geometry.h"

#include <cmath>
#include <utility>

namespace vesk {

double RotateX(double x, double y, double cx, double cy, double a) {
  return cx + std::cos(a) * (x - cx) - std::sin(a) * (y - cy);
}

double RotateY(double x, double y, double cx, double cy, double a) {
  return cy + std::sin(a) * (x - cx) + std::cos(a) * (y - cy);
}

double GetAngle(double dx, double dy) {
  if (std::abs(dx) < 1e-14 && std::abs(dy) < 1e-14) return 0.0;
  const double a = std::atan2(dy, dx);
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
  return a >= 360.0 ? 0.0 : a;
}

}  // namespace vesk
