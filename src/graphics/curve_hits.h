// Whether a point lies on or in a curve within a tolerance t: the tests of
// picking on ellipses, arcs and the solids built on them. The tests that
// pick write the picked point. A curve with a coordinate, a radius or an
// angle that is not a finite number, or with a radius of 0, is never hit.
#pragma once

#include "graphics/ellipse.h"

namespace vesk {

// |p.x - m.x| <= t and |p.y - m.y| <= t: a square, edges included.
bool IsNearPoint(TGraph_Point p, TGraph_Point m, double t);
// The distance of p from the line through a and b, positive on the left of
// the direction from a to b.
double SignedDistance(TGraph_Point a, TGraph_Point b, TGraph_Point p);

// The whole ellipse's outline: a hit within t of it, picking the first
// quadrant point P(0), P(pi/2), P(pi), P(3pi/2) near m, else the centre.
bool HitEllipse(const TEllipseArc& e, TGraph_Point m, double t, TGraph_Point& pick);
// The arc's outline: its start or end point when near m, else the centre
// for a hit on the curve within the arc's span.
bool HitEllipseArc(const TEllipseArc& e, TGraph_Point m, double t, TGraph_Point& pick);
// HitEllipse when `whole` or when the sweep is no turn or a whole one,
// otherwise HitEllipseArc.
bool HitCurve(bool whole, const TEllipseArc& e, TGraph_Point m, double t, TGraph_Point& pick);

// Regions: inside the ellipse; inside the sector; inside the segment between
// the arc and its chord; between the arc and the tangents at its ends, which
// meet at x.
bool InEllipse(const TEllipseArc& e, TGraph_Point m, double t);
bool InSector(const TEllipseArc& e, TGraph_Point m, double t);
bool InSegment(const TEllipseArc& e, TGraph_Point m, double t);
bool InTangentRegion(const TEllipseArc& e, TGraph_Point x, TGraph_Point m, double t);
// Between the arc and the inner arc of radius ri and flatness ki on the same
// centre, tilt and span.
bool InBand(const TEllipseArc& e, double ri, double ki, TGraph_Point m, double t);

// False when m is so far from the centre that no test above can hit the
// curve or its regions: beyond its largest semi-axis (and the inner arc's,
// ri and ki) by more than the diagonal of the tolerance square. A fast
// rejection before the tests, which need angles.
bool WithinReach(const TEllipseArc& e, double ri, double ki, TGraph_Point m, double t);

}  // namespace vesk
