// Window messages as window-model calls: which call a message of the paint area, the wheel or
// the keyboard asks for, with its arguments. Pure functions of the message and of the state the
// window reads beside it (keys held, cursor zone), so that each translation is tested without a
// screen.
#pragma once

#include "app/view_input.h"
#include "win32/windows_api.h"

namespace vesk {

// The commands of the list's context menu, as WM_COMMAND identifiers.
enum ListMenuCommand : int {
  kCopyList = 20,
  kOpenCandidateFolder = 21,
  kCopyCandidatePath = 22,
};

struct ModelCall {
  enum class Kind {
    None,       // not a model call: the message goes on to its control
    MouseDown,  // bits, x, y
    MouseMove,  // x, y
    MouseUp,    // x, y
    Wheel,      // notches, x, y over the paint area
    Key,        // key, shift, zone
    Search,     // the search button, the focus staying where it is
    OK,         // the ＯＫ button, the focus staying where it is
    Enter,      // the focused button, otherwise ＯＫ
    CopyList,
  };
  Kind kind = Kind::None;
  int bits = 0;
  int x = 0;
  int y = 0;
  int notches = 0;
  int key = 0;
  bool shift = false;
  CursorZone zone = CursorZone::Elsewhere;
};

// A mouse message of the paint area (button down, double click, move, button up) with its
// client coordinates; `altHeld` is the Alt key's state, which mouse messages do not carry.
ModelCall PaintAreaMouse(UINT message, WPARAM wParam, LPARAM lParam, bool altHeld);

// WM_MOUSEWHEEL with the cursor at `client` in the paint area's own coordinates: whole notches
// (half notches add up in `wheel`) when the cursor is over the paint area, its right and bottom
// edges included, of w x h pixels.
ModelCall PaintAreaWheel(WPARAM wParam, POINT client, int w, int h, WheelNotches& wheel);

// A key going down anywhere in the window, before the focused control sees it: Alt+S and Alt+Y
// press their buttons, Enter the focused or the default button, Ctrl+C copies the list, the
// view's keys go to the model with the zone of the cursor.
ModelCall KeyDownMessage(UINT message, WPARAM wParam, bool shift, bool ctrl, CursorZone zone);

// Where the cursor is: over the right-hand panel or the paint area (edges included), or
// elsewhere; all three in screen coordinates.
CursorZone ZoneOf(POINT cursor, const RECT& rightPanel, const RECT& paintArea);

}  // namespace vesk
