/*
 * Turns mouse, wheel and key messages into ModelCall values without reading or changing a window.
 * A call starts with kind None and is filled in as far as the message is recognised, so an
 * unrecognised message simply goes on to its control. The caller supplies what the messages lack:
 * the Alt state, the cursor's zone, and the wheel sum that has to live on from one message to the
 * next.
 */
#include "win32/window/window_events.h"

#include <windowsx.h>

#include "app/gestures.h"

namespace vesk {

namespace {

int ButtonBits(WPARAM wParam, bool altHeld) {
  int bits = 0;
  if (wParam & MK_LBUTTON) bits |= kMouseLeft;
  if (wParam & MK_RBUTTON) bits |= kMouseRight;
  if (wParam & MK_MBUTTON) bits |= kMouseMiddle;
  if (wParam & MK_SHIFT) bits |= kMouseShift;
  if (wParam & MK_CONTROL) bits |= kMouseCtrl;
  if (altHeld) bits |= kMouseAlt;
  return bits;
}

// Unlike PtInRect, the right and bottom edges count as inside: for a RECT of 0, 0, 100, 50 the
// point (100, 50) is within.
bool Within(POINT p, const RECT& r) {
  return p.x >= r.left && p.x <= r.right && p.y >= r.top && p.y <= r.bottom;
}

bool IsViewKey(WPARAM key) {
  switch (key) {
    case kVkEscape:
    case kVkPageUp:
    case kVkPageDown:
    case kVkEnd:
    case kVkHome:
    case kVkLeft:
    case kVkUp:
    case kVkRight:
    case kVkDown:
    case kVkInsert:
    case kVkDelete:
      return true;
    default:
      return false;
  }
}

}  // namespace

ModelCall PaintAreaMouse(UINT message, WPARAM wParam, LPARAM lParam, bool altHeld) {
  ModelCall call;
  // The signed macros matter once the mouse is captured: one pixel left of the client area must
  // read as -1, where LOWORD would give 65535.
  call.x = GET_X_LPARAM(lParam);
  call.y = GET_Y_LPARAM(lParam);
  switch (message) {
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
      call.kind = ModelCall::Kind::MouseDown;
      call.bits = ButtonBits(wParam, altHeld);
      break;
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDBLCLK:
    case WM_MBUTTONDBLCLK:
      call.kind = ModelCall::Kind::MouseDown;
      // Windows sends a double click in place of the second button-down, so it must still count as
      // a press, with one more bit.
      call.bits = ButtonBits(wParam, altHeld) | kMouseDouble;
      break;
    case WM_MOUSEMOVE:
      call.kind = ModelCall::Kind::MouseMove;
      break;
    case WM_LBUTTONUP:
    case WM_RBUTTONUP:
    case WM_MBUTTONUP:
      call.kind = ModelCall::Kind::MouseUp;
      break;
    default:
      break;
  }
  return call;
}

ModelCall PaintAreaWheel(WPARAM wParam, POINT client, int w, int h, WheelNotches& wheel) {
  ModelCall call;
  // Leaving before Add keeps wheel turns made elsewhere out of the sum of partial notches.
  if (!Within(client, RECT{0, 0, w, h})) return call;
  call.kind = ModelCall::Kind::Wheel;
  call.notches = wheel.Add(GET_WHEEL_DELTA_WPARAM(wParam));
  call.x = client.x;
  call.y = client.y;
  return call;
}

ModelCall KeyDownMessage(UINT message, WPARAM wParam, bool shift, bool ctrl, CursorZone zone) {
  ModelCall call;
  if (message == WM_SYSKEYDOWN) {
    // Alt with a key: the buttons' access keys.
    if (wParam == 'S') call.kind = ModelCall::Kind::Search;
    // Letter keys arrive as their upper-case codes whether or not Shift is held, so one comparison
    // is enough.
    if (wParam == 'Y') call.kind = ModelCall::Kind::OK;
    return call;
  }
  if (message != WM_KEYDOWN) return call;
  if (wParam == VK_RETURN) {
    call.kind = ModelCall::Kind::Enter;
  } else if (ctrl && wParam == 'C') {
    call.kind = ModelCall::Kind::CopyList;
  } else if (IsViewKey(wParam)) {
    call.kind = ModelCall::Kind::Key;
    call.key = static_cast<int>(wParam);
    call.shift = shift;
    call.zone = zone;
  }
  return call;
}

CursorZone ZoneOf(POINT cursor, const RECT& rightPanel, const RECT& paintArea) {
  // The panel is tested first, so a point on an edge shared by both rectangles belongs to the
  // panel.
  if (Within(cursor, rightPanel)) return CursorZone::RightPanel;
  if (Within(cursor, paintArea)) return CursorZone::PaintArea;
  return CursorZone::Elsewhere;
}

}  // namespace vesk
