// The rectangle that holds the loaded drawing, in the units it is shown in.
#pragma once

#include "data/jgdata.h"

namespace vesk {

struct TExtents {
  double ZahyoMinX = 0.0;
  double ZahyoMinY = 0.0;
  double ZahyoMaxX = 0.0;
  double ZahyoMaxY = 0.0;
};

// Updates ext to the extents of jg: seeded by the first record of the first
// non-empty kind, widened by 100 around a single entity, (-100, -100) to
// (100, 100) for none, each coordinate clamped to +-1e8. A drawing with no
// drawable record (only blocks) leaves ext as it was.
void GetMinMaxZahyo(const TJGdata& jg, TExtents& ext);

}  // namespace vesk
