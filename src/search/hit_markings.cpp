#include "search/hit_markings.h"

#include "data/group_scale.h"
#include "graphics/world_draw.h"
#include "search/search_hits.h"

namespace vesk {

namespace {
constexpr Color kRed = 0x0000FF;
}

void GLDrawMarking4(const TJGdata& jg, TDrawTarget& t, const Keyboard& keyboard, double mr) {
  if (keyboard.EscapeHeld()) return;
  for (int i = 0; i < jg.EntTextN; ++i) {
    const TJwwEntText& e = jg.EntText[i];
    if (BeginsWithKeyword(e.st, jg.b_keyw)) {
      t.canvas.SetPenColor(kRed);
      t.canvas.SetPenStyle(PenStyle::Solid);
      t.canvas.SetPenWidth(3);
      const double f = GroupScale(jg, e.att.LGrp);
      DrawWorldEllipse(t, e.x1 / f, e.y1 / f, mr, 1.0, 0.0);
    }
    if (i % 10 == 0 && keyboard.EscapeHeld()) return;
  }
}

}  // namespace vesk
