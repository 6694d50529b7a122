// Red rings around the texts that begin with the search keyword.
#pragma once

#include "data/jgdata.h"
#include "graphics/draw_target.h"
#include "platform/keyboard.h"
#include "search/search_hits.h"

namespace vesk {

// Where the ring of a text is drawn: its base point divided by the scale of
// its layer group.
TGraph_Point RingPoint(const TJGdata& jg, const TJwwEntText& e);
// The ring point of the text or dimension text of a hit, so that a jump to
// the hit lands where it is ringed; the stored point when the hit names no
// entity of jg.
TGraph_Point HitRingPoint(const TJGdata& jg, const TSearchStr& hit);

// A 3-pixel red circle of radius mr (drawing units) around the base point,
// where the drawing pass puts it, of every text that begins with b_keyw. Dimension texts
// are not ringed. Escape stops it, polled first and at every tenth text.
void GLDrawMarking4(const TJGdata& jg, std::u16string_view b_keyw, TDrawTarget& t,
                    const Keyboard& keyboard, double mr);

}  // namespace vesk
