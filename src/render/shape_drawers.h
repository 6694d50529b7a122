// Drawers of lines, circles, arcs, points and marks: each brings its entity
// into drawing units by the layer-group scale, sets the entity pen and draws
// through the world primitives.
#pragma once

#include "data/jgdata.h"
#include "graphics/draw_target.h"

namespace vesk {

void GLDrawLine(const TJGdata& jg, TDrawTarget& t, const TJwwEntLine& e);
void GLDrawCirc(const TJGdata& jg, TDrawTarget& t, const TJwwEntCircle& e);
// Counter-clockwise from sa to ea (degrees); equal angles modulo 360 draw the
// whole ellipse.
void GLDrawArc(const TJGdata& jg, TDrawTarget& t, const TJwwEntArc& e);
void GLDrawPnt(const TJGdata& jg, TDrawTarget& t, const TJwwEntPnt& e);
void GLDrawMark(const TJGdata& jg, TDrawTarget& t, const TJwwEntMark& e);

}  // namespace vesk
