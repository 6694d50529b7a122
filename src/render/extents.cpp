#include "render/extents.h"

#include <cmath>
#include <optional>
#include <string_view>
#include <utility>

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

  // The points that each kind of record adds: see GetMinMaxZahyo.
  void AddRecord(const TJwwEntLine& e) {
    AddScaled(e.att.LGrp, e.x1, e.y1);
    AddScaled(e.att.LGrp, e.x2, e.y2);
  }
  void AddRecord(const TJwwEntCircle& e) {
    AddEllipse(e.att.LGrp, e.cx, e.cy, e.cr, 1.0, 0.0, 0.0, 0.0);
  }
  void AddRecord(const TJwwEntArc& e) {
    AddEllipse(e.att.LGrp, e.cx, e.cy, e.cr, e.he, e.ka, e.sa, e.ea);
  }
  void AddRecord(const TJwwEntPnt& e) { AddScaled(e.att.LGrp, e.px, e.py); }
  void AddRecord(const TJwwEntMark& e) { AddScaled(e.att.LGrp, e.px, e.py); }
  void AddRecord(const TJwwEntText& e) {
    AddScaled(e.att.LGrp, e.x1, e.y1);
    if (const std::optional<TImageArea> area = ImageArea(jg_, e)) Add(area->x2, area->y2);
    AddText(GetTextCover(jg_, e));
  }
  void AddRecord(const TJwwEntDim& e) {
    AddScaled(e.att.LGrp, e.lin.x1, e.lin.y1);
    AddScaled(e.att.LGrp, e.lin.x2, e.lin.y2);
    AddScaled(e.att.LGrp, e.txt.x1, e.txt.y1);
    AddText(GetTextCover(jg_, e.txt));
  }
  void AddRecord(const TJwwEntSld2& e) {
    AddScaled(e.att.LGrp, e.x1, e.y1);
    AddScaled(e.att.LGrp, e.x2, e.y2);
  }
  void AddRecord(const TJwwEntSld3& e) {
    AddScaled(e.att.LGrp, e.x1, e.y1);
    AddScaled(e.att.LGrp, e.x2, e.y2);
    AddScaled(e.att.LGrp, e.x3, e.y3);
  }
  void AddRecord(const TJwwEntSld4& e) {
    AddScaled(e.att.LGrp, e.x1, e.y1);
    AddScaled(e.att.LGrp, e.x2, e.y2);
    AddScaled(e.att.LGrp, e.x3, e.y3);
    AddScaled(e.att.LGrp, e.x4, e.y4);
  }
  void AddRecord(const TJwwEntSldC& e) { AddCurvedSolid(e); }
  void AddRecord(const TJwwEntSldD& e) { AddCurvedSolid(e); }

 private:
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

  // A circular or ring solid's sweep, in radians from sa, signed; only the outer radius counts.
  template <class T>
  void AddCurvedSolid(const T& s) {
    double start = s.sa * 180.0 / kPi;
    double end = (s.sa + s.da) * 180.0 / kPi;
    if (s.da < 0) std::swap(start, end);
    AddEllipse(s.att.LGrp, s.cx, s.cy, s.cr, s.he, s.ka * 180.0 / kPi, start, end);
  }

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

// A record's reference point, in stored units of layer group lgrp: a dimension's line start,
// scaled by the line's own layer group; the first corner or base point of a record that has one;
// otherwise its centre or its position.
struct TReference {
  int lgrp;
  double x, y;
};
template <class T>
TReference ReferenceOf(const T& e) {
  if constexpr (requires { e.lin; })
    return {e.lin.att.LGrp, e.lin.x1, e.lin.y1};
  else if constexpr (requires { e.x1; })
    return {e.att.LGrp, e.x1, e.y1};
  else if constexpr (requires { e.cx; })
    return {e.att.LGrp, e.cx, e.cy};
  else
    return {e.att.LGrp, e.px, e.py};
}

// Calls visit(list, count) for the lists that take part in the extents, in the order in which
// they seed and widen them. Blocks take no part.
template <class Visit>
void ForEachExtentsList(const TJGdata& jg, Visit visit) {
  VisitLists<kKindLine, kKindCircle, kKindArc, kKindPoint, kKindMark, kKindText, kKindDim,
             kKindSld2, kKindSld3, kKindSld4, kKindSldC, kKindSldE, kKindSldO, kKindSldG>(
      jg, [&](int, std::string_view, const auto& list, int count) { visit(list, count); });
}

// The reference point of record 0 of the first non-empty kind, in drawing
// units; false when every kind is empty.
bool SeedPoint(const TJGdata& jg, double& x, double& y) {
  bool found = false;
  ForEachExtentsList(jg, [&](const auto& list, int count) {
    if (found || count < 1) return;
    const TReference r = ReferenceOf(list[0]);
    const double f = GroupScale(jg, r.lgrp);
    x = r.x / f;
    y = r.y / f;
    found = true;
  });
  return found;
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

  ForEachExtentsList(jg, [&](const auto& list, int count) {
    for (int i = 0; i < count; ++i)
      b.AddRecord(list[i]);
  });
}

}  // namespace vesk
