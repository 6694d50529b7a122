// The drawing pass: every entity of the selection in a fixed order, image
// areas at the bottom, then solids, lines and curves, points and marks, texts
// and dimensions on top.
#pragma once

#include "data/jgdata.h"
#include "graphics/draw_target.h"
#include "platform/keyboard.h"
#include "render/draw_index.h"
#include "render/text_vars.h"
#include "search/search_hits.h"

namespace vesk {

// Draws the selection while search.b_chA is set and counts in b_out1 the texts
// that begin with search.b_keyw. Escape, polled after every tenth entity of a
// list and between lists, ends the pass at once and leaves a partial picture.
//
// With an index built for jg, only the entities whose bounds meet the view
// are drawn, in the same order, and Escape is polled after every tenth entity
// drawn; the picture and the count are the same as without it.
void GLDrawALL_Vesk(const TJGdata& jg, const TSearchState& search, int& b_out1, TDrawTarget& t,
                    const Keyboard& keyboard, const TextVarContext& textVars,
                    const TDrawIndex* index = nullptr);

}  // namespace vesk
