// The divisor that brings an entity's stored coordinates into drawing units.
#pragma once

#include <cmath>

#include "data/jgdata.h"

namespace vesk {

// 1 when the file declared paper units; otherwise the scale of the layer
// group. A scale that is zero, negative or not finite (a malformed file) and a
// group outside 0..15 count as 1, so that such entities are drawn at their
// stored size instead of at infinity.
// Inline: it is asked once for every entity drawn or indexed.
inline double GroupScale(const TJGdata& jg, int lgrp) {
  if (jg.Zusun || lgrp < 0 || lgrp >= static_cast<int>(jg.LGrpScale.size())) return 1.0;
  const double s = jg.LGrpScale[lgrp];
  return std::isfinite(s) && s > 0.0 ? s : 1.0;
}

}  // namespace vesk
