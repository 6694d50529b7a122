#include "app/zoom_preview.h"

#include <algorithm>
#include <cmath>

namespace vesk {

namespace {

constexpr double kMaxStretch = 1 << 20;

// One axis: pixel p of the picture lands at p * r + t. The picture's pixels [0, size) that
// reach into [0, extent), rounded outwards, and where they go.
bool StretchAxis(double r, double t, int size, int extent, int& from, int& count, int& to,
                 int& length) {
  const double first = std::clamp(std::floor(-t / r), 0.0, static_cast<double>(size));
  const double last = std::clamp(std::ceil((extent - t) / r), 0.0, static_cast<double>(size));
  if (!(first < last)) return false;
  from = static_cast<int>(first);
  count = static_cast<int>(last) - from;
  to = static_cast<int>(std::lround(first * r + t));
  length = static_cast<int>(std::lround(last * r + t)) - to;
  return length > 0;
}

}  // namespace

TStretch StretchToView(const TViewWindow& drawn, const TViewWindow& now, int bw, int bh, int w,
                       int h) {
  // The mappings are x -> (x - DispX1) * DispScale and y -> DispH - (y - DispY1) * DispScale.
  const double r = now.DispScale / drawn.DispScale;
  const double tx = (drawn.DispX1 - now.DispX1) * now.DispScale;
  const double ty = now.DispH - drawn.DispH * r - (drawn.DispY1 - now.DispY1) * now.DispScale;
  TStretch s;
  if (!(r >= 1 / kMaxStretch && r <= kMaxStretch) || !std::isfinite(tx) || !std::isfinite(ty))
    return s;
  s.any = StretchAxis(r, tx, bw, w, s.src.x, s.src.w, s.dst.x, s.dst.w) &&
          StretchAxis(r, ty, bh, h, s.src.y, s.src.h, s.dst.y, s.dst.h);
  return s;
}

int ZoomRedrawDelayMs(double lastRedrawMs) {
  return lastRedrawMs > kSlowRedrawMs ? kZoomSettleMs : 0;
}

}  // namespace vesk
