#include "render/draw_pass.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "platform/vector_state.h"
#include "render/image_drawer.h"
#include "render/shape_drawers.h"
#include "render/solid_drawers.h"
#include "render/text_draw.h"
#include "search/image_ref.h"
#include "search/search_hits.h"

namespace vesk {

namespace {

// Walks the entities of one list that the index offers for the view, or all
// of them without one: each handed to `each`, then drawn while drawAll is set,
// Escape polled after every tenth. False when Escape cut the pass short.
class ListWalker {
 public:
  ListWalker(const TJGdata& jg, bool drawAll, const TDrawTarget& t, const Keyboard& keyboard,
             const TDrawIndex* index)
      : jg_(jg),
        drawAll_(drawAll),
        keyboard_(keyboard),
        index_(Usable(jg, t.view, index) ? index : nullptr) {
    // A margin of two pixels holds what is sized in pixels: a point of at
    // least one pixel's radius.
    const TViewWindow& v = t.view;
    const double m = 2.0 / v.DispScale;
    view_ = {std::min(v.DispX1, v.DispX2) - m, std::min(v.DispY1, v.DispY2) - m,
             std::max(v.DispX1, v.DispX2) + m, std::max(v.DispY1, v.DispY2) + m};
  }

  // Walks the list of kind code Kind.
  template <int Kind, class Draw, class Each = void (*)(int)>
  bool Walk(
      Draw draw, Each each = [](int) {}) const {
    bool whole = true;
    VisitList<Kind>(jg_, [&](int kind, std::string_view, const auto& list, int count) {
      whole = Walk(kind, list, count, draw, each);
    });
    return whole;
  }

 private:
  template <class T, class Draw, class Each>
  bool Walk(int kind, const EntArray<T>& list, int count, Draw draw, Each each) const {
    if (index_ == nullptr || !drawAll_) {
      for (int i = 0; i < count; ++i) {
        each(i);
        if (drawAll_) draw(i, list[i]);
        if (i % 10 == 0 && keyboard_.EscapeHeld()) return false;
      }
      return true;
    }
    int drawn = 0;
    return index_->Of(kind).ForEach(view_, [&](int i) {
      each(i);
      draw(i, list[i]);
      return !(drawn++ % 10 == 0 && keyboard_.EscapeHeld());
    });
  }

  static bool Usable(const TJGdata& jg, const TViewWindow& v, const TDrawIndex* index) {
    return index != nullptr && index->Fits(jg) && std::isfinite(v.DispScale) && v.DispScale > 0 &&
           std::isfinite(v.DispX1) && std::isfinite(v.DispX2) && std::isfinite(v.DispY1) &&
           std::isfinite(v.DispY2);
  }

  const TJGdata& jg_;
  bool drawAll_;
  const Keyboard& keyboard_;
  const TDrawIndex* index_;
  TWorldBox view_;
};

}  // namespace

void GLDrawALL_Vesk(const TJGdata& jg, const TSearchState& search, int& b_out1, TDrawTarget& t,
                    const Keyboard& keyboard, const TextVarContext& textVars,
                    const TDrawIndex* index) {
  ClearUpperVectorState();
  b_out1 = 0;
  const auto check = [&keyboard] { return !keyboard.EscapeHeld(); };
  const ListWalker walker(jg, search.b_chA, t, keyboard, index);

  // Image areas at the bottom, each followed by its reference text.
  const bool images = walker.Walk<kKindText>([&](int, const TJwwEntText& e) {
    if (!IsDrawableImageRef(e.st)) return;
    GLDrawImage(jg, t, e);
    GLDrawText2(jg, t, textVars, e);
  });
  if (!images || !check()) return;

  const auto with = [&](auto drawer) {
    return [&, drawer](int, const auto& e) { drawer(jg, t, e); };
  };
  if (!walker.Walk<kKindSld2>(with(GLDrawSolid2)) || !check()) return;
  if (!walker.Walk<kKindSld3>(with(GLDrawSolid3)) || !check()) return;
  if (!walker.Walk<kKindSld4>(with(GLDrawSolid4)) || !check()) return;
  if (!walker.Walk<kKindSldC>(with(GLDrawSolidC)) || !check()) return;
  if (!walker.Walk<kKindSldE>(with(GLDrawSolidE)) || !check()) return;
  if (!walker.Walk<kKindSldO>(with(GLDrawSolidO)) || !check()) return;
  if (!walker.Walk<kKindSldG>(with(GLDrawSolidG))) return;
  t.canvas.SetBrushStyle(BrushStyle::Clear);
  if (!check()) return;

  if (!walker.Walk<kKindLine>(with(GLDrawLine)) || !check()) return;
  if (!walker.Walk<kKindCircle>(with(GLDrawCirc)) || !check()) return;
  if (!walker.Walk<kKindArc>(with(GLDrawArc)) || !check()) return;
  if (search.b_chA) {
    if (!walker.Walk<kKindPoint>(with(GLDrawPnt)) || !check()) return;
    if (!walker.Walk<kKindMark>(with(GLDrawMark)) || !check()) return;
  }

  // Every text that begins with the keyword is counted, drawn or not, up to
  // the one drawn last.
  int counted = 0;
  const auto countTo = [&](int end) {
    for (; counted < end; ++counted) {
      if (BeginsWithKeyword(jg.EntText[counted].st, search.b_keyw)) ++b_out1;
    }
  };
  const bool texts =
      walker.Walk<kKindText>([&](int, const TJwwEntText& e) { GLDrawText(jg, t, textVars, e); },
                             [&](int i) { countTo(i + 1); });
  if (!texts) return;
  countTo(jg.EntTextN);
  if (!check()) return;

  walker.Walk<kKindDim>([&](int, const TJwwEntDim& e) { GLDrawDim(jg, t, textVars, e); });
}

}  // namespace vesk
