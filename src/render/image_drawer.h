// The area of a referenced picture: an axis-parallel rectangle outlined and
// hatched in the text's colour. The picture itself is never opened.
#pragma once

#include <optional>

#include "data/jgdata.h"
#include "graphics/draw_target.h"

namespace vesk {

// The picture area of a text in world coordinates: from the base point, divided by the
// layer-group scale, to the far corner at the picture's width and height, which are not.
// Nothing unless the text is a drawable image reference.
struct TImageArea {
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};
std::optional<TImageArea> ImageArea(const TJGdata& jg, const TJwwEntText& e);

// Draws the picture area, when the text has one.
void GLDrawImage(const TJGdata& jg, TDrawTarget& t, const TJwwEntText& e);

}  // namespace vesk
