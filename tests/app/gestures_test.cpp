/*
 * Feeds sequences of presses, moves and releases to TGesture and checks the action each one asks
 * for. The gesture only decides: every call returns a TGestureStep, and the caller is expected to
 * draw the band or take the snapshot and report back through SnapshotTaken or ForgetBand. The
 * press point, the buttons held and the band on screen carry over from one call to the next, so
 * the order of events matters.
 */
#include "app/gestures.h"

#include <gtest/gtest.h>

#include <vector>

namespace vesk {
namespace {

using A = GestureAction;

// World 0..400 x 0..400 at one pixel per unit: pixel (x, y) is the drawing
// point (x, 400 - y).
TViewWindow View() {
  TViewWindow v;
  v.DispX2 = v.DispY2 = 400;
  v.DispScale = 1;
  v.DispW = v.DispH = 400;
  return v;
}

// SnapOk and SnapFailed are not mouse events; they are the caller's answer to a Snapshot action.
enum Kind { Down, Move, Up, SnapOk, SnapFailed };

// The expected result sits beside the input. An entry that leaves out removeBand still checks that
// no band is to be removed.
struct Event {
  Kind kind;
  // Holds every button down at that moment, not just the new one: a second press arrives as L | R.
  int bits;  // Down only
  int x, y;
  A expect;
  bool removeBand = false;
};

constexpr int L = kMouseLeft;
constexpr int R = kMouseRight;
constexpr int M = kMouseMiddle;

// With both buttons the direction of the drag selects the action, but only if the box is large
// enough both ways. A box 200 wide and 5 high still centres; at 6 high it zooms.
TEST(Gestures, TheTableOfButtonsMovesAndReleases) {
  struct Case {
    const char* what;
    std::vector<Event> events;
  } const cases[] = {
      {"left click picks", {{Down, L, 10, 10, A::None}, {Up, 0, 10, 10, A::Pick}}},
      {"left drag picks too",
       {{Down, L, 10, 10, A::None}, {Move, 0, 50, 50, A::None}, {Up, 0, 50, 50, A::Pick}}},
      {"shift and a double click change nothing",
       {{Down, L | kMouseShift | kMouseDouble, 10, 10, A::None}, {Up, 0, 10, 10, A::Pick}}},
      {"right button alone",
       {{Down, R, 10, 10, A::None}, {Move, 0, 99, 99, A::None}, {Up, 0, 99, 99, A::None}}},
      {"two-button click centres; the second release does nothing",
       {{Down, L, 100, 100, A::None},
        {Down, L | R, 100, 100, A::None},
        {Up, 0, 102, 101, A::Pan},
        {Up, 0, 102, 101, A::None}}},
      {"two-button drag right and down zooms to the window",
       {{Down, L, 100, 100, A::None},
        {Down, L | R, 100, 100, A::None},
        {Move, 0, 150, 120, A::RubberBand, false},
        {Move, 0, 200, 150, A::RubberBand, true},
        {Up, 0, 200, 150, A::ZoomWindow, true},
        {Up, 0, 200, 150, A::None}}},
      {"left and up zooms out",
       {{Down, R, 200, 150, A::None},
        {Down, R | L, 200, 150, A::None},
        {Up, 0, 100, 100, A::ZoomOutWindow}}},
      {"right and up fits", {{Down, L | R, 100, 150, A::None}, {Up, 0, 200, 100, A::ZoomAll}}},
      {"left and down goes back",
       {{Down, L | R, 200, 100, A::None}, {Up, 0, 100, 150, A::PreviousView}}},
      {"thinner than five pixels centres",
       {{Down, L | R, 100, 100, A::None}, {Up, 0, 300, 105, A::Pan}}},
      {"six pixels is a drag",
       {{Down, L | R, 100, 100, A::None}, {Up, 0, 300, 106, A::ZoomWindow}}},
      {"middle drag shows the snapshot and pans",
       {{Down, M, 50, 50, A::Snapshot},
        {SnapOk, 0, 0, 0, A::None},
        {Move, 0, 60, 45, A::ShowSnapshot},
        {Up, 0, 60, 45, A::DragPan},
        {Move, 0, 70, 45, A::None}}},
      {"middle drag without a snapshot still pans",
       {{Down, M, 50, 50, A::Snapshot},
        {SnapFailed, 0, 0, 0, A::None},
        {Move, 0, 60, 45, A::None},
        {Up, 0, 60, 45, A::DragPan}}},
      {"middle with left pans, not picks",
       {{Down, L, 50, 50, A::None},
        {Down, L | M, 50, 50, A::Snapshot},
        {Up, 0, 60, 45, A::DragPan}}},
      {"two buttons beat the middle one",
       {{Down, L | R, 100, 100, A::None},
        {Down, L | R | M, 100, 100, A::Snapshot},
        {Move, 0, 200, 150, A::RubberBand},
        {Up, 0, 200, 150, A::ZoomWindow, true}}},
  };
  const TViewWindow view = View();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A new gesture for each case, so no press or band leaks into the next.
    TGesture g;
    for (const Event& e : c.events) {
      // Reporting a snapshot returns no step, so those events are compared with this default one,
      // which must hold no action.
      TGestureStep step;
      switch (e.kind) {
        case Down:
          step = g.MouseDown(e.bits, e.x, e.y);
          break;
        case Move:
          step = g.MouseMove(e.x, e.y);
          break;
        case Up:
          step = g.MouseUp(view, e.x, e.y);
          // Any release clears all the buttons at once, which is why the second release of a
          // two-button gesture yields no action.
          EXPECT_EQ(g.MouseBtnState, 0);
          break;
        case SnapOk:
        case SnapFailed:
          g.SnapshotTaken(e.kind == SnapOk);
          break;
      }
      EXPECT_EQ(step.action, e.expect) << "event at " << e.x << "," << e.y;
      EXPECT_EQ(step.removeBand, e.removeBand) << "event at " << e.x << "," << e.y;
    }
  }
}

TEST(Gestures, PressPointBandAndSnapshotOffset) {
  TGesture g;
  g.MouseDown(R, 100, 100);
  // The second press adds its button but must not move the start: the band below still begins at
  // (100, 100), not (130, 140).
  g.MouseDown(R | L, 130, 140);  // the gesture began at the first press
  EXPECT_EQ(g.MouseBtnState, L | R);
  TGestureStep s = g.MouseMove(150, 120);
  EXPECT_EQ(s.band.x1, 100);
  EXPECT_EQ(s.band.y1, 100);
  EXPECT_EQ(s.band.x2, 150);
  EXPECT_EQ(s.band.y2, 120);
  s = g.MouseMove(210, 160);
  EXPECT_EQ(s.removedBand.x2, 150);  // the band on screen, removed by XOR
  EXPECT_EQ(s.band.x2, 210);
  s = g.MouseUp(View(), 210, 160);
  EXPECT_EQ(s.removedBand.y2, 160);
  EXPECT_FALSE(g.DrawRB1);
  // The release reports both corners in drawing coordinates, with y turned over: pixel (100, 100)
  // becomes (100, 300) and (210, 160) becomes (210, 240).
  EXPECT_DOUBLE_EQ(s.x0, 100);
  EXPECT_DOUBLE_EQ(s.y0, 300);
  EXPECT_DOUBLE_EQ(s.x1, 210);
  EXPECT_DOUBLE_EQ(s.y1, 240);
  EXPECT_DOUBLE_EQ(s.t, 5);

  g.MouseDown(M, 50, 50);
  g.SnapshotTaken(true);
  s = g.MouseMove(60, 45);
  // The snapshot is shifted by the current pixel minus the press pixel, 60 - 50 and 45 - 50, with
  // y still pointing down.
  EXPECT_EQ(s.dx, 10);
  EXPECT_EQ(s.dy, -5);
  s = g.MouseUp(View(), 60, 45);
  EXPECT_DOUBLE_EQ(s.x0, 50);
  EXPECT_DOUBLE_EQ(s.y1, 355);
  EXPECT_FALSE(g.WrkBmpFlag);
}

// The band is removed by drawing it a second time in XOR. After a redraw it is no longer on
// screen, so a second drawing would leave a band behind instead of removing one.
TEST(Gestures, ARedrawForgetsTheBandOnScreen) {
  TGesture g;
  g.MouseDown(L | R, 100, 100);
  g.MouseMove(150, 150);
  g.ForgetBand();
  EXPECT_FALSE(g.MouseMove(160, 160).removeBand);
  // The move just above put up a new band, so it has to be forgotten again before the release.
  g.ForgetBand();
  EXPECT_FALSE(g.MouseUp(View(), 160, 160).removeBand);
}

}  // namespace
}  // namespace vesk
