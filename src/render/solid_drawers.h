// Drawers of the host's solids: corner solids as filled polygons (two corners
// as a line), and the curved solids built on a circle or ellipse.
#pragma once

#include "data/jgdata.h"
#include "graphics/draw_target.h"

namespace vesk {

void GLDrawSolid2(const TJGdata& jg, TDrawTarget& t, const TJwwEntSld2& e);
void GLDrawSolid3(const TJGdata& jg, TDrawTarget& t, const TJwwEntSld3& e);
void GLDrawSolid4(const TJGdata& jg, TDrawTarget& t, const TJwwEntSld4& e);
void GLDrawSolidC(const TJGdata& jg, TDrawTarget& t, const TJwwEntSldC& e);
void GLDrawSolidE(const TJGdata& jg, TDrawTarget& t, const TJwwEntSldC& e);
void GLDrawSolidO(const TJGdata& jg, TDrawTarget& t, const TJwwEntSldD& e);
void GLDrawSolidG(const TJGdata& jg, TDrawTarget& t, const TJwwEntSldD& e);

// Kinds of FillWorldArc: a filled solid on a circle or ellipse, an arc strip
// drawn as a line, and ring sectors whose inner curve is the outer one scaled
// (105) or kept at a constant distance along both axes (106).
enum : int { kArcSolid = 101, kArcRingScaled = 105, kArcRingOffset = 106, kArcStrip = 111 };

// Builds the outline of a curved solid in WorldPts and draws it. extra is the
// shape code (101, 111) or the inner radius (105, 106). Other kinds draw
// nothing.
void FillWorldArc(TDrawTarget& t, int kind, double cx, double cy, double r, double he, double ka,
                  double sa, double da, double extra);

}  // namespace vesk
