// The divisor that brings an entity's stored coordinates into drawing units.
#pragma once

#include "data/jgdata.h"

namespace vesk {

// 1 when the file declared paper units; otherwise the scale of the layer
// group. A scale that is zero, negative or not finite (a malformed file) and a
// group outside 0..15 count as 1, so that such entities are drawn at their
// stored size instead of at infinity.
double GroupScale(const TJGdata& jg, int lgrp);

}  // namespace vesk
