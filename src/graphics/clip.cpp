/*
 * Sorts points, boxes and segments by whether they lie inside a rectangle, and cuts segments down
 * to it. OutCode turns a point into side bits, and the other functions decide from these: no bits
 * at both ends means inside, a shared bit means wholly outside. Only a segment that both tests
 * leave undecided reaches ClipEnd, once per end with the same original start and direction.
 */
#include "graphics/clip.h"

#include <cmath>

namespace vesk {

namespace {

constexpr double kEps = 1e-12;

// Clips one end of the segment, starting from its region code.
void ClipEnd(int code, double& x, double& y, double ox, double oy, double dx, double dy,
             double xmin, double ymin, double xmax, double ymax) {
  // A segment with almost no run in x cannot be moved along x, and the guard avoids dividing by
  // that run.
  if ((code & kOutLeft) && std::abs(dx) > kEps) {
    x = xmin;
    y = oy + (xmin - ox) * dy / dx;
    // The moved point can now lie past the bottom or top edge, so the later tests need fresh bits.
    code = OutCode(x, y, xmin, ymin, xmax, ymax);
  }
  if ((code & kOutRight) && std::abs(dx) > kEps) {
    x = xmax;
    y = oy + (xmax - ox) * dy / dx;
    code = OutCode(x, y, xmin, ymin, xmax, ymax);
  }
  if ((code & kOutBottom) && std::abs(dy) > kEps) {
    y = ymin;
    x = ox + (ymin - oy) * dx / dy;
    code = OutCode(x, y, xmin, ymin, xmax, ymax);
  }
  if ((code & kOutTop) && std::abs(dy) > kEps) {
    y = ymax;
    x = ox + (ymax - oy) * dx / dy;
  }
}

}  // namespace

int OutCode(double x, double y, double xmin, double ymin, double xmax, double ymax) {
  // Written as negated "inside" tests so that NaN sets both bits of its axis.
  int code = 0;
  if (!(x - xmin >= kEps)) code |= kOutLeft;
  if (!(x - xmax <= -kEps)) code |= kOutRight;
  if (!(y - ymin >= kEps)) code |= kOutBottom;
  if (!(y - ymax <= -kEps)) code |= kOutTop;
  return code;
}

int ClipPoint(double x, double y, double xmin, double ymin, double xmax, double ymax) {
  return OutCode(x, y, xmin, ymin, xmax, ymax) == 0 ? 0 : 2;
}

int ClipBox(double x1, double y1, double x2, double y2, double xmin, double ymin, double xmax,
            double ymax) {
  const int c1 = OutCode(x1, y1, xmin, ymin, xmax, ymax);
  const int c2 = OutCode(x2, y2, xmin, ymin, xmax, ymax);
  if (c1 == 0 && c2 == 0) return 0;
  if ((c1 & c2) != 0) return 2;
  return 1;
}

int ClipLine(double& x1, double& y1, double& x2, double& y2, double xmin, double ymin, double xmax,
             double ymax) {
  // An infinite end or edge would turn the intersections into NaN.
  if (!std::isfinite(x1) || !std::isfinite(y1) || !std::isfinite(x2) || !std::isfinite(y2) ||
      !std::isfinite(xmin) || !std::isfinite(ymin) || !std::isfinite(xmax) ||
      !std::isfinite(ymax)) {
    return 2;
  }
  const int c1 = OutCode(x1, y1, xmin, ymin, xmax, ymax);
  const int c2 = OutCode(x2, y2, xmin, ymin, xmax, ymax);
  if (c1 == 0 && c2 == 0) return 0;
  if ((c1 & c2) != 0) return 2;
  // ClipEnd overwrites x1 and y1 through references, so the second call needs these copies.
  const double ox = x1;
  const double oy = y1;
  const double dx = x2 - x1;
  const double dy = y2 - y1;
  ClipEnd(c1, x1, y1, ox, oy, dx, dy, xmin, ymin, xmax, ymax);
  ClipEnd(c2, x2, y2, ox, oy, dx, dy, xmin, ymin, xmax, ymax);
  // Ends far apart can overflow the direction and leave NaN behind.
  if (!std::isfinite(x1) || !std::isfinite(y1) || !std::isfinite(x2) || !std::isfinite(y2)) {
    return 2;
  }
  // A segment that misses a corner shrinks to one point: with a 0..10 square, (-6, 8) to (2, 16)
  // has both ends moved to (-4, 10).
  if (std::abs(x2 - x1) < kEps && std::abs(y2 - y1) < kEps) return 2;
  return 1;
}

}  // namespace vesk
