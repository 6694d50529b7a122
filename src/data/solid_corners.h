#pragma once

// Solids given by their corners, appended as the exchange file's "sl" lines append them: corners
// that coincide reduce a solid to one of fewer corners. The solids take the attributes att and
// the fill colour color (an RGB value).

#include "data/jgdata.h"

namespace vesk {

struct SolidCorner {
  double x, y;
};

void AppendSolidOf2(TJGdata& jg, const TJwwEntAttr& att, int color, SolidCorner p1, SolidCorner p2);
void AppendSolidOf3(TJGdata& jg, const TJwwEntAttr& att, int color, SolidCorner p1, SolidCorner p2,
                    SolidCorner p3);
void AppendSolidOf4(TJGdata& jg, const TJwwEntAttr& att, int color, SolidCorner p1, SolidCorner p2,
                    SolidCorner p3, SolidCorner p4);

}  // namespace vesk
