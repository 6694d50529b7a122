#include "render/extents.h"

#include <cmath>

#include "data/group_scale.h"
#include "graphics/ellipse.h"
#include "graphics/geometry.h"
#include "render/image_drawer.h"
#include "render/text_draw.h"

namespace vesk {

namespace {

constexpr double kLimit = 1e8;

class ExtentsBuilder {
 public:
  ExtentsBuilder(const TJGdata& jg, TExtents& ext) : jg_(jg), e_(ext) {}

  void Seed(double x, double y) {
    e_.ZahyoMinX = e_.ZahyoMaxX = x;
    e_.ZahyoMinY = e_.ZahyoMaxY = y;
    Clamp();
  }

  void Add(double x, double y) {
    if (x < e_.ZahyoMinX) e_.ZahyoMinX = x;
    if (y < e_.ZahyoMinY) e_.ZahyoMinY = y;
    if (x > e_.ZahyoMaxX) e_.ZahyoMaxX = x;
    if (y > e_.ZahyoMaxY) e_.ZahyoMaxY = y;
    Clamp();
  }

  // Everything a text entity can draw: its glyph cells, and the line it is
  // drawn as at a scale where it cannot be read.
  void AddText(const TextCover& c) {
    if (!c.drawn) return;
    Add(c.lineFrom.x, c.lineFrom.y);
    Add(c.lineTo.x, c.lineTo.y);
    if (!c.glyphs) return;
    for (const TGraph_Point& p : c.corners)
      Add(p.x, p.y);
  }

  // A point in stored units of layer group lgrp.
  void AddScaled(int lgrp, double x, double y) {
    const double f = GroupScale(jg_, lgrp);
    Add(x / f, y / f);
  }

  // Start, end and the axis points that the counter-clockwise sweep from
  // start to end passes; angles in degrees.
  void AddEllipse(int lgrp, double cx, double cy, double r, double he, double tiltDeg,
                  double startDeg, double endDeg) {
    const double sweep = NormalizeDegrees(endDeg - startDeg);
    if (std::abs(sweep) <= 1e-10) {
      for (double a : {0.0, 90.0, 180.0, 270.0})
        AddAt(lgrp, cx, cy, r, he, tiltDeg, a);
      return;
    }
    AddAt(lgrp, cx, cy, r, he, tiltDeg, startDeg);
    AddAt(lgrp, cx, cy, r, he, tiltDeg, endDeg);
    const double s = NormalizeDegrees(startDeg);
    if (sweep >= 360.0 - s) AddAt(lgrp, cx, cy, r, he, tiltDeg, 0.0);
    for (double axis : {90.0, 180.0, 270.0}) {
      double need = axis - s;
      if (need < 0) need += 360.0;
      if (sweep >= need) AddAt(lgrp, cx, cy, r, he, tiltDeg, axis);
    }
  }

 private:
  void AddAt(int lgrp, double cx, double cy, double r, double he, double tiltDeg, double deg) {
    const TGraph_Point p = EllipsePoint({cx, cy, r, he, tiltDeg * kPi / 180.0}, deg * kPi / 180.0);
    AddScaled(lgrp, p.x, p.y);
  }

  // Not-a-number compares false everywhere above, so it is kept out of the
  // result; the clamp also catches infinities.
  void Clamp() {
    if (e_.ZahyoMinX < -kLimit) e_.ZahyoMinX = -kLimit;
    if (e_.ZahyoMinY < -kLimit) e_.ZahyoMinY = -kLimit;
    if (e_.ZahyoMaxX > kLimit) e_.ZahyoMaxX = kLimit;
    if (e_.ZahyoMaxY > kLimit) e_.ZahyoMaxY = kLimit;
  }

  const TJGdata& jg_;
  TExtents& e_;
};

// The reference point of record 0 of the first non-empty kind, in drawing
// units; false when every kind is empty.
bool SeedPoint(const TJGdata& jg, double& x, double& y) {
  auto take = [&](int lgrp, double px, double py) {
    const double f = GroupScale(jg, lgrp);
    x = px / f;
    y = py / f;
    return true;
  };
  if (jg.EntLineN > 0) return take(jg.EntLine[0].att.LGrp, jg.EntLine[0].x1, jg.EntLine[0].y1);
  if (jg.EntCircN > 0) return take(jg.EntCirc[0].att.LGrp, jg.EntCirc[0].cx, jg.EntCirc[0].cy);
  if (jg.EntArcN > 0) return take(jg.EntArc[0].att.LGrp, jg.EntArc[0].cx, jg.EntArc[0].cy);
  if (jg.EntPntN > 0) return take(jg.EntPnt[0].att.LGrp, jg.EntPnt[0].px, jg.EntPnt[0].py);
  if (jg.EntMarkN > 0) return take(jg.EntMark[0].att.LGrp, jg.EntMark[0].px, jg.EntMark[0].py);
  if (jg.EntTextN > 0) return take(jg.EntText[0].att.LGrp, jg.EntText[0].x1, jg.EntText[0].y1);
  if (jg.EntDimN > 0) {
    const TJwwEntLine& l = jg.EntDim[0].lin;
    return take(l.att.LGrp, l.x1, l.y1);
  }
  if (jg.EntSld2N > 0) return take(jg.EntSld2[0].att.LGrp, jg.EntSld2[0].x1, jg.EntSld2[0].y1);
  if (jg.EntSld3N > 0) return take(jg.EntSld3[0].att.LGrp, jg.EntSld3[0].x1, jg.EntSld3[0].y1);
  if (jg.EntSld4N > 0) return take(jg.EntSld4[0].att.LGrp, jg.EntSld4[0].x1, jg.EntSld4[0].y1);
  if (jg.EntSldCN > 0) return take(jg.EntSldC[0].att.LGrp, jg.EntSldC[0].cx, jg.EntSldC[0].cy);
  if (jg.EntSldEN > 0) return take(jg.EntSldE[0].att.LGrp, jg.EntSldE[0].cx, jg.EntSldE[0].cy);
  if (jg.EntSldON > 0) return take(jg.EntSldO[0].att.LGrp, jg.EntSldO[0].cx, jg.EntSldO[0].cy);
  if (jg.EntSldGN > 0) return take(jg.EntSldG[0].att.LGrp, jg.EntSldG[0].cx, jg.EntSldG[0].cy);
  return false;
}

template <class T>
void AddCurvedSolids(ExtentsBuilder& b, const EntArray<T>& list, int n) {
  for (int i = 0; i < n; ++i) {
    const T& s = list[i];
    double start = s.sa * 180.0 / kPi;
    double end = (s.sa + s.da) * 180.0 / kPi;
    if (s.da < 0) std::swap(start, end);
    b.AddEllipse(s.att.LGrp, s.cx, s.cy, s.cr, s.he, s.ka * 180.0 / kPi, start, end);
  }
}

}  // namespace

void GetMinMaxZahyo(const TJGdata& jg, TExtents& ext) {
  ExtentsBuilder b(jg, ext);
  double sx = 0.0;
  double sy = 0.0;
  if (!SeedPoint(jg, sx, sy)) {
    if (jg.EntN == 0) ext = {-100.0, -100.0, 100.0, 100.0};
    return;
  }
  b.Seed(sx, sy);
  if (jg.EntN == 1) {
    ext.ZahyoMinX -= 100.0;
    ext.ZahyoMinY -= 100.0;
    ext.ZahyoMaxX += 100.0;
    ext.ZahyoMaxY += 100.0;
  }

  for (int i = 0; i < jg.EntLineN; ++i) {
    const TJwwEntLine& e = jg.EntLine[i];
    b.AddScaled(e.att.LGrp, e.x1, e.y1);
    b.AddScaled(e.att.LGrp, e.x2, e.y2);
  }
  for (int i = 0; i < jg.EntCircN; ++i) {
    const TJwwEntCircle& e = jg.EntCirc[i];
    b.AddEllipse(e.att.LGrp, e.cx, e.cy, e.cr, 1.0, 0.0, 0.0, 0.0);
  }
  for (int i = 0; i < jg.EntArcN; ++i) {
    const TJwwEntArc& e = jg.EntArc[i];
    b.AddEllipse(e.att.LGrp, e.cx, e.cy, e.cr, e.he, e.ka, e.sa, e.ea);
  }
  for (int i = 0; i < jg.EntPntN; ++i)
    b.AddScaled(jg.EntPnt[i].att.LGrp, jg.EntPnt[i].px, jg.EntPnt[i].py);
  for (int i = 0; i < jg.EntMarkN; ++i) {
    b.AddScaled(jg.EntMark[i].att.LGrp, jg.EntMark[i].px, jg.EntMark[i].py);
  }
  for (int i = 0; i < jg.EntTextN; ++i) {
    const TJwwEntText& e = jg.EntText[i];
    b.AddScaled(e.att.LGrp, e.x1, e.y1);
    if (const std::optional<TImageArea> area = ImageArea(jg, e)) b.Add(area->x2, area->y2);
    b.AddText(GetTextCover(jg, e));
  }
  for (int i = 0; i < jg.EntDimN; ++i) {
    const TJwwEntDim& e = jg.EntDim[i];
    b.AddScaled(e.att.LGrp, e.lin.x1, e.lin.y1);
    b.AddScaled(e.att.LGrp, e.lin.x2, e.lin.y2);
    b.AddScaled(e.att.LGrp, e.txt.x1, e.txt.y1);
    b.AddText(GetTextCover(jg, e.txt));
  }
  for (int i = 0; i < jg.EntSld2N; ++i) {
    const TJwwEntSld2& e = jg.EntSld2[i];
    b.AddScaled(e.att.LGrp, e.x1, e.y1);
    b.AddScaled(e.att.LGrp, e.x2, e.y2);
  }
  for (int i = 0; i < jg.EntSld3N; ++i) {
    const TJwwEntSld3& e = jg.EntSld3[i];
    b.AddScaled(e.att.LGrp, e.x1, e.y1);
    b.AddScaled(e.att.LGrp, e.x2, e.y2);
    b.AddScaled(e.att.LGrp, e.x3, e.y3);
  }
  for (int i = 0; i < jg.EntSld4N; ++i) {
    const TJwwEntSld4& e = jg.EntSld4[i];
    b.AddScaled(e.att.LGrp, e.x1, e.y1);
    b.AddScaled(e.att.LGrp, e.x2, e.y2);
    b.AddScaled(e.att.LGrp, e.x3, e.y3);
    b.AddScaled(e.att.LGrp, e.x4, e.y4);
  }
  AddCurvedSolids(b, jg.EntSldC, jg.EntSldCN);
  AddCurvedSolids(b, jg.EntSldE, jg.EntSldEN);
  AddCurvedSolids(b, jg.EntSldO, jg.EntSldON);
  AddCurvedSolids(b, jg.EntSldG, jg.EntSldGN);
}

}  // namespace vesk
