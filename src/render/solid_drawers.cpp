/*
 * Draws solids by collecting an outline in t.WorldPts and handing it over as a polygon or
 * polyline. Each drawer first sets pen and brush, then divides lengths by the layer-group scale;
 * corner solids go through DrawCorners, curved ones through FillWorldArc. WorldPts is a shared
 * buffer, emptied before an outline is built and again after it is drawn. The brush stays set
 * afterwards, which is why the drawing pass clears it before the lines.
 */
#include "render/solid_drawers.h"

#include <array>
#include <cmath>
#include <initializer_list>

#include "data/group_scale.h"
#include "graphics/ellipse.h"
#include "graphics/geometry.h"
#include "graphics/pen_brush.h"
#include "graphics/world_draw.h"

namespace vesk {

namespace {

// Counts steps, not points: an open arc needs one point more than it has steps, 73 for 72.
constexpr int kArcSteps = kCurveSteps;

// Colour number 10 means the solid carries its own colour value.
void SetSolidColors(TDrawTarget& t, int col, int color) {
  // Pen and brush get the same colour here, so the outline does not stand out from the fill.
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

// count points of the curve from parameter a0 on, the parameter advanced by
// addition of step.
void AddCurvePoints(TDrawTarget& t, const TiltFrame& frame, double r, double he, double a0,
                    double step, int count) {
  // A negative step walks the curve backwards, which the inner edge of a ring relies on.
  double a = a0;
  for (int i = 0; i < count; ++i) {
    t.WorldPts.push_back(frame.OnEllipse(r, he, std::cos(a), std::sin(a)));
    a += step;
  }
}

// The 73 arc points from sa over da.
void AddArcPoints(TDrawTarget& t, const TiltFrame& frame, double r, double he, double sa,
                  double da) {
  // A sweep of 90 degrees gives steps of 1.25 degrees; a negative da runs clockwise from sa.
  AddCurvePoints(t, frame, r, he, sa, da / kArcSteps, kArcSteps + 1);
}

// The first count points of the whole curve, at 0, 5, 10 ... degrees.
void AddWholeCurve(TDrawTarget& t, const TiltFrame& frame, double r, double he, int count) {
  // With 72 points the curve stops at 355 degrees; the 73rd repeats the start at 360 and closes
  // it.
  const std::array<CosSin, kCurveSteps + 1>& angles = WholeCurveAngles();
  for (int i = 0; i < count; ++i)
    t.WorldPts.push_back(frame.OnEllipse(r, he, angles[i].c, angles[i].s));
}

// Shape codes arrive as doubles in the same parameter as an inner radius, hence the comparison
// with a tolerance.
bool IsCode(double code, double v) {
  return std::abs(code - v) <= 1e-12;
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

void FillWorldArc(TDrawTarget& t, int kind, double cx, double cy, double r, double he, double ka,
                  double sa, double da, double extra) {
  t.WorldPts.clear();
  const TiltFrame frame(cx, cy, ka);
  switch (kind) {
    case kArcSolid:
      if (IsCode(extra, TJwwEntSldC::kWholeDisc)) {
        // The polygon closes itself, so the repeated point at 360 degrees is left out; sa and da
        // play no part.
        AddWholeCurve(t, frame, r, he, kArcSteps);
      } else {
        AddArcPoints(t, frame, r, he, sa, da);
        if (IsCode(extra, TJwwEntSldC::kSector)) {
          // The centre follows the last arc point, so the two remaining edges become the radii of
          // the sector. A segment adds nothing and is closed by its chord.
          AddPoint(t, cx, cy);
        } else if (!IsCode(extra, TJwwEntSldC::kSegment)) {
          // Any other code closes the arc through a corner computed from its two end points. This
          // has to come after AddArcPoints and before another point is added, because front() and
          // back() must be the arc's ends.
          const TGraph_Point q = FilletCorner({cx, cy, r, he, ka, sa, da}, t.WorldPts.front(),
                                              t.WorldPts.back(), kDrawSnap);
          AddPoint(t, q.x, q.y);
        }
      }
      FillPolygon(t);
      return;
    case kArcStrip:
      if (IsCode(extra, TJwwEntSldC::kWholeDisc)) {
        // A polyline is not closed for us, so the whole curve needs its 73rd point here.
        AddWholeCurve(t, frame, r, he, kArcSteps + 1);
      } else {
        AddArcPoints(t, frame, r, he, sa, da);
      }
      DrawPolyline(t);
      return;
    case kArcRingScaled:
    case kArcRingOffset: {
      const double ri = extra;
      // For r = 10, he = 0.5 and ri = 8, the scaled ring keeps 0.5 and has inner half-axes 8 and
      // 4. The offset ring stays 2 inside on both axes, 8 and 3, which is a flatness of 0.375.
      const double h2 = kind == kArcRingOffset ? OffsetRingInnerFlatness(he, r, ri) : he;
      AddArcPoints(t, frame, r, he, sa, da);
      // The inner curve runs back from the end of the arc to its start.
      AddCurvePoints(t, frame, ri, h2, sa + da, -(da / kArcSteps), kArcSteps + 1);
      // The outline now has 146 points, and the closing edge joins the inner start to the outer
      // start. An inner curve run forwards would make the two connecting edges cut across the
      // ring.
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
  // Takes the numbers in pairs, so the list must hold an even count.
  for (auto it = xy.begin(); it != xy.end(); it += 2)
    AddPoint(t, it[0] / f, it[1] / f);
  // Four numbers are two corners, which enclose no area to fill.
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
  // fl is a shape code, not a length, so it is passed undivided; the angles are radians already.
  FillWorldArc(t, kind, e.cx / f, e.cy / f, e.cr / f, e.he, e.ka, e.sa, e.da, e.fl);
}

void DrawRing(const TJGdata& jg, TDrawTarget& t, const TJwwEntSldD& e, int kind) {
  const double f = GroupScale(jg, e.att.LGrp);
  SetSolidColors(t, e.att.Col, e.Color);
  // Here the last argument is the inner radius, a length, and must be scaled like the outer one.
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
