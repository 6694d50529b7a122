// The area of a referenced picture: an axis-parallel rectangle outlined and
// hatched in the text's colour. The picture itself is never opened.
#pragma once

#include "data/jgdata.h"
#include "graphics/draw_target.h"

namespace vesk {

// Draws nothing unless the text is a drawable image reference. Only the base
// point is divided by the layer-group scale; width and height are not.
void GLDrawImage(const TJGdata& jg, TDrawTarget& t, const TJwwEntText& e);

}  // namespace vesk
