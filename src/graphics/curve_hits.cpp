#include "graphics/curve_hits.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace vesk {

namespace {

constexpr double kTurn = 2 * kPi;

// An angle brought into [0, 2pi] by whole turns; one that is not finite
// becomes NaN, which fails every comparison.
double IntoTurn(double a) {
  if (!std::isfinite(a)) return std::numeric_limits<double>::quiet_NaN();
  // Far out, whole turns are taken off at once instead of one by one.
  if (std::abs(a) > 64 * kTurn) a = std::fmod(a, kTurn);
  while (a < 0)
    a += kTurn;
  while (a > kTurn)
    a -= kTurn;
  return a;
}

// A sweep brought into [-2pi, 2pi] by whole turns.
double IntoSweep(double d) {
  if (!std::isfinite(d)) return std::numeric_limits<double>::quiet_NaN();
  if (std::abs(d) > 64 * kTurn) d = std::fmod(d, kTurn);
  while (d < -kTurn)
    d += kTurn;
  while (d > kTurn)
    d -= kTurn;
  return d;
}

bool IsUsable(const TEllipseArc& e) {
  return std::isfinite(e.cx) && std::isfinite(e.cy) && std::isfinite(e.r) && e.r != 0.0 &&
         std::isfinite(e.he) && std::isfinite(e.ka) && std::isfinite(e.sa) && std::isfinite(e.da);
}

// The mouse seen from the ellipse: its distance from the centre, its
// direction in the ellipse's own frame, and the curve's radius in that
// direction measured by parameter.
struct Probe {
  double rm;
  double theta;
  double rho;
};

double RadiusAt(double r, double k, double theta) {
  return GetDistance(0.0, 0.0, r * std::cos(theta), k * r * std::sin(theta));
}

Probe Look(const TEllipseArc& e, TGraph_Point m) {
  const double theta = GetAngle(m.x - e.cx, m.y - e.cy) - e.ka;
  return {GetDistance(e.cx, e.cy, m.x, m.y), theta, RadiusAt(e.r, e.he, theta)};
}

bool OnOutline(const Probe& p, double t) {
  return p.rm >= p.rho - t && p.rm <= p.rho + t;
}

// Whether direction theta lies within the span of the arc.
bool InSpan(const TEllipseArc& e, double theta) {
  const double lo = e.da >= 0 ? e.sa : e.sa + e.da;
  const double hi = e.da >= 0 ? e.sa + e.da : e.sa;
  return IntoTurn(hi - lo) >= IntoTurn(theta - lo);
}

TGraph_Point Start(const TEllipseArc& e) {
  return EllipsePoint(e, e.sa);
}

TGraph_Point End(const TEllipseArc& e) {
  return EllipsePoint(e, e.sa + e.da);
}

bool NearAnEnd(const TEllipseArc& e, TGraph_Point m, double t) {
  return IsNearPoint(Start(e), m, t) || IsNearPoint(End(e), m, t);
}

}  // namespace

bool IsNearPoint(TGraph_Point p, TGraph_Point m, double t) {
  return std::abs(p.x - m.x) <= t && std::abs(p.y - m.y) <= t;
}

double SignedDistance(TGraph_Point a, TGraph_Point b, TGraph_Point p) {
  return RotateY(p.x, p.y, a.x, a.y, -GetAngle(b.x - a.x, b.y - a.y)) - a.y;
}

bool HitEllipse(const TEllipseArc& e, TGraph_Point m, double t, TGraph_Point& pick) {
  if (!IsUsable(e) || !OnOutline(Look(e, m), t)) return false;
  for (const double a : {0.0, kPi / 2, kPi, 3 * kPi / 2}) {
    const TGraph_Point p = EllipsePoint(e, a);
    if (IsNearPoint(p, m, t)) {
      pick = p;
      return true;
    }
  }
  pick = {e.cx, e.cy};
  return true;
}

bool HitEllipseArc(const TEllipseArc& e, TGraph_Point m, double t, TGraph_Point& pick) {
  if (!IsUsable(e)) return false;
  for (const TGraph_Point p : {Start(e), End(e)}) {
    if (IsNearPoint(p, m, t)) {
      pick = p;
      return true;
    }
  }
  pick = {e.cx, e.cy};
  const Probe p = Look(e, m);
  return OnOutline(p, t) && InSpan(e, p.theta);
}

bool HitCurve(bool whole, const TEllipseArc& e, TGraph_Point m, double t, TGraph_Point& pick) {
  TEllipseArc arc = e;
  arc.da = IntoSweep(e.da);
  if (whole || std::abs(arc.da) < 1e-12 || std::abs(arc.da - kTurn) < 1e-12) {
    return HitEllipse(arc, m, t, pick);
  }
  return HitEllipseArc(arc, m, t, pick);
}

bool InEllipse(const TEllipseArc& e, TGraph_Point m, double t) {
  if (!IsUsable(e)) return false;
  const Probe p = Look(e, m);
  return p.rm <= p.rho + t;
}

bool InSector(const TEllipseArc& e, TGraph_Point m, double t) {
  if (!IsUsable(e)) return false;
  const Probe p = Look(e, m);
  return p.rm <= p.rho + t && (InSpan(e, p.theta) || NearAnEnd(e, m, t));
}

bool InSegment(const TEllipseArc& e, TGraph_Point m, double t) {
  if (!IsUsable(e)) return false;
  const Probe p = Look(e, m);
  if (!(p.rm <= p.rho + t)) return false;
  if (!InSpan(e, p.theta)) return NearAnEnd(e, m, t);
  const TGraph_Point a = Start(e);
  const TGraph_Point b = End(e);
  const double sc = SignedDistance(a, b, {e.cx, e.cy});
  const double sm = SignedDistance(a, b, m);
  // The mouse must not lie more than t on the centre's side of the chord.
  return sc >= 0 ? sm <= t : sm >= -t;
}

bool InTangentRegion(const TEllipseArc& e, TGraph_Point x, TGraph_Point m, double t) {
  if (!IsUsable(e)) return false;
  const Probe p = Look(e, m);
  if (!(p.rm >= p.rho - t)) return false;
  if (!InSpan(e, p.theta)) return NearAnEnd(e, m, t);
  const TGraph_Point a = Start(e);
  const TGraph_Point b = End(e);
  const double sc = SignedDistance(a, b, {e.cx, e.cy});
  const double h1 = SignedDistance(a, x, m);
  const double h2 = SignedDistance(x, b, m);
  return sc >= 0 ? h1 >= -t && h2 >= -t : h1 <= t && h2 <= t;
}

bool InBand(const TEllipseArc& e, double ri, double ki, TGraph_Point m, double t) {
  if (!IsUsable(e)) return false;
  const Probe p = Look(e, m);
  const double rhoInner = RadiusAt(ri, ki, p.theta);
  if (!(p.rm <= p.rho + t && p.rm >= rhoInner - t)) return false;
  const double turns = std::abs(e.da) / kTurn;
  if (std::abs(turns - std::round(turns)) <= 1e-12) return true;
  if (InSpan(e, p.theta)) return true;
  const TEllipseArc inner{e.cx, e.cy, ri, ki, e.ka, e.sa, e.da};
  return NearAnEnd(e, m, t) || NearAnEnd(inner, m, t);
}

bool WithinReach(const TEllipseArc& e, double ri, double ki, TGraph_Point m, double t) {
  const double outer = std::abs(e.r) * std::max(1.0, std::abs(e.he));
  const double inner = std::abs(ri) * std::max(1.0, std::abs(ki));
  // The relative allowance covers rounding in the points of the tests.
  const double reach = std::max(outer, inner) * (1 + 1e-12) + 2 * t;
  return GetDistance(e.cx, e.cy, m.x, m.y) <= reach;
}

}  // namespace vesk
