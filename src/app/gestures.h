// The mouse gestures on the paint area as a state machine: the buttons and
// keys collected since the last release, the pixel where the gesture began,
// the rubber band on screen and whether a snapshot follows a middle-button
// drag. Each event returns what the window does next; the state machine
// itself draws nothing and changes no view.
#pragma once

#include "graphics/view.h"

namespace vesk {

// Bits of MouseBtnState.
enum : int {
  kMouseLeft = 1,
  kMouseRight = 2,
  kMouseMiddle = 4,
  kMouseDouble = 8,
  kMouseShift = 16,
  kMouseAlt = 32,
  kMouseCtrl = 64,
};

enum class GestureAction {
  None,
  Snapshot,      // drop an earlier snapshot, copy the paint area, report SnapshotTaken
  RubberBand,    // draw `band` in XOR
  ShowSnapshot,  // clear the paint area and draw the snapshot at (dx, dy)
  Pan,           // PanToPoint (x0, y0)
  ZoomWindow,    // ZoomWindow (x0, y0, x1, y1)
  ZoomOutWindow,
  ZoomAll,
  PreviousView,  // exchange with the remembered view
  DragPan,       // drop the snapshot; DragPan (x0, y0, x1, y1)
  Pick,          // pick at (x0, y0) with tolerance t
};

// Corners of a rubber band in paint-area pixels.
struct TBand {
  int x1 = 0;
  int y1 = 0;
  int x2 = 0;
  int y2 = 0;
};

struct TGestureStep {
  GestureAction action = GestureAction::None;
  // A rubber band on screen that is to be removed first, by drawing
  // `removedBand` in XOR again.
  bool removeBand = false;
  TBand removedBand;
  TBand band;
  int dx = 0;
  int dy = 0;
  // The drawing points of the press and the release pixel.
  double x0 = 0.0;
  double y0 = 0.0;
  double x1 = 0.0;
  double y1 = 0.0;
  // Five pixels in drawing units.
  double t = 0.0;
};

class TGesture {
 public:
  // bits: every button and key the event reports as held, the pressed
  // button included.
  TGestureStep MouseDown(int bits, int x, int y);
  TGestureStep MouseMove(int x, int y);
  TGestureStep MouseUp(const TViewWindow& view, int x, int y);
  // Whether the snapshot asked for by MouseDown exists.
  void SnapshotTaken(bool ok) { WrkBmpFlag = ok; }
  // A redraw or a repaint covers the rubber band.
  void ForgetBand() { DrawRB1 = false; }

  int MouseBtnState = 0;
  int MouseBtnX = 0;
  int MouseBtnY = 0;
  bool DrawRB1 = false;
  TBand DrawRB;
  bool WrkBmpFlag = false;
};

}  // namespace vesk
