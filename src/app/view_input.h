// The window's view handlers without the window: the wheel, the keys, the
// view actions of a mouse gesture, the pick and the jump to a listed hit,
// as calls on the preview with the paint area's size. Each says whether it
// handled its event and whether the view changed, which calls for a redraw.
#pragma once

#include "app/gestures.h"
#include "app/image_search.h"
#include "app/preview.h"
#include "graphics/geometry.h"

namespace vesk {

// Where the mouse cursor is when a key goes down: over the paint area, over
// the right-hand panel (edges included), or elsewhere.
enum class CursorZone { PaintArea, RightPanel, Elsewhere };

// The key codes the view reacts to (Windows virtual key codes).
enum : int {
  kVkEscape = 0x1B,
  kVkPageUp = 0x21,
  kVkPageDown = 0x22,
  kVkEnd = 0x23,
  kVkHome = 0x24,
  kVkLeft = 0x25,
  kVkUp = 0x26,
  kVkRight = 0x27,
  kVkDown = 0x28,
  kVkInsert = 0x2D,
  kVkDelete = 0x2E,
};

struct TInputResult {
  bool handled = false;  // consumed: not passed on to the focused control
  bool redraw = false;   // the view changed
  bool zoom = false;     // only by a zoom: the last picture, stretched, can stand in for a while
};

// Sums wheel angle deltas (eighths of a degree, 120 to a notch) into whole
// notches; positive is a turn away from the user.
class WheelNotches {
 public:
  int Add(int angleDelta);

 private:
  int rest_ = 0;
};

// Each notch towards the user zooms in by kWheelZoom at paint-area pixel
// (px, py), each one away zooms out. Not handled outside the paint area.
TInputResult ViewWheel(TPreview& p, int notches, double px, double py, bool overPaintArea);
// A key of the view, with the paint area of w x h pixels.
TInputResult ViewKeyDown(TPreview& p, int key, bool shift, CursorZone zone, int w, int h);
// Remembers the view and fits the whole drawing into w x h pixels.
void FitToPaintArea(TPreview& p, int w, int h);
// Carries out the view action of a gesture step; true when the view changed.
bool RunGestureStep(TPreview& p, const TGestureStep& step, int w, int h);
// The pick of a gesture step: true with the picked point.
bool PickAtStep(const TPreview& p, const TGestureStep& step, TGraph_Point& pick);
// Double click on line `selected` of the result list (0 is the header): the
// view centres on the ring of the hit that the line lists. Nothing for the
// header line, no selection or a list without references.
bool JumpToHit(TPreview& p, const ImageSearchResult& list, int selected, int w, int h);

}  // namespace vesk
