#include "render/draw_pass.h"

#include "render/image_drawer.h"
#include "render/shape_drawers.h"
#include "render/solid_drawers.h"
#include "render/text_draw.h"
#include "search/image_ref.h"
#include "search/search_hits.h"

namespace vesk {

namespace {

// Walks one list: each entity drawn while b_chA is set, Escape polled after
// every tenth. False when Escape cut the pass short.
template <class T, class Draw>
bool WalkList(const TJGdata& jg, const EntArray<T>& list, int count, const Keyboard& keyboard,
              Draw draw) {
  for (int i = 0; i < count; ++i) {
    if (jg.b_chA) draw(list[i]);
    if (i % 10 == 0 && keyboard.EscapeHeld()) return false;
  }
  return true;
}

}  // namespace

void GLDrawALL_Vesk(TJGdata& jg, TDrawTarget& t, const Keyboard& keyboard,
                    const TextVarContext& textVars) {
  jg.b_out1 = 0;
  const auto check = [&keyboard] { return !keyboard.EscapeHeld(); };

  // Image areas at the bottom, each followed by its reference text.
  for (int i = 0; i < jg.EntTextN; ++i) {
    const TJwwEntText& e = jg.EntText[i];
    if (jg.b_chA && IsDrawableImageRef(e.st)) {
      GLDrawImage(jg, t, e);
      GLDrawText2(jg, t, textVars, e);
    }
    if (i % 10 == 0 && keyboard.EscapeHeld()) return;
  }
  if (!check()) return;

  const auto walk = [&](const auto& list, int count, auto drawer) {
    return WalkList(jg, list, count, keyboard, [&](const auto& e) { drawer(jg, t, e); }) && check();
  };
  if (!walk(jg.EntSld2, jg.EntSld2N, GLDrawSolid2)) return;
  if (!walk(jg.EntSld3, jg.EntSld3N, GLDrawSolid3)) return;
  if (!walk(jg.EntSld4, jg.EntSld4N, GLDrawSolid4)) return;
  if (!walk(jg.EntSldC, jg.EntSldCN, GLDrawSolidC)) return;
  if (!walk(jg.EntSldE, jg.EntSldEN, GLDrawSolidE)) return;
  if (!walk(jg.EntSldO, jg.EntSldON, GLDrawSolidO)) return;
  if (!WalkList(jg, jg.EntSldG, jg.EntSldGN, keyboard,
                [&](const TJwwEntSldD& e) { GLDrawSolidG(jg, t, e); })) {
    return;
  }
  t.canvas.SetBrushStyle(BrushStyle::Clear);
  if (!check()) return;

  if (!walk(jg.EntLine, jg.EntLineN, GLDrawLine)) return;
  if (!walk(jg.EntCirc, jg.EntCircN, GLDrawCirc)) return;
  if (!walk(jg.EntArc, jg.EntArcN, GLDrawArc)) return;
  if (jg.b_chA) {
    if (!walk(jg.EntPnt, jg.EntPntN, GLDrawPnt)) return;
    if (!walk(jg.EntMark, jg.EntMarkN, GLDrawMark)) return;
  }

  for (int i = 0; i < jg.EntTextN; ++i) {
    const TJwwEntText& e = jg.EntText[i];
    if (BeginsWithKeyword(e.st, jg.b_keyw)) ++jg.b_out1;
    if (jg.b_chA) GLDrawText(jg, t, textVars, e);
    if (i % 10 == 0 && keyboard.EscapeHeld()) return;
  }
  if (!check()) return;

  WalkList(jg, jg.EntDim, jg.EntDimN, keyboard,
           [&](const TJwwEntDim& e) { GLDrawDim(jg, t, textVars, e); });
}

}  // namespace vesk
