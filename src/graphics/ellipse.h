// Ellipses and elliptic arcs: the one place where a point on a curve, the
// arc of a record and the corner of a fillet are computed, for the drawers,
// the extents, the marks and the picker.
#pragma once

#include <array>

#include "data/records.h"
#include "graphics/geometry.h"

namespace vesk {

// An ellipse with semi-axis r along its own x direction and r * he across
// it, the own x direction tilted by ka, and an arc on it from parameter sa
// over the signed sweep da. Angles in radians.
struct TEllipseArc {
  double cx = 0.0;
  double cy = 0.0;
  double r = 0.0;
  double he = 1.0;
  double ka = 0.0;
  double sa = 0.0;
  double da = 0.0;
};

// Places points given in a frame turned by a tilt about a centre: the
// rotation of RotateX/RotateY about the origin, then the shift to the centre.
// The cosine and sine of the tilt are taken once.
class TiltFrame {
 public:
  TiltFrame(double cx, double cy, double tilt);

  TGraph_Point Place(double u, double v) const {
    return {cx_ + (c_ * u - s_ * v), cy_ + (s_ * u + c_ * v)};
  }
  // The point of the ellipse with semi-axes r and r * he at the parameter
  // whose cosine and sine are given.
  TGraph_Point OnEllipse(double r, double he, double cosA, double sinA) const {
    return Place(r * cosA, r * he * sinA);
  }

 private:
  double cx_;
  double cy_;
  double c_;
  double s_;
};

// Curves are flattened into this many steps.
inline constexpr int kCurveSteps = 72;

struct CosSin {
  double c;
  double s;
};

// The cosines and sines of the parameters of a whole curve: from 0 in steps of five degrees,
// advanced by addition, kCurveSteps + 1 of them (the last one back at the start). They are the
// same for every curve, so they are taken once.
const std::array<CosSin, kCurveSteps + 1>& WholeCurveAngles();

// The point of the ellipse at parameter a.
TGraph_Point EllipsePoint(const TEllipseArc& e, double a);

// An arc record in drawing units: centre and radius divided by f, the start
// angle brought into [0, 360) degrees and the sweep ea - sa likewise, all
// angles in radians. A sweep within 1e-10 degrees of 0 is the whole curve.
struct TRecordArc {
  TEllipseArc arc;
  bool whole = false;
};
TRecordArc ArcFromRecord(const TJwwEntArc& e, double f);

// The flatness of the inner curve of a ring whose inner curve keeps the
// distance r - ri to the outer one along both axes (its second semi-axis is
// he * r - (r - ri)); an inner radius of 0 is a single point, flatness 0.
double OffsetRingInnerFlatness(double he, double r, double ri);

// Snap units of IntersectLines: drawing and picking.
inline constexpr double kDrawSnap = 1e-8;
inline constexpr double kPickSnap = 1e-12;

// The corner of a fillet on the arc: where the tangent at its start p0 (the
// direction ka + sa + pi/2) meets the tangent at its end p1 (the direction
// ka + sa + da - pi/2), each line given by its point and the point 10 units
// along it. Parallel tangents (after snapping by `snap`) give the centre.
TGraph_Point FilletCorner(const TEllipseArc& e, TGraph_Point p0, TGraph_Point p1, double snap);

}  // namespace vesk
