/*
 * Turns wheel turns, keys and gesture steps into changes of the preview's view, mostly through the
 * navigation functions. Nothing here draws: the caller learns from the returned value whether to
 * redraw. The wheel and the page keys share the preview's ZoomHold, so zoom steps held back by one
 * count for the other.
 */
#include "app/view_input.h"

#include <cstdlib>

#include "app/element_pick.h"
#include "app/navigation.h"
#include "search/hit_markings.h"

namespace vesk {

namespace {

constexpr int kNotch = 120;

}  // namespace

// The division truncates towards zero, so the rest keeps its sign and small deltas add up in
// either direction: 50, 50, 50 return 0, 0, 1 and leave 30, while -150 from a rest of 0 returns -1
// and leaves -30.
int WheelNotches::Add(int angleDelta) {
  rest_ += angleDelta;
  const int n = rest_ / kNotch;
  rest_ -= n * kNotch;
  return n;
}

TInputResult ViewWheel(TPreview& p, int notches, double px, double py, bool overPaintArea) {
  if (!overPaintArea) return {};
  // The sign picks the direction and the magnitude the number of single steps; 0 notches count as
  // handled but ask for no redraw.
  for (int i = 0; i < std::abs(notches); ++i)
    ZoomNotch(p.View, p.ZoomHold, px, py, notches < 0);
  return {true, notches != 0, notches != 0};
}

TInputResult ViewKeyDown(TPreview& p, int key, bool shift, CursorZone zone, int w, int h) {
  // Over the right-hand panel every key goes on to the focused control.
  if (zone == CursorZone::RightPanel) return {};
  TViewWindow& v = p.View;
  StepDirection step = StepDirection::Left;
  switch (key) {
    case kVkPageUp:
      ZoomNotch(v, p.ZoomHold, w / 2, h / 2, true);
      return {true, true, true};
    case kVkPageDown:
      ZoomNotch(v, p.ZoomHold, w / 2, h / 2, false);
      return {true, true, true};
    case kVkInsert:
    case kVkEnd: {
      const TExtents& e = p.Extents;
      // The target is the middle of the drawing's extents: from 0 to 200 it is 100. The size comes
      // from the view itself, not from w and h.
      PanToPoint(v, v.DispW, v.DispH, (e.ZahyoMinX + e.ZahyoMaxX) / 2,
                 (e.ZahyoMinY + e.ZahyoMaxY) / 2);
      return {true, true};
    }
    case kVkHome:
      FitToPaintArea(p, w, h);
      return {true, true};
    // Left is the initial value of step, so this case only leaves the switch.
    case kVkLeft:
      break;
    case kVkUp:
      step = StepDirection::Up;
      break;
    case kVkRight:
      step = StepDirection::Right;
      break;
    case kVkDown:
      step = StepDirection::Down;
      break;
    case kVkDelete:
    case kVkEscape:
      // Consumed without a redraw, so that the focused control does not get these keys.
      return {true, false};
    default:
      return {};
  }
  // The arrows move the view only while the cursor is over the paint area.
  if (zone != CursorZone::PaintArea) return {};
  StepView(v, step, shift);
  return {true, true};
}

void FitToPaintArea(TPreview& p, int w, int h) {
  // ZoomAll takes no size, so the paint area's must be in the view before the call.
  p.View.DispW = w;
  p.View.DispH = h;
  p.ZoomAll();
}

bool RunGestureStep(TPreview& p, const TGestureStep& s, int w, int h) {
  switch (s.action) {
    case GestureAction::Pan:
      PanToPoint(p.View, w, h, s.x0, s.y0);
      return true;
    case GestureAction::ZoomWindow:
      ZoomWindow(p.View, w, h, s.x0, s.y0, s.x1, s.y1);
      return true;
    case GestureAction::ZoomOutWindow:
      ZoomOutWindow(p.View, w, h, s.x0, s.y0, s.x1, s.y1);
      return true;
    case GestureAction::ZoomAll:
      FitToPaintArea(p, w, h);
      return true;
    case GestureAction::PreviousView:
      ExchangePreviousView(p.View);
      return true;
    case GestureAction::DragPan:
      DragPan(p.View, s.x0, s.y0, s.x1, s.y1);
      return true;
    default:
      return false;
  }
}

// Only the point is handed back; the two integers that GetElement2 also fills are dropped.
bool PickAtStep(const TPreview& p, const TGestureStep& s, TGraph_Point& pick) {
  int etp = 0;
  int eno = 0;
  return GetElement2(p.JG, s.x0, s.y0, s.t, etp, eno, pick.x, pick.y);
}

bool JumpToHit(TPreview& p, const ImageSearchResult& list, int selected, int w, int h) {
  const int line = selected - 1;
  if (line < 0 || line >= static_cast<int>(list.references.size())) return false;
  const int k = list.references[line].hit;
  // The list is passed in apart from the preview, so its hit index is checked against the hits the
  // preview holds now.
  if (k < 0 || k >= p.Hits.SearchHitN) return false;
  const TGraph_Point c = HitRingPoint(p.JG, p.Hits.SearchHits[k]);
  PanToPoint(p.View, w, h, c.x, c.y);
  return true;
}

}  // namespace vesk
