// Whether a point lies on or in a curve within a tolerance t: the tests of
// picking on ellipses, arcs and the solids built on them. The tests that
// pick write the picked point. A curve with a coordinate, a radius or an
// angle that is not a finite number, or with a radius of 0, is never hit.
#pragma once

#include <cmath>

#include "graphics/ellipse.h"

namespace vesk {

// |p.x - m.x| <= t and |p.y - m.y| <= t: a square, edges included.
inline bool IsNearPoint(TGraph_Point p, TGraph_Point m, double t) {
  return std::abs(p.x - m.x) <= t && std::abs(p.y - m.y) <= t;
}
// The distance of p from the line through a and b, positive on the left of
// the direction from a to b.
double SignedDistance(TGraph_Point a, TGraph_Point b, TGraph_Point p);

// False when m is so far from the centre that no test below can hit the
// curve or its regions: beyond its largest semi-axis (and the inner arc's,
// ri and ki) by more than the diagonal of the tolerance square. A fast
// rejection before the tests, which need angles.
bool WithinReach(const TEllipseArc& e, double ri, double ki, TGraph_Point m, double t);

// The mouse point m seen from a curve e: its distance from the centre, its
// direction in the curve's own frame, the curve's radius in that direction
// measured by parameter, and the ends of the arc, each computed once for
// all the tests.
class TCurveProbe {
 public:
  TCurveProbe(const TEllipseArc& e, TGraph_Point m, double t);

  // Whether the curve can be hit at all; the ends are meaningful only then.
  bool Usable() const { return usable_; }
  TGraph_Point Start() const { return start_; }
  TGraph_Point End() const { return end_; }

  // The whole ellipse's outline: a hit within t of it, picking the first
  // quadrant point P(0), P(pi/2), P(pi), P(3pi/2) near m, else the centre.
  bool HitEllipse(TGraph_Point& pick) const;
  // The arc's outline: its start or end point when near m, else the centre
  // for a hit on the curve within the arc's span.
  bool HitEllipseArc(TGraph_Point& pick) const;
  // Regions: inside the ellipse; inside the sector; inside the segment
  // between the arc and its chord; between the arc and the tangents at its
  // ends, which meet at x.
  bool InEllipse() const;
  bool InSector() const;
  bool InSegment() const;
  bool InTangentRegion(TGraph_Point x) const;
  // Between the arc and the inner arc of radius ri and flatness ki on the
  // same centre, tilt and span.
  bool InBand(double ri, double ki) const;

 private:
  bool InSpan() const;
  bool NearAnEnd() const;

  TEllipseArc e_;
  TGraph_Point m_;
  double t_;
  bool usable_;
  double rm_ = 0.0;
  double theta_ = 0.0;
  double rho_ = 0.0;
  TGraph_Point start_;
  TGraph_Point end_;
};

// HitEllipse when `whole` or when the sweep, brought into [-2pi, 2pi], is
// no turn or a whole one; otherwise HitEllipseArc.
bool HitCurve(bool whole, const TEllipseArc& e, TGraph_Point m, double t, TGraph_Point& pick);

}  // namespace vesk
