#include "render/solid_drawers.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "data/group_scale.h"
#include "graphics/geometry.h"
#include "graphics/pen_brush.h"
#include "graphics/world_draw.h"

namespace vesk {

namespace {

constexpr int kArcSteps = 72;

// Colour number 10 means the solid carries its own colour value.
void SetSolidColors(TDrawTarget& t, int col, int color) {
  if (col == 10) {
    t.canvas.SetPenColor(color);
    t.canvas.SetPenStyle(PenStyle::Solid);
    t.canvas.SetPenWidth(0);
    t.canvas.SetBrushColor(color);
    t.canvas.SetBrushStyle(BrushStyle::Solid);
  } else {
    SetEntityPen(t.canvas, t.GraAtt, col, 1);
    SetEntityBrush(t.canvas, t.GraAtt, col, 1);
  }
}

void AddPoint(TDrawTarget& t, double x, double y) {
  t.WorldPts.push_back({x, y});
}

// Point of the ellipse (semi-axes r and r * he, tilted by ka) at parameter a.
TGraph_Point EllipsePoint(double cx, double cy, double r, double he, double ka, double a) {
  const double px = r * std::cos(a);
  const double py = r * he * std::sin(a);
  return {cx + RotateX(px, py, 0.0, 0.0, ka), cy + RotateY(px, py, 0.0, 0.0, ka)};
}

// The 73 arc points from sa over da, the parameter accumulated by addition.
void AddArcPoints(TDrawTarget& t, double cx, double cy, double r, double he, double ka, double sa,
                  double da) {
  const double step = da / kArcSteps;
  double a = sa;
  for (int i = 0; i <= kArcSteps; ++i) {
    const TGraph_Point p = EllipsePoint(cx, cy, r, he, ka, a);
    AddPoint(t, p.x, p.y);
    a += step;
  }
}

// Points of the whole curve at 0, 5, 10 ... degrees, accumulated by addition.
void AddWholeCurve(TDrawTarget& t, double cx, double cy, double r, double he, double ka,
                   int count) {
  double a = 0.0;
  for (int i = 0; i < count; ++i) {
    const TGraph_Point p = EllipsePoint(cx, cy, r, he, ka, a);
    AddPoint(t, p.x, p.y);
    a += kPi / 36.0;
  }
}

bool IsCode(double code, double v) {
  return std::abs(code - v) <= 1e-12;
}

double Snap(double v) {
  return 1e-8 * std::trunc(v / 1e-8 + 0.5);
}

bool SnapsToZero(double v) {
  return Snap(v) == 0.0;
}

bool Within(double v, double a, double b) {
  return v >= std::min(a, b) - 1e-8 && v <= std::max(a, b) + 1e-8;
}

void FillPolygon(TDrawTarget& t) {
  DrawWorldPolygon(t);
  t.WorldPts.clear();
}

void DrawPolyline(TDrawTarget& t) {
  DrawWorldPolyline(t);
  t.WorldPts.clear();
}

}  // namespace

int IntersectLines(double& x, double& y, double ax1, double ay1, double ax2, double ay2, double bx1,
                   double by1, double bx2, double by2) {
  const bool verticalA = SnapsToZero(ax1 - ax2);
  const bool verticalB = SnapsToZero(bx1 - bx2);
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
    if (SnapsToZero(mA - mB)) return 0;
    const double qA = ay1 - mA * ax1;
    const double qB = by1 - mB * bx1;
    rx = (qB - qA) / (mA - mB);
    ry = qA + mA * rx;
  }
  x = rx;
  y = ry;
  const bool inside =
      Within(rx, ax1, ax2) && Within(ry, ay1, ay2) && Within(rx, bx1, bx2) && Within(ry, by1, by2);
  return inside ? 1 : 2;
}

void FillWorldArc(TDrawTarget& t, int kind, double cx, double cy, double r, double he, double ka,
                  double sa, double da, double extra) {
  t.WorldPts.clear();
  switch (kind) {
    case kArcSolid:
      if (IsCode(extra, 100)) {
        AddWholeCurve(t, cx, cy, r, he, ka, kArcSteps);
      } else {
        AddArcPoints(t, cx, cy, r, he, ka, sa, da);
        if (IsCode(extra, 0)) {
          AddPoint(t, cx, cy);
        } else if (!IsCode(extra, 5)) {
          // Corner fillet: the corner where the tangents at both ends meet.
          const TGraph_Point a0 = t.WorldPts.front();
          const TGraph_Point a72 = t.WorldPts.back();
          const double d0 = sa + ka + kPi / 2;
          const double d1 = ka + sa + da - kPi / 2;
          // Parallel tangents leave the corner at the centre.
          double qx = cx;
          double qy = cy;
          IntersectLines(qx, qy, a0.x, a0.y, a0.x + 10 * std::cos(d0), a0.y + 10 * std::sin(d0),
                         a72.x, a72.y, a72.x + 10 * std::cos(d1), a72.y + 10 * std::sin(d1));
          AddPoint(t, qx, qy);
        }
      }
      FillPolygon(t);
      return;
    case kArcStrip:
      if (IsCode(extra, 100)) {
        AddWholeCurve(t, cx, cy, r, he, ka, kArcSteps + 1);
      } else {
        AddArcPoints(t, cx, cy, r, he, ka, sa, da);
      }
      DrawPolyline(t);
      return;
    case kArcRingScaled:
    case kArcRingOffset: {
      const double ri = extra;
      // The offset ring's inner flatness divides by ri; an inner radius of 0
      // is a single point whatever its flatness.
      double h2 = he;
      if (kind == kArcRingOffset) h2 = ri != 0.0 ? (he * r - r) / ri + 1 : 0.0;
      AddArcPoints(t, cx, cy, r, he, ka, sa, da);
      const double step = da / kArcSteps;
      double u = sa + da;
      for (int j = 0; j <= kArcSteps; ++j) {
        const TGraph_Point p = EllipsePoint(cx, cy, ri, h2, ka, u);
        AddPoint(t, p.x, p.y);
        u -= step;
      }
      FillPolygon(t);
      return;
    }
    default:
      return;
  }
}

namespace {

// A corner solid in its colours: two corners as a line, more as a filled
// polygon. Corners are given as stored, x then y.
void DrawCorners(const TJGdata& jg, TDrawTarget& t, const TJwwEntAttr& att, int color,
                 std::initializer_list<double> xy) {
  const double f = GroupScale(jg, att.LGrp);
  SetSolidColors(t, att.Col, color);
  t.WorldPts.clear();
  for (auto it = xy.begin(); it != xy.end(); it += 2)
    AddPoint(t, it[0] / f, it[1] / f);
  if (xy.size() == 4) {
    DrawPolyline(t);
  } else {
    FillPolygon(t);
  }
}

}  // namespace

void GLDrawSolid2(const TJGdata& jg, TDrawTarget& t, const TJwwEntSld2& e) {
  DrawCorners(jg, t, e.att, e.Color, {e.x1, e.y1, e.x2, e.y2});
}

void GLDrawSolid3(const TJGdata& jg, TDrawTarget& t, const TJwwEntSld3& e) {
  DrawCorners(jg, t, e.att, e.Color, {e.x1, e.y1, e.x2, e.y2, e.x3, e.y3});
}

void GLDrawSolid4(const TJGdata& jg, TDrawTarget& t, const TJwwEntSld4& e) {
  DrawCorners(jg, t, e.att, e.Color, {e.x1, e.y1, e.x2, e.y2, e.x3, e.y3, e.x4, e.y4});
}

namespace {

void DrawCurved(const TJGdata& jg, TDrawTarget& t, const TJwwEntSldC& e, int kind) {
  const double f = GroupScale(jg, e.att.LGrp);
  SetSolidColors(t, e.att.Col, e.Color);
  FillWorldArc(t, kind, e.cx / f, e.cy / f, e.cr / f, e.he, e.ka, e.sa, e.da, e.fl);
}

void DrawRing(const TJGdata& jg, TDrawTarget& t, const TJwwEntSldD& e, int kind) {
  const double f = GroupScale(jg, e.att.LGrp);
  SetSolidColors(t, e.att.Col, e.Color);
  FillWorldArc(t, kind, e.cx / f, e.cy / f, e.cr / f, e.he, e.ka, e.sa, e.da, e.ri / f);
}

}  // namespace

void GLDrawSolidC(const TJGdata& jg, TDrawTarget& t, const TJwwEntSldC& e) {
  DrawCurved(jg, t, e, kArcSolid);
}

void GLDrawSolidE(const TJGdata& jg, TDrawTarget& t, const TJwwEntSldC& e) {
  DrawCurved(jg, t, e, kArcStrip);
}

void GLDrawSolidO(const TJGdata& jg, TDrawTarget& t, const TJwwEntSldD& e) {
  DrawRing(jg, t, e, kArcRingScaled);
}

void GLDrawSolidG(const TJGdata& jg, TDrawTarget& t, const TJwwEntSldD& e) {
  DrawRing(jg, t, e, kArcRingOffset);
}

}  // namespace vesk
