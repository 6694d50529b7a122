#include "app/element_pick.h"

#include <array>
#include <initializer_list>
#include <string_view>

#include "data/group_scale.h"
#include "graphics/curve_hits.h"
#include "graphics/ellipse.h"
#include "graphics/pen_brush.h"
#include "graphics/world_draw.h"

namespace vesk {

namespace {

class Picker {
 public:
  Picker(const TJGdata& jg, double x, double y, double t) : jg_(jg), m_{x, y}, t_(t) {
    for (int g = 0; g < kGroups; ++g)
      scale_[g] = GroupScale(jg, g);
  }

  // The divisor of layer group lgrp, looked up once per pick for the groups
  // there are.
  double Scale(int lgrp) const {
    return lgrp >= 0 && lgrp < kGroups ? scale_[lgrp] : GroupScale(jg_, lgrp);
  }

  // The first of the stored points (x, y pairs) near the mouse.
  bool AnyPoint(int lgrp, std::initializer_list<double> xy) {
    const double f = Scale(lgrp);
    for (auto it = xy.begin(); it != xy.end(); it += 2) {
      const TGraph_Point p{it[0] / f, it[1] / f};
      if (IsNearPoint(p, m_, t_)) {
        pick = p;
        return true;
      }
    }
    return false;
  }

  bool Circle(const TJwwEntCircle& e) {
    const double f = Scale(e.att.LGrp);
    const TEllipseArc c{e.cx / f, e.cy / f, e.cr / f, 1.0, 0.0, 0.0, 2 * kPi};
    return WithinReach(c, 0, 0, m_, t_) && HitCurve(true, c, m_, t_, pick);
  }

  bool Arc(const TJwwEntArc& e) {
    const TRecordArc a = ArcFromRecord(e, Scale(e.att.LGrp));
    return WithinReach(a.arc, 0, 0, m_, t_) && HitCurve(a.whole, a.arc, m_, t_, pick);
  }

  bool CurvedSolid(const TJwwEntSldC& e) {
    const TEllipseArc c = Curve(e);
    if (e.FilletCorner()) return Fillet(c);
    if (!WithinReach(c, 0, 0, m_, t_)) return false;
    const TCurveProbe probe(c, m_, t_);
    switch (e.fl) {
      case TJwwEntSldC::kWholeDisc:
        if (!probe.InEllipse()) return false;
        if (!probe.HitEllipse(pick)) pick = Centre(c);
        return true;
      case TJwwEntSldC::kSector:
        return Region(probe, c, probe.InSector());
      default:
        return Region(probe, c, probe.InSegment());
    }
  }

  bool ArcStrip(const TJwwEntSldC& e) {
    const TEllipseArc c = Curve(e);
    if (!WithinReach(c, 0, 0, m_, t_)) return false;
    const TCurveProbe probe(c, m_, t_);
    return e.fl != 0 ? probe.HitEllipse(pick) : probe.HitEllipseArc(pick);
  }

  bool Ring(const TJwwEntSldD& e, bool offset) {
    const TEllipseArc c = Curve(e);
    const double ri = e.ri / Scale(e.att.LGrp);
    const double ki = offset ? OffsetRingInnerFlatness(c.he, c.r, ri) : c.he;
    if (!WithinReach(c, ri, ki, m_, t_)) return false;
    const TCurveProbe outer(c, m_, t_);
    const TCurveProbe inner({c.cx, c.cy, ri, ki, c.ka, c.sa, c.da}, m_, t_);
    // A hit at an end of the outer or the inner arc picks that end.
    for (const TCurveProbe* arc : {&outer, &inner}) {
      if (arc->HitEllipseArc(pick) && !IsSamePoint(pick.x, pick.y, c.cx, c.cy)) return true;
    }
    pick = Centre(c);
    return outer.InBand(ri, ki);
  }

  TGraph_Point pick;

 private:
  template <class T>
  TEllipseArc Curve(const T& e) const {
    const double f = Scale(e.att.LGrp);
    return {e.cx / f, e.cy / f, e.cr / f, e.he, e.ka, e.sa, e.da};
  }

  static TGraph_Point Centre(const TEllipseArc& c) { return {c.cx, c.cy}; }

  // A sector or segment: inside the region it is a hit at an end of the arc
  // when one is near, else at the centre; outside, the arc's outline decides.
  bool Region(const TCurveProbe& probe, const TEllipseArc& c, bool inside) {
    if (!inside) return probe.HitEllipseArc(pick);
    pick = Centre(c);
    for (const TGraph_Point p : {probe.Start(), probe.End()}) {
      if (IsNearPoint(p, m_, t_)) {
        pick = p;
        break;
      }
    }
    return true;
  }

  // A corner fillet: its three corners, then the region between the arc and
  // the tangents, then the arc's outline. The region reaches far beyond the
  // curve when the tangents are nearly parallel, so there is no quick
  // rejection.
  bool Fillet(const TEllipseArc& c) {
    const TCurveProbe probe(c, m_, t_);
    if (!probe.Usable()) return false;
    const TGraph_Point x = FilletCorner(c, probe.Start(), probe.End(), kPickSnap);
    for (const TGraph_Point p : {probe.Start(), probe.End(), x}) {
      if (IsNearPoint(p, m_, t_)) {
        pick = p;
        return true;
      }
    }
    if (probe.InTangentRegion(x)) {
      pick = Centre(c);
      return true;
    }
    return probe.HitEllipseArc(pick);
  }

  static constexpr int kGroups = 16;

  const TJGdata& jg_;
  TGraph_Point m_;
  double t_;
  std::array<double, kGroups> scale_;
};

// The index of the first entity of the list that `hit` accepts, or -1.
template <class T, class Hit>
int FirstHit(const EntArray<T>& list, int n, Hit hit) {
  for (int i = 0; i < n; ++i) {
    if (hit(list[i])) return i;
  }
  return -1;
}

}  // namespace

bool GetElement2(const TJGdata& jg, double srx, double sry, double sra, int& etp, int& eno,
                 double& picx, double& picy) {
  Picker k(jg, srx, sry, sra);
  int found = -1;
  const auto hit = [&](auto kind, const auto& e) {
    if constexpr (kind == kKindPoint || kind == kKindMark) {
      return k.AnyPoint(e.att.LGrp, {e.px, e.py});
    } else if constexpr (kind == kKindLine || kind == kKindSld2) {
      return k.AnyPoint(e.att.LGrp, {e.x1, e.y1, e.x2, e.y2});
    } else if constexpr (kind == kKindCircle) {
      return k.Circle(e);
    } else if constexpr (kind == kKindArc) {
      return k.Arc(e);
    } else if constexpr (kind == kKindText) {
      return k.AnyPoint(e.att.LGrp, {e.x1, e.y1});
    } else if constexpr (kind == kKindDim) {
      return k.AnyPoint(e.lin.att.LGrp, {e.lin.x1, e.lin.y1, e.lin.x2, e.lin.y2}) ||
             k.AnyPoint(e.txt.att.LGrp, {e.txt.x1, e.txt.y1});
    } else if constexpr (kind == kKindSld3) {
      return k.AnyPoint(e.att.LGrp, {e.x1, e.y1, e.x2, e.y2, e.x3, e.y3});
    } else if constexpr (kind == kKindSld4) {
      return k.AnyPoint(e.att.LGrp, {e.x1, e.y1, e.x2, e.y2, e.x3, e.y3, e.x4, e.y4});
    } else if constexpr (kind == kKindSldC) {
      return k.CurvedSolid(e);
    } else if constexpr (kind == kKindSldE) {
      return k.ArcStrip(e);
    } else {
      static_assert(kind == kKindSldO || kind == kKindSldG);
      return k.Ring(e, kind == kKindSldG);
    }
  };
  // Blocks are never picked.
  VisitLists<kKindPoint, kKindMark, kKindLine, kKindCircle, kKindArc, kKindText, kKindDim,
             kKindSld2, kKindSld3, kKindSld4, kKindSldC, kKindSldE, kKindSldO, kKindSldG>(
      jg, [&](auto kind, std::string_view, const auto& list, int n) {
        if (found >= 0) return;
        found = FirstHit(list, n, [&](const auto& e) { return hit(kind, e); });
        if (found >= 0) etp = kind;
      });
  if (found < 0) {
    etp = eno = 0;
    picx = picy = 0.0;
    return false;
  }
  eno = found;
  picx = k.pick.x;
  picy = k.pick.y;
  return true;
}

void DrawPickSquare(TDrawTarget& t, int aCol, double picx, double picy, double half) {
  SetPenAttr(t.canvas, aCol, 0, 2);
  DrawWorldRect(t, picx - half, picy - half, picx + half, picy + half);
}

}  // namespace vesk
