#include "render/shape_drawers.h"

#include <cmath>

#include "data/group_scale.h"
#include "graphics/geometry.h"
#include "graphics/marks.h"
#include "graphics/pen_brush.h"
#include "graphics/world_draw.h"

namespace vesk {

namespace {}  // namespace

void GLDrawLine(const TJGdata& jg, TDrawTarget& t, const TJwwEntLine& e) {
  const double f = GroupScale(jg, e.att.LGrp);
  SetEntityPen(t.canvas, t.GraAtt, e.att.Col, e.att.Ltp);
  DrawWorldLine(t, e.x1 / f, e.y1 / f, e.x2 / f, e.y2 / f);
}

void GLDrawCirc(const TJGdata& jg, TDrawTarget& t, const TJwwEntCircle& e) {
  const double f = GroupScale(jg, e.att.LGrp);
  SetEntityPen(t.canvas, t.GraAtt, e.att.Col, e.att.Ltp);
  DrawWorldEllipse(t, e.cx / f, e.cy / f, e.cr / f, 1.0, 0.0);
}

void GLDrawArc(const TJGdata& jg, TDrawTarget& t, const TJwwEntArc& e) {
  const double f = GroupScale(jg, e.att.LGrp);
  const double s0 = NormalizeDegrees(e.sa);
  const double w = NormalizeDegrees(e.ea - e.sa);
  const double tilt = e.ka * kPi / 180.0;
  SetEntityPen(t.canvas, t.GraAtt, e.att.Col, e.att.Ltp);
  if (std::abs(w) <= 1e-10) {
    DrawWorldEllipse(t, e.cx / f, e.cy / f, e.cr / f, e.he, tilt);
  } else {
    DrawWorldArc(t, e.cx / f, e.cy / f, e.cr / f, e.he, tilt, s0 * kPi / 180.0, w * kPi / 180.0);
  }
}

void GLDrawPnt(const TJGdata& jg, TDrawTarget& t, const TJwwEntPnt& e) {
  const double f = GroupScale(jg, e.att.LGrp);
  DrawWorldMark(t, 0, e.px / f, e.py / f, 0.0, 1.0, e.att.Col, e.att.Wid);
}

void GLDrawMark(const TJGdata& jg, TDrawTarget& t, const TJwwEntMark& e) {
  const double f = GroupScale(jg, e.att.LGrp);
  DrawWorldMark(t, e.cod, e.px / f, e.py / f, e.ang * kPi / 180.0, e.bai, e.att.Col, e.att.Wid);
}

}  // namespace vesk
