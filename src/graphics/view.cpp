/*
 * Converts between drawing units and paint-area pixels, flipping y; only the way to pixels rounds.
 */
#include "graphics/view.h"

#include "data/text_helpers.h"

namespace vesk {

int PixelX(const TViewWindow& view, double x) {
  return RoundHalfAway((x - view.DispX1) * view.DispScale);
}

int PixelY(const TViewWindow& view, double y) {
  // Computed in 64 bits so that a saturated value cannot overflow.
  const long long v =
      static_cast<long long>(view.DispH) - RoundHalfAway((y - view.DispY1) * view.DispScale);
  if (v > 2147483647LL) return 2147483647;
  if (v < -2147483648LL) return -2147483647 - 1;
  return static_cast<int>(v);
}

double WorldX(const TViewWindow& view, double px) {
  return px / view.DispScale + view.DispX1;
}

// Measures from the top edge while PixelY measures from the bottom, so they agree only if DispY2 -
// DispY1 equals DispH / DispScale.
double WorldY(const TViewWindow& view, double py) {
  return view.DispY2 - py / view.DispScale;
}

}  // namespace vesk
