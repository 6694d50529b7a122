#pragma once

// Solids given by their corners, appended as the exchange file's "sl" lines append them: corners
// that coincide reduce a solid to one of fewer corners. The solids take the reader state's
// attributes and its fill colour w_SlCol.

#include "data/jgdata.h"

namespace vesk {

struct SolidCorner {
  double x, y;
};

void AppendSolidOf2(TJGdata& jg, SolidCorner p1, SolidCorner p2);
void AppendSolidOf3(TJGdata& jg, SolidCorner p1, SolidCorner p2, SolidCorner p3);
void AppendSolidOf4(TJGdata& jg, SolidCorner p1, SolidCorner p2, SolidCorner p3, SolidCorner p4);

}  // namespace vesk
