/*
 * Decides whether a mouse point touches a curve or a region built on it. The TCurveProbe
 * constructor works out the distance, direction, radius and arc ends once; the tests compare
 * distance with radius and, where the shape needs it, add InSpan, NearAnEnd or the side of a line.
 * HitCurve first reduces the sweep, then chooses between the outline test of the whole ellipse and
 * that of the arc.
 */
#include "graphics/curve_hits.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace vesk {

namespace {

constexpr double kTurn = 2 * kPi;

// An angle brought into [lo, hi] by whole turns; one that is not finite
// becomes NaN, which fails every comparison.
double IntoRange(double a, double lo, double hi) {
  if (!std::isfinite(a)) return std::numeric_limits<double>::quiet_NaN();
  // Far out, whole turns are taken off at once instead of one by one.
  if (std::abs(a) > 64 * kTurn) a = std::fmod(a, kTurn);
  // Values already in range stay as they are, so a full turn in [0, 2pi] remains 2pi instead of
  // becoming 0.
  while (a < lo)
    a += kTurn;
  while (a > hi)
    a -= kTurn;
  return a;
}

double RadiusAt(double r, double k, double theta) {
  return GetDistance(0.0, 0.0, r * std::cos(theta), k * r * std::sin(theta));
}

bool IsUsable(const TEllipseArc& e) {
  return std::isfinite(e.cx) && std::isfinite(e.cy) && std::isfinite(e.r) && e.r != 0.0 &&
         std::isfinite(e.he) && std::isfinite(e.ka) && std::isfinite(e.sa) && std::isfinite(e.da);
}

}  // namespace

double SignedDistance(TGraph_Point a, TGraph_Point b, TGraph_Point p) {
  // Turning p about a until the line is horizontal leaves the distance as a difference in y: a (0,
  // 0), b (0, 10) and p (-3, 5) give 3.
  return RotateY(p.x, p.y, a.x, a.y, -GetAngle(b.x - a.x, b.y - a.y)) - a.y;
}

bool WithinReach(const TEllipseArc& e, double ri, double ki, TGraph_Point m, double t) {
  const double outer = std::abs(e.r) * std::max(1.0, std::abs(e.he));
  const double inner = std::abs(ri) * std::max(1.0, std::abs(ki));
  // The relative allowance covers rounding in the points of the tests.
  const double reach = std::max(outer, inner) * (1 + 1e-12) + 2 * t;
  return GetDistance(e.cx, e.cy, m.x, m.y) <= reach;
}

TCurveProbe::TCurveProbe(const TEllipseArc& e, TGraph_Point m, double t)
    : e_(e), m_(m), t_(t), usable_(IsUsable(e)) {
  // The measurements keep their zero defaults here, so the public tests check usable_ before using
  // them.
  if (!usable_) return;
  rm_ = GetDistance(e.cx, e.cy, m.x, m.y);
  theta_ = GetAngle(m.x - e.cx, m.y - e.cy) - e.ka;
  rho_ = RadiusAt(e.r, e.he, theta_);
  const TiltFrame frame(e.cx, e.cy, e.ka);
  start_ = frame.OnEllipse(e.r, e.he, std::cos(e.sa), std::sin(e.sa));
  const double a = e.sa + e.da;
  end_ = frame.OnEllipse(e.r, e.he, std::cos(a), std::sin(a));
}

bool TCurveProbe::InSpan() const {
  const double lo = e_.da >= 0 ? e_.sa : e_.sa + e_.da;
  const double hi = e_.da >= 0 ? e_.sa + e_.da : e_.sa;
  // Both angles are measured from the lower end, so a span across 0 works: from 270 degrees over
  // 180, a direction of 30 lies 120 past the start and is inside.
  return IntoRange(hi - lo, 0.0, kTurn) >= IntoRange(theta_ - lo, 0.0, kTurn);
}

bool TCurveProbe::NearAnEnd() const {
  return IsNearPoint(start_, m_, t_) || IsNearPoint(end_, m_, t_);
}

bool TCurveProbe::HitEllipse(TGraph_Point& pick) const {
  if (!usable_ || !(rm_ >= rho_ - t_ && rm_ <= rho_ + t_)) return false;
  for (const double a : {0.0, kPi / 2, kPi, 3 * kPi / 2}) {
    const TGraph_Point p = EllipsePoint(e_, a);
    if (IsNearPoint(p, m_, t_)) {
      pick = p;
      return true;
    }
  }
  pick = {e_.cx, e_.cy};
  return true;
}

bool TCurveProbe::HitEllipseArc(TGraph_Point& pick) const {
  if (!usable_) return false;
  for (const TGraph_Point p : {start_, end_}) {
    if (IsNearPoint(p, m_, t_)) {
      pick = p;
      return true;
    }
  }
  // Written even when the result below is a miss, unlike in HitEllipse, so pick counts only with a
  // true result.
  pick = {e_.cx, e_.cy};
  return rm_ >= rho_ - t_ && rm_ <= rho_ + t_ && InSpan();
}

bool TCurveProbe::InEllipse() const {
  return usable_ && rm_ <= rho_ + t_;
}

bool TCurveProbe::InSector() const {
  return usable_ && rm_ <= rho_ + t_ && (InSpan() || NearAnEnd());
}

bool TCurveProbe::InSegment() const {
  if (!usable_ || !(rm_ <= rho_ + t_)) return false;
  if (!InSpan()) return NearAnEnd();
  const double sc = SignedDistance(start_, end_, {e_.cx, e_.cy});
  const double sm = SignedDistance(start_, end_, m_);
  // The mouse must not lie more than t on the centre's side of the chord.
  return sc >= 0 ? sm <= t_ : sm >= -t_;
}

bool TCurveProbe::InTangentRegion(TGraph_Point x) const {
  if (!usable_ || !(rm_ >= rho_ - t_)) return false;
  if (!InSpan()) return NearAnEnd();
  const double sc = SignedDistance(start_, end_, {e_.cx, e_.cy});
  // With start (10, 0), end (0, 10), x (10, 10) and centre (0, 0), a mouse at (8, 8) is 2 to the
  // left of both tangents, on the centre's side, and hits.
  const double h1 = SignedDistance(start_, x, m_);
  const double h2 = SignedDistance(x, end_, m_);
  return sc >= 0 ? h1 >= -t_ && h2 >= -t_ : h1 <= t_ && h2 <= t_;
}

bool TCurveProbe::InBand(double ri, double ki) const {
  if (!usable_) return false;
  const double rhoInner = RadiusAt(ri, ki, theta_);
  if (!(rm_ <= rho_ + t_ && rm_ >= rhoInner - t_)) return false;
  const double turns = std::abs(e_.da) / kTurn;
  // A sweep of 0 also counts as a whole ring here; InSpan would accept just a single direction for
  // it.
  if (std::abs(turns - std::round(turns)) <= 1e-12) return true;
  if (InSpan() || NearAnEnd()) return true;
  const TEllipseArc inner{e_.cx, e_.cy, ri, ki, e_.ka, e_.sa, e_.da};
  return IsNearPoint(EllipsePoint(inner, inner.sa), m_, t_) ||
         IsNearPoint(EllipsePoint(inner, inner.sa + inner.da), m_, t_);
}

bool HitCurve(bool whole, const TEllipseArc& e, TGraph_Point m, double t, TGraph_Point& pick) {
  TEllipseArc arc = e;
  // A sweep of 5pi becomes pi; one that is not finite becomes NaN, which makes the probe unusable.
  arc.da = IntoRange(e.da, -kTurn, kTurn);
  const TCurveProbe probe(arc, m, t);
  if (whole || std::abs(arc.da) < 1e-12 || std::abs(arc.da - kTurn) < 1e-12) {
    return probe.HitEllipse(pick);
  }
  return probe.HitEllipseArc(pick);
}

}  // namespace vesk
