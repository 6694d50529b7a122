/*
 * Stands a rectangle in for a referenced picture: one function works out its corners from the text
 * record, the other strokes and hatches it.
 */
#include "render/image_drawer.h"

#include "data/group_scale.h"
#include "graphics/pen_brush.h"
#include "graphics/world_draw.h"
#include "search/image_ref.h"

namespace vesk {

namespace {
constexpr int kBackwardDiagonalFill = 5;
}

std::optional<TImageArea> ImageArea(const TJGdata& jg, const TJwwEntText& e) {
  if (!IsDrawableImageRef(e.st)) return std::nullopt;
  const TImageSize size = ImageRefSize(e.st);
  const double s = GroupScale(jg, e.att.LGrp);
  const double ax = e.x1 / s;
  const double ay = e.y1 / s;
  // Only the base point is scaled: stored (100, 50) at scale 2 with a 30 by 20 picture gives (50,
  // 25) to (80, 45).
  return TImageArea{ax, ay, ax + size.width, ay + size.height};
}

void GLDrawImage(const TJGdata& jg, TDrawTarget& t, const TJwwEntText& e) {
  const std::optional<TImageArea> area = ImageArea(jg, e);
  if (!area) return;
  SetEntityPen(t.canvas, t.GraAtt, e.att.Col, 1);
  SetEntityBrush(t.canvas, t.GraAtt, e.att.Col, kBackwardDiagonalFill);
  DrawWorldRect(t, area->x1, area->y1, area->x2, area->y2);
}

}  // namespace vesk
