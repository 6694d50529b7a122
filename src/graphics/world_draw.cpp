/*
 * Clips shapes given in drawing units to the target's view, converts them to pixels and hands them
 * to the pixel drawing functions. Ellipses and arcs become single clipped lines, and a rectangle
 * cut by the view goes on as a polygon. A filled polygon is mapped unclipped. Polylines and
 * polygons read WorldPts and collect their pixels in PixelPts, which is emptied after use; a cut
 * rectangle overwrites and then clears WorldPts.
 */
#include "graphics/world_draw.h"

#include <array>
#include <cmath>

#include "graphics/clip.h"
#include "graphics/ellipse.h"
#include "graphics/pixel_draw.h"

namespace vesk {

namespace {

constexpr double kMaxPolygonEdgePixels = 10000.0;

int ViewOutCode(const TViewWindow& v, double x, double y) {
  return OutCode(x, y, v.DispX1, v.DispY1, v.DispX2, v.DispY2);
}

int ViewClipLine(const TViewWindow& v, double& x1, double& y1, double& x2, double& y2) {
  return ClipLine(x1, y1, x2, y2, v.DispX1, v.DispY1, v.DispX2, v.DispY2);
}

PixelPoint ToPixel(const TViewWindow& v, double x, double y) {
  return {PixelX(v, x), PixelY(v, y)};
}

// True when every point of WorldPts lies beyond one common edge of the view.
bool AllBeyondOneEdge(const TDrawTarget& t) {
  // The AND keeps only the edge bits that all points share: codes 5 and 1 leave 1, codes 1 and 2
  // leave 0, so a shape surrounding the view is not rejected. An empty list would leave 15, hence
  // the count checks in the callers.
  int common = 15;
  for (const TGraph_Point& p : t.WorldPts)
    common &= ViewOutCode(t.view, p.x, p.y);
  return common != 0;
}

// Chords between 73 points of the ellipse; angle(i) gives the cosine and
// sine of the parameter of point i.
template <class Angle>
void DrawChords(TDrawTarget& t, double cx, double cy, double r, double he, double ka, Angle angle) {
  const TiltFrame frame(cx, cy, ka);
  TGraph_Point prev;
  for (int i = 0; i <= kCurveSteps; ++i) {
    const auto [ca, sa] = angle(i);
    const TGraph_Point p = frame.OnEllipse(r, he, ca, sa);
    if (i > 0) DrawWorldLine(t, prev.x, prev.y, p.x, p.y);
    prev = p;
  }
}

}  // namespace

void DrawWorldLine(TDrawTarget& t, double x1, double y1, double x2, double y2) {
  if (ViewClipLine(t.view, x1, y1, x2, y2) == 2) return;
  DrawPixelLine(t.canvas, PixelX(t.view, x1), PixelY(t.view, y1), PixelX(t.view, x2),
                PixelY(t.view, y2));
}

void DrawWorldEllipse(TDrawTarget& t, double cx, double cy, double r, double he, double ka) {
  const std::array<CosSin, kCurveSteps + 1>& angles = WholeCurveAngles();
  DrawChords(t, cx, cy, r, he, ka, [&angles](int i) { return angles[i]; });
}

void DrawWorldArc(TDrawTarget& t, double cx, double cy, double r, double he, double ka, double sa,
                  double da) {
  const double step = da / kCurveSteps;
  double a = sa;
  // The lambda ignores the index and advances a itself, so it relies on DrawChords asking once per
  // point in rising order. A da of pi/2 gives steps of 1.25 degrees.
  DrawChords(t, cx, cy, r, he, ka, [&a, step](int) {
    const CosSin p{std::cos(a), std::sin(a)};
    a += step;
    return p;
  });
}

void DrawWorldPolyline(TDrawTarget& t) {
  if (t.WorldPtN() < 2) return;
  if (AllBeyondOneEdge(t)) return;
  t.PixelPts.clear();
  // Clip results 0, 0, 1, 2 give one polyline of four points: the first segment adds both ends,
  // the next two only their far end, the 1 draws the run and the 2 adds nothing. Clipping works on
  // copies, so WorldPts stays as it was.
  for (int i = 1; i < t.WorldPtN(); ++i) {
    TGraph_Point p = t.WorldPts[i - 1];
    TGraph_Point q = t.WorldPts[i];
    const int r = ViewClipLine(t.view, p.x, p.y, q.x, q.y);
    if (r == 2) {
      if (t.PixelPtN() >= 2) DrawPixelPolyline(t);
      t.PixelPts.clear();
      continue;
    }
    if (t.PixelPts.empty()) t.PixelPts.push_back(ToPixel(t.view, p.x, p.y));
    t.PixelPts.push_back(ToPixel(t.view, q.x, q.y));
    if (r == 1 && t.PixelPtN() >= 2) {
      DrawPixelPolyline(t);
      t.PixelPts.clear();
    }
  }
  if (t.PixelPtN() >= 2) DrawPixelPolyline(t);
  t.PixelPts.clear();
}

void DrawWorldPolygon(TDrawTarget& t) {
  if (t.WorldPtN() < 3) return;
  if (AllBeyondOneEdge(t)) return;
  // The fill maps points without clipping, so a point that is not a finite
  // number would reach the canvas: such a polygon is not drawn at all.
  for (const TGraph_Point& p : t.WorldPts) {
    if (!std::isfinite(p.x) || !std::isfinite(p.y)) return;
  }
  const TGraph_Point first = t.WorldPts[0];
  const TGraph_Point second = t.WorldPts[1];
  // Only the first edge is measured: at 50 pixels per unit, 300 units make 15000 pixels and leave
  // just the outline.
  if (GetDistance(first.x, first.y, second.x, second.y) * t.view.DispScale >
      kMaxPolygonEdgePixels) {
    t.WorldPts.push_back(first);
    DrawWorldPolyline(t);
    return;
  }
  t.PixelPts.clear();
  for (const TGraph_Point& p : t.WorldPts)
    t.PixelPts.push_back(ToPixel(t.view, p.x, p.y));
  DrawPixelPolygon(t);
  t.PixelPts.clear();
}

void DrawWorldRect(TDrawTarget& t, double x1, double y1, double x2, double y2) {
  const TViewWindow& v = t.view;
  const int k = ClipBox(x1, y1, x2, y2, v.DispX1, v.DispY1, v.DispX2, v.DispY2);
  if (k == 2) return;
  if (k == 0) {
    DrawPixelRect(t.canvas, PixelX(v, x1), PixelY(v, y1), PixelX(v, x2), PixelY(v, y2));
    return;
  }
  // The corners go round in order, and the side from x1 to x2 comes first, so that side decides
  // between fill and outline.
  t.WorldPts.assign({{x1, y1}, {x2, y1}, {x2, y2}, {x1, y2}});
  DrawWorldPolygon(t);
  t.WorldPts.clear();
}

}  // namespace vesk
