// The drawing pass: every entity of the selection in a fixed order, image
// areas at the bottom, then solids, lines and curves, points and marks, texts
// and dimensions on top.
#pragma once

#include "data/jgdata.h"
#include "graphics/draw_target.h"
#include "platform/keyboard.h"
#include "render/text_vars.h"

namespace vesk {

// Draws the selection while b_chA is set and counts in b_out1 the texts that
// begin with b_keyw. Escape, polled after every tenth entity of a list and
// between lists, ends the pass at once and leaves a partial picture.
void GLDrawALL_Vesk(TJGdata& jg, TDrawTarget& t, const Keyboard& keyboard,
                    const TextVarContext& textVars);

}  // namespace vesk
