// The quick answer to a zoom: the last finished picture, stretched so that it shows the new
// view, until the full redraw of that view has run.
#pragma once

#include "app/paint_surface.h"
#include "graphics/view.h"

namespace vesk {

struct TStretch {
  bool any = false;  // false: no part of the picture lands in the paint area
  PixelRect src;     // the part of the picture that stays visible, in its own pixels
  PixelRect dst;     // where that part goes in the paint area; it may reach past the edges
};

// Where the bw x bh picture drawn for view `drawn` goes in a w x h paint area that now shows
// view `now`. Nothing when the two scales are more than 2^20 apart or not finite: a picture
// stretched that far shows nothing worth the wait.
TStretch StretchToView(const TViewWindow& drawn, const TViewWindow& now, int bw, int bh, int w,
                       int h);

// How long a zoom's or a resize's redraw waits for the next notch or size, given how long the
// last full redraw took. A quick redraw runs as soon as the waiting events are handled; a slow one
// waits until the wheel or the resizing has rested this long, so a turn of several notches or a
// drag of the window's edge is answered by stretched pictures and ends in one redraw instead of
// queueing behind a redraw per event.
constexpr double kSlowRedrawMs = 50;
constexpr int kZoomSettleMs = 150;
int ZoomRedrawDelayMs(double lastRedrawMs);

}  // namespace vesk
