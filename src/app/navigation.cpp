/*
 * Works out new views of a drawing and writes them into a TViewWindow. The zooms, pans and steps
 * first compute a whole TViewRect and hand it to Commit, which refuses an unusable one before it
 * touches a field, so the view is never left half changed. Zooms limit their scale with ClampZoom
 * beforehand. The remembered view is one level deep: the next Commit overwrites it.
 */
#include "app/navigation.h"

#include <cmath>

namespace vesk {

namespace {

bool IsUsable(const TViewRect& r) {
  return std::isfinite(r.DispX1) && std::isfinite(r.DispY1) && std::isfinite(r.DispX2) &&
         std::isfinite(r.DispY2) && std::isfinite(r.DispScale) && r.DispScale > 0.0;
}

// Remembers the view and shows r in a paint area of w x h pixels, unless r
// is no usable view.
void Commit(TViewWindow& v, const TViewRect& r, int w, int h) {
  if (!IsUsable(r)) return;
  // Must come before SetView, or the new view would be remembered as the previous one.
  RememberView(v);
  SetView(v, r);
  v.DispW = w;
  v.DispH = h;
}

TViewRect CurrentView(const TViewWindow& v) {
  return {v.DispX1, v.DispY1, v.DispX2, v.DispY2, v.DispScale};
}

TViewRect Shifted(const TViewWindow& v, double dx, double dy) {
  return {v.DispX1 + dx, v.DispY1 + dy, v.DispX2 + dx, v.DispY2 + dy, v.DispScale};
}

}  // namespace

// Half the pixels over the scale is the reach to each side: 800 pixels at scale 2 around x = 100
// show -100 to 300.
TViewRect Centred(double cx, double cy, double s, int w, int h) {
  return {cx - w * 0.5 / s, cy - h * 0.5 / s, cx + w * 0.5 / s, cy + h * 0.5 / s, s};
}

void SetView(TViewWindow& v, const TViewRect& r) {
  v.DispX1 = r.DispX1;
  v.DispY1 = r.DispY1;
  v.DispX2 = r.DispX2;
  v.DispY2 = r.DispY2;
  v.DispScale = r.DispScale;
}

void RememberView(TViewWindow& v) {
  v.PrevDispX1 = v.DispX1;
  v.PrevDispY1 = v.DispY1;
  v.PrevDispX2 = v.DispX2;
  v.PrevDispY2 = v.DispY2;
  v.PrevDispScale = v.DispScale;
}

void ExchangePreviousView(TViewWindow& v) {
  const TViewRect prev{v.PrevDispX1, v.PrevDispY1, v.PrevDispX2, v.PrevDispY2, v.PrevDispScale};
  // Before the first view change nothing usable is remembered.
  if (!IsUsable(prev)) return;
  // Overwrites the Prev fields, which is why prev was copied out first.
  RememberView(v);
  SetView(v, prev);
}

double ClampZoom(double current, double wanted) {
  double lo = kMinScale;
  double hi = kMaxScale;
  // A current scale beyond the range becomes the limit itself: at 1e13 a zoom in stays there, a
  // zoom out passes.
  if (std::isfinite(current) && current > hi) hi = current;
  if (current > 0.0 && current < lo) lo = current;
  // Negated so that a NaN also ends at lo.
  if (!(wanted >= lo)) return lo;
  if (wanted > hi) return hi;
  return wanted;
}

void ZoomAtPoint(TViewWindow& v, double px, double py, double f) {
  const double scale = ClampZoom(v.DispScale, v.DispScale * f);
  // A limited scale needs its true factor, or the extents below would not match it.
  if (scale != v.DispScale * f) f = scale / v.DispScale;
  const double mx = WorldX(v, px);
  const double my = WorldY(v, py);
  const double cx = (v.DispX1 + v.DispX2) / 2;
  const double cy = (v.DispY1 + v.DispY2) / 2;
  const double hw = (v.DispX2 - v.DispX1) / 2 / f;
  const double hh = (v.DispY2 - v.DispY1) / 2 / f;
  // With the cursor 30 units right of the centre and f = 1.5, dx is 30 - 20 = 10: the point ends
  // 20 units from the centre, the same distance in pixels.
  const double dx = (mx - cx) - (mx - cx) / f;
  const double dy = (my - cy) - (my - cy) / f;
  Commit(v, {cx - hw + dx, cy - hh + dy, cx + hw + dx, cy + hh + dy, scale}, v.DispW, v.DispH);
}

void ZoomNotch(TViewWindow& v, TZoomHold& hold, double px, double py, bool in) {
  const TViewRect now = CurrentView(v);
  const bool sameView = now.DispX1 == hold.at.DispX1 && now.DispY1 == hold.at.DispY1 &&
                        now.DispX2 == hold.at.DispX2 && now.DispY2 == hold.at.DispY2 &&
                        now.DispScale == hold.at.DispScale;
  if (!sameView) hold.notches = 0;
  const int step = in ? 1 : -1;
  // With 2 steps in held, a step out leaves 1 and the view stays.
  if (hold.notches != 0 && (hold.notches > 0) != in) {
    hold.notches += step;
    return;
  }
  const double f = in ? kWheelZoom : 1 / kWheelZoom;
  const double wanted = v.DispScale * f;
  if (ClampZoom(v.DispScale, wanted) != wanted) {
    hold.notches += step;
    // Without this the next notch would find another view and drop the count.
    hold.at = now;
    return;
  }
  ZoomAtPoint(v, px, py, f);
}

void ZoomWindow(TViewWindow& v, int w, int h, double x0, double y0, double x1, double y1) {
  double rw = std::abs(x1 - x0);
  double rh = std::abs(y1 - y0);
  if (rw <= 0.001) rw = 0.001;
  if (rh <= 0.001) rh = 0.001;
  const double sx = w / rw;
  const double sy = h / rh;
  // The smaller ratio fits both sides: 100 x 100 units in 800 x 600 pixels give 6, not 8.
  const double s = ClampZoom(v.DispScale, sx < sy ? sx : sy);
  Commit(v, Centred((x0 + x1) / 2, (y0 + y1) / 2, s, w, h), w, h);
}

void ZoomOutWindow(TViewWindow& v, int w, int h, double x0, double y0, double x1, double y1) {
  const double vw = v.DispX2 - v.DispX1;
  const double vh = v.DispY2 - v.DispY1;
  const double sx = w / (2 * vw);
  const double sy = h / (2 * vh);
  const double s = ClampZoom(v.DispScale, sx < sy ? sx : sy);
  Commit(v, Centred((x0 + x1) / 2, (y0 + y1) / 2, s, w, h), w, h);
}

void PanToPoint(TViewWindow& v, int w, int h, double x, double y) {
  Commit(v, Shifted(v, x - (v.DispX1 + v.DispX2) / 2, y - (v.DispY1 + v.DispY2) / 2), w, h);
}

void StepView(TViewWindow& v, StepDirection d, bool shift) {
  double dx = std::abs(v.DispX2 - v.DispX1) / 2;
  double dy = std::abs(v.DispY2 - v.DispY1) / 2;
  if (shift) {
    dx /= 5;
    dy /= 5;
  }
  switch (d) {
    case StepDirection::Left:
      dx = -dx;
      dy = 0;
      break;
    case StepDirection::Right:
      dy = 0;
      break;
    case StepDirection::Up:
      dx = 0;
      break;
    case StepDirection::Down:
      dx = 0;
      dy = -dy;
      break;
  }
  Commit(v, Shifted(v, dx, dy), v.DispW, v.DispH);
}

// Pressed at x = 10 and released at 30, the view moves by -20, so the pixel that showed 30 shows
// 10.
void DragPan(TViewWindow& v, double x0, double y0, double x1, double y1) {
  Commit(v, Shifted(v, x0 - x1, y0 - y1), v.DispW, v.DispH);
}

}  // namespace vesk
