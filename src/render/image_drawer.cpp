#include "render/image_drawer.h"

#include "data/group_scale.h"
#include "graphics/pen_brush.h"
#include "graphics/world_draw.h"
#include "search/image_ref.h"

namespace vesk {

namespace {
constexpr int kBackwardDiagonalFill = 5;
}

void GLDrawImage(const TJGdata& jg, TDrawTarget& t, const TJwwEntText& e) {
  if (!IsDrawableImageRef(e.st)) return;
  const TImageRef ref = ParseImageRef(e.st);
  const double s = GroupScale(jg, e.att.LGrp);
  const double ax = e.x1 / s;
  const double ay = e.y1 / s;
  SetEntityPen(t.canvas, t.GraAtt, e.att.Col, 1);
  SetEntityBrush(t.canvas, t.GraAtt, e.att.Col, kBackwardDiagonalFill);
  DrawWorldRect(t, ax, ay, ax + ref.width, ay + ref.height);
}

}  // namespace vesk
