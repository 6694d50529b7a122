/*
 * Checks how raw Windows input turns into model calls without making a window: message numbers,
 * key states and points go straight into the functions, and the returned ModelCall or zone is
 * compared. The wheel test is the one where order matters, since a single WheelNotches carries the
 * unfinished part of a notch from turn to turn. The font test passes its own predicate for what is
 * installed, so its result does not depend on the machine's fonts.
 */
#include "win32/window/window_events.h"

#include <gtest/gtest.h>

#include <string>

#include "app/gestures.h"
#include "win32/window/ui_font.h"

namespace vesk {
namespace {

using Kind = ModelCall::Kind;

TEST(WindowEvents, PaintAreaMouseMessagesBecomeModelCalls) {
  struct Case {
    UINT message;
    WPARAM keys;
    // Passed separately because the key flags in a mouse message's wParam have no bit for Alt.
    bool alt;
    Kind kind;
    int bits;
  };
  const Case cases[] = {
      {WM_LBUTTONDOWN, MK_LBUTTON, false, Kind::MouseDown, kMouseLeft},
      {WM_RBUTTONDOWN, MK_RBUTTON | MK_SHIFT, false, Kind::MouseDown, kMouseRight | kMouseShift},
      {WM_MBUTTONDOWN, MK_MBUTTON | MK_CONTROL, true, Kind::MouseDown,
       kMouseMiddle | kMouseCtrl | kMouseAlt},
      // The second press of a two-button gesture reports both buttons.
      {WM_RBUTTONDOWN, MK_LBUTTON | MK_RBUTTON, false, Kind::MouseDown, kMouseLeft | kMouseRight},
      {WM_LBUTTONDBLCLK, MK_LBUTTON, false, Kind::MouseDown, kMouseLeft | kMouseDouble},
      {WM_RBUTTONDBLCLK, MK_RBUTTON, false, Kind::MouseDown, kMouseRight | kMouseDouble},
      {WM_MOUSEMOVE, MK_MBUTTON, false, Kind::MouseMove, 0},
      {WM_LBUTTONUP, 0, false, Kind::MouseUp, 0},
      {WM_MBUTTONUP, MK_LBUTTON, false, Kind::MouseUp, 0},
      {WM_KEYDOWN, 0, false, Kind::None, 0},
  };
  for (const Case& c : cases) {
    // Client coordinates are signed 16-bit values: a captured drag may leave the area.
    const ModelCall call = PaintAreaMouse(c.message, c.keys, MAKELPARAM(-7, 300), c.alt);
    SCOPED_TRACE("message " + std::to_string(c.message));
    EXPECT_EQ(call.kind, c.kind);
    EXPECT_EQ(call.bits, c.bits);
    // A message that is not translated has no position worth checking, so the coordinates are
    // compared for real calls only.
    if (c.kind != Kind::None) {
      EXPECT_EQ(call.x, -7);
      EXPECT_EQ(call.y, 300);
    }
  }
}

TEST(WindowEvents, WheelCountsWholeNotchesOverThePaintAreaOnly) {
  WheelNotches wheel;
  // The wheel message keeps its signed delta in the high word of wParam. The cast to WORD keeps
  // the bit pattern: -240 travels as 65296 and must come back as -2 notches.
  const auto turn = [&wheel](int delta, POINT at) {
    return PaintAreaWheel(MAKEWPARAM(0, static_cast<WORD>(delta)), at, 200, 100, wheel);
  };
  ModelCall call = turn(120, {10, 20});
  EXPECT_EQ(call.kind, Kind::Wheel);
  EXPECT_EQ(call.notches, 1);
  EXPECT_EQ(call.x, 10);
  EXPECT_EQ(call.y, 20);
  EXPECT_EQ(turn(-240, {200, 100}).notches, -2);  // the far edges still count
  // Two half notches make one.
  EXPECT_EQ(turn(60, {5, 5}).notches, 0);
  // 60 + 60 = 120 completes a notch; this holds only because the earlier turns, 120 and -240, left
  // no remainder.
  EXPECT_EQ(turn(60, {5, 5}).notches, 1);
  // One pixel past the inclusive right edge of the 200 by 100 area.
  EXPECT_EQ(turn(120, {201, 5}).kind, Kind::None);
  EXPECT_EQ(turn(120, {5, -1}).kind, Kind::None);
}

TEST(WindowEvents, KeysBecomeCommandsOrViewKeys) {
  struct Case {
    UINT message;
    WPARAM key;
    bool shift;
    bool ctrl;
    Kind kind;
  };
  const Case cases[] = {
      {WM_SYSKEYDOWN, 'S', false, false, Kind::Search},
      {WM_SYSKEYDOWN, 'Y', false, false, Kind::OK},
      {WM_SYSKEYDOWN, 'N', false, false, Kind::None},    // the hidden キャンセル button
      {WM_SYSKEYDOWN, VK_F4, false, false, Kind::None},  // Alt+F4 closes as Windows does
      {WM_KEYDOWN, 'S', false, false, Kind::None},
      {WM_KEYDOWN, VK_RETURN, false, false, Kind::Enter},
      {WM_KEYDOWN, 'C', false, true, Kind::CopyList},
      {WM_KEYDOWN, 'C', false, false, Kind::None},
      {WM_KEYDOWN, VK_PRIOR, true, false, Kind::Key},
      {WM_KEYDOWN, VK_HOME, false, false, Kind::Key},
      {WM_KEYDOWN, VK_LEFT, false, false, Kind::Key},
      {WM_KEYDOWN, VK_ESCAPE, false, false, Kind::Key},
      {WM_KEYDOWN, VK_TAB, false, false, Kind::None},
      {WM_KEYUP, VK_HOME, false, false, Kind::None},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("key " + std::to_string(c.key));
    const ModelCall call =
        KeyDownMessage(c.message, c.key, c.shift, c.ctrl, CursorZone::RightPanel);
    EXPECT_EQ(call.kind, c.kind);
    // Only view keys carry the key, Shift and zone. The zone must be the one passed in, and
    // RightPanel does not keep Home or Left from becoming a Key call at this stage.
    if (c.kind == Kind::Key) {
      EXPECT_EQ(call.key, static_cast<int>(c.key));
      EXPECT_EQ(call.shift, c.shift);
      EXPECT_EQ(call.zone, CursorZone::RightPanel);
    }
  }
}

TEST(WindowEvents, CursorZoneIncludesTheEdges) {
  // The rectangles leave a gap between x = 297 and x = 300, so x = 298 belongs to neither.
  // PtInRect would leave out the right and bottom edges, which must count here.
  const RECT panel{300, 0, 480, 400};
  const RECT paint{0, 0, 297, 400};
  EXPECT_EQ(ZoneOf({300, 10}, panel, paint), CursorZone::RightPanel);
  EXPECT_EQ(ZoneOf({480, 400}, panel, paint), CursorZone::RightPanel);
  EXPECT_EQ(ZoneOf({297, 400}, panel, paint), CursorZone::PaintArea);
  EXPECT_EQ(ZoneOf({298, 10}, panel, paint), CursorZone::Elsewhere);
  EXPECT_EQ(ZoneOf({10, 401}, panel, paint), CursorZone::Elsewhere);
}

TEST(UiFont, FirstInstalledJapaneseFaceInOrder) {
  // The predicate copies the initializer_list but not the array behind it, so it must be used
  // within the expression that creates it, as below, and not stored.
  const auto only = [](std::initializer_list<std::wstring_view> faces) {
    return [faces](std::wstring_view face) {
      for (std::wstring_view f : faces)
        if (f == face) return true;
      return false;
    };
  };
  // The oldest face is listed first, yet Yu Gothic UI wins: the ranking is ChooseUiFace's own, not
  // the order of this list.
  EXPECT_EQ(ChooseUiFace(only({L"MS UI Gothic", L"Meiryo UI", L"Yu Gothic UI"})), L"Yu Gothic UI");
  EXPECT_EQ(ChooseUiFace(only({L"MS UI Gothic", L"Meiryo UI"})), L"Meiryo UI");
  EXPECT_EQ(ChooseUiFace(only({L"MS UI Gothic", L"Tahoma"})), L"MS UI Gothic");
  // With no known Japanese face the name is empty; the installed Tahoma is not taken instead.
  EXPECT_EQ(ChooseUiFace(only({L"Tahoma"})), L"");
}

}  // namespace
}  // namespace vesk
