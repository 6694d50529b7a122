// Red rings around the texts that begin with the search keyword.
#pragma once

#include "data/jgdata.h"
#include "graphics/draw_target.h"
#include "platform/keyboard.h"

namespace vesk {

// A 3-pixel red circle of radius mr (drawing units) around the base point,
// where the drawing pass puts it, of every text that begins with b_keyw. Dimension texts
// are not ringed. Escape stops it, polled first and at every tenth text.
void GLDrawMarking4(const TJGdata& jg, TDrawTarget& t, const Keyboard& keyboard, double mr);

}  // namespace vesk
