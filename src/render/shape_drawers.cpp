/*
 * Lines, circles and arcs set the canvas pen before they draw, while points and marks set none
 * here and pass colour and width on to DrawWorldMark.
 */
#include "render/shape_drawers.h"

#include "data/group_scale.h"
#include "graphics/ellipse.h"
#include "graphics/geometry.h"
#include "graphics/marks.h"
#include "graphics/pen_brush.h"
#include "graphics/world_draw.h"

namespace vesk {

void GLDrawLine(const TJGdata& jg, TDrawTarget& t, const TJwwEntLine& e) {
  const double f = GroupScale(jg, e.att.LGrp);
  SetEntityPen(t.canvas, t.GraAtt, e.att.Col, e.att.Ltp);
  DrawWorldLine(t, e.x1 / f, e.y1 / f, e.x2 / f, e.y2 / f);
}

void GLDrawCirc(const TJGdata& jg, TDrawTarget& t, const TJwwEntCircle& e) {
  const double f = GroupScale(jg, e.att.LGrp);
  SetEntityPen(t.canvas, t.GraAtt, e.att.Col, e.att.Ltp);
  // The radius is scaled like the centre: stored centre (200, 100) and radius 50 at scale 2 give
  // (100, 50) and 25.
  DrawWorldEllipse(t, e.cx / f, e.cy / f, e.cr / f, 1.0, 0.0);
}

void GLDrawArc(const TJGdata& jg, TDrawTarget& t, const TJwwEntArc& e) {
  // The scale goes into the conversion, so the values of a.arc are not divided again below.
  const TRecordArc a = ArcFromRecord(e, GroupScale(jg, e.att.LGrp));
  SetEntityPen(t.canvas, t.GraAtt, e.att.Col, e.att.Ltp);
  if (a.whole) {
    DrawWorldEllipse(t, a.arc.cx, a.arc.cy, a.arc.r, a.arc.he, a.arc.ka);
  } else {
    DrawWorldArc(t, a.arc.cx, a.arc.cy, a.arc.r, a.arc.he, a.arc.ka, a.arc.sa, a.arc.da);
  }
}

void GLDrawPnt(const TJGdata& jg, TDrawTarget& t, const TJwwEntPnt& e) {
  const double f = GroupScale(jg, e.att.LGrp);
  DrawWorldMark(t, 0, e.px / f, e.py / f, 0.0, 1.0, e.att.Col, e.att.Wid);
}

void GLDrawMark(const TJGdata& jg, TDrawTarget& t, const TJwwEntMark& e) {
  const double f = GroupScale(jg, e.att.LGrp);
  // The stored angle is in degrees, so 90 is passed as pi / 2; bai is passed without the
  // layer-group scale.
  DrawWorldMark(t, e.cod, e.px / f, e.py / f, e.ang * kPi / 180.0, e.bai, e.att.Col, e.att.Wid);
}

}  // namespace vesk
