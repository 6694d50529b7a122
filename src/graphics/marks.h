// Point and mark symbols.
#pragma once

#include "graphics/draw_target.h"

namespace vesk {

// Draws the symbol of the code at (x, y), turned by a radians and scaled by
// s (s <= 1e-10 counts as 1), in the entity pen of colour number col; wid is
// the entity's width field. Code 0 is a point: a circle of radius half the
// entity width plus the colour's point radius, at least one pixel.
void DrawWorldMark(TDrawTarget& t, int code, double x, double y, double a, double s, int col,
                   int wid);

}  // namespace vesk
