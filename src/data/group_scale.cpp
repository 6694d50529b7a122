/*
 * Looks up a layer group's divisor, giving 1.0 whenever the table offers no usable value.
 */
#include "data/group_scale.h"

#include <cmath>

namespace vesk {

double GroupScale(const TJGdata& jg, int lgrp) {
  if (jg.Zusun || lgrp < 0 || lgrp >= static_cast<int>(jg.LGrpScale.size())) return 1.0;
  const double s = jg.LGrpScale[lgrp];
  return std::isfinite(s) && s > 0.0 ? s : 1.0;
}

}  // namespace vesk
