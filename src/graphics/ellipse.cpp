/*
 * Turns ellipse parameters into points in drawing units, with TiltFrame holding the cosine and
 * sine of the tilt. ArcFromRecord converts a record's degrees to the radians the rest works in.
 */
#include "graphics/ellipse.h"

#include <cmath>

namespace vesk {

TiltFrame::TiltFrame(double cx, double cy, double tilt)
    : cx_(cx), cy_(cy), c_(std::cos(tilt)), s_(std::sin(tilt)) {}

const std::array<CosSin, kCurveSteps + 1>& WholeCurveAngles() {
  static const std::array<CosSin, kCurveSteps + 1> table = [] {
    // pi / 36: five degrees.
    constexpr double kStep = 0.08726646259971647;
    std::array<CosSin, kCurveSteps + 1> a{};
    double angle = 0.0;
    for (CosSin& p : a) {
      p = {std::cos(angle), std::sin(angle)};
      angle += kStep;
    }
    return a;
  }();
  return table;
}

TGraph_Point EllipsePoint(const TEllipseArc& e, double a) {
  return TiltFrame(e.cx, e.cy, e.ka).OnEllipse(e.r, e.he, std::cos(a), std::sin(a));
}

TRecordArc ArcFromRecord(const TJwwEntArc& e, double f) {
  const double s0 = NormalizeDegrees(e.sa);
  // The sweep is never negative: sa 350 and ea 20 give 30 degrees, while sa 0 and ea 360 give 0
  // and so a whole curve.
  const double w = NormalizeDegrees(e.ea - e.sa);
  return {
      {e.cx / f, e.cy / f, e.cr / f, e.he, e.ka * kPi / 180.0, s0 * kPi / 180.0, w * kPi / 180.0},
      std::abs(w) <= 1e-10};
}

double OffsetRingInnerFlatness(double he, double r, double ri) {
  // With he 0.5, r 10 and ri 8 this is 0.375, an inner second semi-axis of 3: the outer 5 less the
  // gap of 2.
  return ri != 0.0 ? (he * r - r) / ri + 1 : 0.0;
}

TGraph_Point FilletCorner(const TEllipseArc& e, TGraph_Point p0, TGraph_Point p1, double snap) {
  const double d0 = e.sa + e.ka + kPi / 2;
  const double d1 = e.ka + e.sa + e.da - kPi / 2;
  // IntersectLines leaves q alone for parallel tangents, as after a half-turn sweep, so it must
  // start at the centre.
  TGraph_Point q{e.cx, e.cy};
  IntersectLines(q.x, q.y, p0.x, p0.y, p0.x + 10 * std::cos(d0), p0.y + 10 * std::sin(d0), p1.x,
                 p1.y, p1.x + 10 * std::cos(d1), p1.y + 10 * std::sin(d1), snap);
  return q;
}

}  // namespace vesk
