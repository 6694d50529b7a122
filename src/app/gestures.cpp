/*
 * Turns mouse presses, moves and releases into steps that name an action and carry its data,
 * leaving the drawing to the caller. MouseDown gathers buttons and the anchor point, MouseMove
 * reports the band or the snapshot's shift, and MouseUp picks the final action and clears the
 * buttons.
 */
#include "app/gestures.h"

#include <cmath>

namespace vesk {

namespace {

// All the given bits must be set, so left|right means both buttons.
bool Has(int state, int bits) {
  return (state & bits) == bits;
}

}  // namespace

TGestureStep TGesture::MouseDown(int bits, int x, int y) {
  // The second button of a pair keeps the first one's anchor.
  if ((MouseBtnState & (kMouseLeft | kMouseRight)) == 0) {
    MouseBtnX = x;
    MouseBtnY = y;
  }
  MouseBtnState |= bits;
  TGestureStep step;
  if (Has(MouseBtnState, kMouseMiddle)) step.action = GestureAction::Snapshot;
  return step;
}

TGestureStep TGesture::MouseMove(int x, int y) {
  TGestureStep step;
  if (Has(MouseBtnState, kMouseLeft | kMouseRight)) {
    step.action = GestureAction::RubberBand;
    // The old band is handed over before DrawRB is overwritten, so that it can be erased.
    step.removeBand = DrawRB1;
    step.removedBand = DrawRB;
    DrawRB = {MouseBtnX, MouseBtnY, x, y};
    step.band = DrawRB;
    DrawRB1 = true;
  } else if (Has(MouseBtnState, kMouseMiddle) && WrkBmpFlag) {
    DrawRB1 = false;
    step.action = GestureAction::ShowSnapshot;
    step.dx = x - MouseBtnX;
    step.dy = y - MouseBtnY;
  }
  return step;
}

TGestureStep TGesture::MouseUp(const TViewWindow& view, int x, int y) {
  TGestureStep step;
  step.x0 = WorldX(view, MouseBtnX);
  step.y0 = WorldY(view, MouseBtnY);
  step.x1 = WorldX(view, x);
  step.y1 = WorldY(view, y);
  // At a DispScale of 2 this is 2.5.
  step.t = 5 / view.DispScale;
  if (Has(MouseBtnState, kMouseLeft | kMouseRight)) {
    step.removeBand = DrawRB1;
    step.removedBand = DrawRB;
    DrawRB1 = false;
    // One short side is enough, so a long level drag also pans.
    if (std::abs(step.x1 - step.x0) <= step.t || std::abs(step.y1 - step.y0) <= step.t) {
      step.action = GestureAction::Pan;
    } else if (step.x0 < step.x1 && step.y0 > step.y1) {
      step.action = GestureAction::ZoomWindow;
    } else if (step.x0 > step.x1 && step.y0 < step.y1) {
      step.action = GestureAction::ZoomOutWindow;
    } else if (step.x0 < step.x1 && step.y0 < step.y1) {
      step.action = GestureAction::ZoomAll;
    } else {
      step.action = GestureAction::PreviousView;
    }
  } else if (Has(MouseBtnState, kMouseMiddle)) {
    WrkBmpFlag = false;
    step.action = GestureAction::DragPan;
  } else if (Has(MouseBtnState, kMouseLeft)) {
    step.action = GestureAction::Pick;
  }
  MouseBtnState = 0;
  return step;
}

}  // namespace vesk
