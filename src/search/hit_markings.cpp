/*
 * Gives the drawing position of the ring around a text and draws the rings of a keyword search.
 * HitRingPoint and GLDrawMarking4 both go through RingPoint, so a hit and its ring share one
 * position.
 */
#include "search/hit_markings.h"

#include "data/group_scale.h"
#include "graphics/world_draw.h"
#include "search/search_hits.h"

namespace vesk {

namespace {
// The red component is the low byte, as in a Windows COLORREF.
constexpr Color kRed = 0x0000FF;
}

TGraph_Point RingPoint(const TJGdata& jg, const TJwwEntText& e) {
  const double f = GroupScale(jg, e.att.LGrp);
  return {e.x1 / f, e.y1 / f};
}

TGraph_Point HitRingPoint(const TJGdata& jg, const TSearchStr& hit) {
  // An index out of range, negative ones included, falls through to the stored point.
  if (hit.itp == 0 && hit.idx >= 0 && hit.idx < jg.EntTextN) {
    return RingPoint(jg, jg.EntText[hit.idx]);
  }
  if (hit.itp == 1 && hit.idx >= 0 && hit.idx < jg.EntDimN) {
    return RingPoint(jg, jg.EntDim[hit.idx].txt);
  }
  return {hit.x, hit.y};
}

void GLDrawMarking4(const TJGdata& jg, std::u16string_view b_keyw, TDrawTarget& t,
                    const Keyboard& keyboard, double mr) {
  if (keyboard.EscapeHeld()) return;
  for (int i = 0; i < jg.EntTextN; ++i) {
    const TJwwEntText& e = jg.EntText[i];
    if (BeginsWithKeyword(e.st, b_keyw)) {
      t.canvas.SetPenColor(kRed);
      t.canvas.SetPenStyle(PenStyle::Solid);
      t.canvas.SetPenWidth(3);
      const TGraph_Point c = RingPoint(jg, e);
      DrawWorldEllipse(t, c.x, c.y, mr, 1.0, 0.0);
    }
    if (i % 10 == 0 && keyboard.EscapeHeld()) return;
  }
}

}  // namespace vesk
