// The operations that move the view: zooms, pans, steps and the exchange
// with the remembered view. Each one remembers the view it replaces, except
// the exchange; the caller redraws afterwards. A result that is not a finite
// view with a positive scale is refused and leaves the view as it was.
#pragma once

#include "graphics/view.h"

namespace vesk {

// The zoom step of the wheel and of Page Up and Page Down.
inline constexpr double kWheelZoom = 1.5;

// The part of the view that is remembered and exchanged.
struct TViewRect {
  double DispX1 = 0.0;
  double DispY1 = 0.0;
  double DispX2 = 0.0;
  double DispY2 = 0.0;
  double DispScale = 0.0;
};

// The view of w x h pixels at scale s centred on (cx, cy).
TViewRect Centred(double cx, double cy, double s, int w, int h);
// Shows r as it is, without remembering the view it replaces; DispW and DispH stay.
void SetView(TViewWindow& v, const TViewRect& r);
// Copies the current view into PrevDisp...
void RememberView(TViewWindow& v);
// The current view and the remembered one change places.
void ExchangePreviousView(TViewWindow& v);

// Zooms keep the scale within [kMinScale, kMaxScale], so that many zooms in
// or out never reach a scale of 0 or infinity. A scale already beyond them
// (the fit of a drawing of no size gives about 1e13) may only move back.
inline constexpr double kMinScale = 1e-10;
inline constexpr double kMaxScale = 1e10;
double ClampZoom(double current, double wanted);

// Scales by f, keeping the drawing point under paint-area pixel (px, py) in
// place. DispW and DispH stay.
void ZoomAtPoint(TViewWindow& v, double px, double py, double f);
// Notches of the wheel or of Page Up and Page Down that the scale limits held back, and the view
// they were held at. Held notches count only while that view stands; any other change of the view
// forgets them.
struct TZoomHold {
  int notches = 0;  // positive: in, negative: out
  TViewRect at;
};
// One zoom step by kWheelZoom (in when `in`) at paint-area pixel (px, py). A step that would take
// the scale past the limits is held back whole and counted; a step the other way first gives back
// a held one without moving. So a run of steps in followed by as many out returns to the view it
// started from, however far the run went past a limit.
void ZoomNotch(TViewWindow& v, TZoomHold& hold, double px, double py, bool in);
// Fits the rectangle spanned by the two drawing points, without margin, into
// a paint area of w x h pixels; a side of 0.001 or less counts as 0.001.
void ZoomWindow(TViewWindow& v, int w, int h, double x0, double y0, double x1, double y1);
// Half the scale while the view spans the paint area, centred on the
// rectangle's centre.
void ZoomOutWindow(TViewWindow& v, int w, int h, double x0, double y0, double x1, double y1);
// Centres the view on the drawing point at the same scale.
void PanToPoint(TViewWindow& v, int w, int h, double x, double y);

enum class StepDirection { Left, Up, Right, Down };
// Moves the view by half its width or height, a tenth with Shift.
void StepView(TViewWindow& v, StepDirection d, bool shift);
// Moves the view by (x0 - x1, y0 - y1), so that drawing point (x0, y0) of
// the pixel where a drag began comes under the pixel of (x1, y1), where it
// ended.
void DragPan(TViewWindow& v, double x0, double y0, double x1, double y1);

}  // namespace vesk
