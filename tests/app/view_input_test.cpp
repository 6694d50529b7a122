#include "app/view_input.h"

#include <gtest/gtest.h>

#include <vector>

#include "app/navigation.h"
#include "graphics/recording_canvas.h"
#include "search/hit_markings.h"
#include "support/fakes.h"

namespace vesk {
namespace {

// A drawing from (0, 0) to (200, 100) fitted into a 400 x 400 paint area:
// scale 1.8, centred on (100, 50).
struct Window {
  Window() {
    TJwwEntLine& a = p.JG.AppendEnt(kKindLine, p.JG.EntLine, p.JG.EntLineN);
    a.x2 = 200;
    a.y2 = 100;
    TJwwEntLine& b = p.JG.AppendEnt(kKindLine, p.JG.EntLine, p.JG.EntLineN);
    b.y1 = 100;
    b.x2 = 200;
    FitToPaintArea(p, kSize, kSize);
  }
  TViewWindow& View() { return p.View; }
  double CentreX() const { return (p.View.DispX1 + p.View.DispX2) / 2; }
  double CentreY() const { return (p.View.DispY1 + p.View.DispY2) / 2; }

  // One whole gesture: the downs in order at (x0, y0), a move and the
  // release at (x1, y1); the view action carried out.
  TGestureStep Gesture(std::vector<int> downs, int x0, int y0, int x1, int y1) {
    for (int bits : downs)
      g.MouseDown(bits, x0, y0);
    g.MouseMove(x1, y1);
    const TGestureStep s = g.MouseUp(p.View, x1, y1);
    RunGestureStep(p, s, kSize, kSize);
    return s;
  }

  static constexpr int kSize = 400;
  test::FixedClock clock;
  TPreview p{clock};
  TGesture g;
};

TEST(ViewInput, WheelDeltasMakeWholeNotches) {
  struct Case {
    std::vector<int> deltas;
    std::vector<int> notches;
  } const cases[] = {
      {{120}, {1}},
      {{-120}, {-1}},
      {{240, -360}, {2, -3}},
      {{60, 60, 60}, {0, 1, 0}},
      {{-30, -30, -30, -30}, {0, 0, 0, -1}},
      {{100, -100, 20}, {0, 0, 0}},
  };
  for (const Case& c : cases) {
    WheelNotches w;
    for (std::size_t i = 0; i < c.deltas.size(); ++i) {
      EXPECT_EQ(w.Add(c.deltas[i]), c.notches[i]) << "delta " << i;
    }
  }
}

TEST(ViewInput, WheelZoomsOnlyOverThePaintArea) {
  Window w;
  const double scale = w.View().DispScale;
  const double mx = WorldX(w.View(), 100);
  const double my = WorldY(w.View(), 300);
  TInputResult r = ViewWheel(w.p, -1, 100, 300, true);
  EXPECT_TRUE(r.handled && r.redraw && r.zoom);
  EXPECT_DOUBLE_EQ(w.View().DispScale, scale * 1.5);
  EXPECT_NEAR(WorldX(w.View(), 100), mx, 1e-9);
  EXPECT_NEAR(WorldY(w.View(), 300), my, 1e-9);
  r = ViewWheel(w.p, 2, 100, 300, true);
  EXPECT_DOUBLE_EQ(w.View().DispScale, scale / 1.5);
  // Far past the limit and back, by wheel and keys: the same scale again.
  ViewWheel(w.p, -300, 100, 300, true);
  for (int i = 0; i < 300; ++i)
    ViewKeyDown(w.p, kVkPageDown, false, CursorZone::PaintArea, Window::kSize, Window::kSize);
  EXPECT_NEAR(w.View().DispScale, scale / 1.5, 1e-12 * scale);
  r = ViewWheel(w.p, 0, 100, 300, true);
  EXPECT_TRUE(r.handled);
  EXPECT_FALSE(r.redraw || r.zoom);
  const TViewWindow before = w.View();
  r = ViewWheel(w.p, -1, 100, 300, false);
  EXPECT_FALSE(r.handled || r.redraw);
  EXPECT_EQ(w.View().DispScale, before.DispScale);
}

TEST(ViewInput, KeysByCursorZone) {
  using Z = CursorZone;
  // The fitted view is 400 / 1.8 units wide: half of it, a tenth of it.
  const double half = 400 / 1.8 / 2;
  struct Case {
    const char* what;
    int key;
    bool shift;
    Z zone;
    bool handled, redraw;
    double dx, dy, scale;  // centre shift and scale factor
  } const cases[] = {
      {"page up", kVkPageUp, false, Z::PaintArea, true, true, 0, 0, 1.5},
      {"page down, cursor on the buttons", kVkPageDown, false, Z::Elsewhere, true, true, 0, 0,
       1 / 1.5},
      {"left", kVkLeft, false, Z::PaintArea, true, true, -half, 0, 1},
      {"right", kVkRight, false, Z::PaintArea, true, true, half, 0, 1},
      {"up", kVkUp, false, Z::PaintArea, true, true, 0, half, 1},
      {"shift down", kVkDown, true, Z::PaintArea, true, true, 0, -half / 5, 1},
      {"left, cursor on the title bar", kVkLeft, false, Z::Elsewhere, false, false, 0, 0, 1},
      {"left over the right panel", kVkLeft, false, Z::RightPanel, false, false, 0, 0, 1},
      {"page up over the right panel", kVkPageUp, false, Z::RightPanel, false, false, 0, 0, 1},
      {"home over the right panel", kVkHome, false, Z::RightPanel, false, false, 0, 0, 1},
      {"delete", kVkDelete, false, Z::PaintArea, true, false, 0, 0, 1},
      {"escape", kVkEscape, false, Z::Elsewhere, true, false, 0, 0, 1},
      {"a letter", 'A', false, Z::PaintArea, false, false, 0, 0, 1},
      {"enter", 0x0D, false, Z::PaintArea, false, false, 0, 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Window w;
    const double cx = w.CentreX();
    const double cy = w.CentreY();
    const double scale = w.View().DispScale;
    const TInputResult r = ViewKeyDown(w.p, c.key, c.shift, c.zone, Window::kSize, Window::kSize);
    EXPECT_EQ(r.handled, c.handled);
    EXPECT_EQ(r.redraw, c.redraw);
    EXPECT_EQ(r.zoom, c.scale != 1);
    EXPECT_NEAR(w.CentreX() - cx, c.dx, 1e-9);
    EXPECT_NEAR(w.CentreY() - cy, c.dy, 1e-9);
    EXPECT_DOUBLE_EQ(w.View().DispScale, scale * c.scale);
  }
}

TEST(ViewInput, HomeFitsAndInsertOrEndCentreOnTheExtents) {
  for (int key : {kVkInsert, kVkEnd}) {
    Window w;
    ViewWheel(w.p, -3, 0, 0, true);
    const double scale = w.View().DispScale;
    EXPECT_TRUE(ViewKeyDown(w.p, key, false, CursorZone::PaintArea, 400, 400).redraw);
    EXPECT_NEAR(w.CentreX(), 100, 1e-9);
    EXPECT_NEAR(w.CentreY(), 50, 1e-9);
    EXPECT_EQ(w.View().DispScale, scale);
  }
  Window w;
  ViewWheel(w.p, -3, 0, 0, true);
  // Home fits into the paint area as it is now.
  EXPECT_TRUE(ViewKeyDown(w.p, kVkHome, false, CursorZone::Elsewhere, 200, 400).redraw);
  EXPECT_DOUBLE_EQ(w.View().DispScale, 0.9);
  EXPECT_NEAR(w.CentreX(), 100, 1e-9);
}

TEST(ViewInput, TwoButtonGesturesChangeTheView) {
  Window w;
  const TViewWindow first = w.View();
  // 100 x 50 pixels to the right and down: x 4, centred on the rectangle.
  TGestureStep s = w.Gesture({kMouseLeft, kMouseLeft | kMouseRight}, 100, 100, 200, 150);
  EXPECT_EQ(s.action, GestureAction::ZoomWindow);
  EXPECT_DOUBLE_EQ(w.View().DispScale, first.DispScale * 4);
  EXPECT_NEAR(w.CentreX(), (s.x0 + s.x1) / 2, 1e-9);
  EXPECT_NEAR(w.CentreY(), (s.y0 + s.y1) / 2, 1e-9);
  const TViewWindow second = w.View();
  // To the left and down, twice: back, then forth.
  w.Gesture({kMouseRight | kMouseLeft}, 300, 100, 200, 200);
  EXPECT_EQ(w.View().DispScale, first.DispScale);
  EXPECT_EQ(w.View().DispX1, first.DispX1);
  w.Gesture({kMouseRight | kMouseLeft}, 300, 100, 200, 200);
  EXPECT_EQ(w.View().DispScale, second.DispScale);
  EXPECT_EQ(w.View().DispX1, second.DispX1);
  // To the left and up: half the scale.
  w.Gesture({kMouseLeft | kMouseRight}, 300, 300, 200, 200);
  EXPECT_DOUBLE_EQ(w.View().DispScale, second.DispScale / 2);
  // To the right and up: the fit.
  w.Gesture({kMouseLeft | kMouseRight}, 100, 300, 200, 200);
  EXPECT_DOUBLE_EQ(w.View().DispScale, first.DispScale);
  // A click centres on the clicked point at the same scale.
  s = w.Gesture({kMouseLeft | kMouseRight}, 10, 390, 12, 388);
  EXPECT_EQ(s.action, GestureAction::Pan);
  EXPECT_NEAR(w.CentreX(), s.x0, 1e-9);
  EXPECT_NEAR(w.CentreY(), s.y0, 1e-9);
  EXPECT_DOUBLE_EQ(w.View().DispScale, first.DispScale);
}

TEST(ViewInput, MiddleDragMovesThePointUnderTheMouse) {
  Window w;
  const double x = WorldX(w.View(), 50);
  const double y = WorldY(w.View(), 60);
  w.Gesture({kMouseMiddle}, 50, 60, 250, 10);
  EXPECT_NEAR(WorldX(w.View(), 250), x, 1e-9);
  EXPECT_NEAR(WorldY(w.View(), 10), y, 1e-9);
}

TEST(ViewInput, ALeftClickPicksAtThePressPoint) {
  Window w;
  // The line's end (200, 100) is at pixel (380, 110).
  ASSERT_EQ(PixelX(w.View(), 200), 380);
  ASSERT_EQ(PixelY(w.View(), 100), 110);
  TGraph_Point pick;
  const TViewWindow before = w.View();
  // Pressed near the end, released far away: the press point counts.
  TGestureStep s = w.Gesture({kMouseLeft}, 377, 113, 20, 20);
  EXPECT_EQ(s.action, GestureAction::Pick);
  EXPECT_TRUE(PickAtStep(w.p, s, pick));
  EXPECT_DOUBLE_EQ(pick.x, 200);
  EXPECT_DOUBLE_EQ(pick.y, 100);
  EXPECT_EQ(w.View().DispX1, before.DispX1);
  // Six pixels off is out of reach, four are not.
  s = w.Gesture({kMouseLeft}, 374, 110, 374, 110);
  EXPECT_FALSE(PickAtStep(w.p, s, pick));
  s = w.Gesture({kMouseLeft}, 376, 110, 376, 110);
  EXPECT_TRUE(PickAtStep(w.p, s, pick));
  // Zoomed in by 1.5 about the end, the same drawing point lies six pixels
  // off: the tolerance stays five pixels of the new scale.
  const double x = s.x0;
  ViewWheel(w.p, -1, 380, 110, true);
  ASSERT_EQ(PixelX(w.View(), x), 374);
  s = w.Gesture({kMouseLeft}, 374, 110, 374, 110);
  EXPECT_FALSE(PickAtStep(w.p, s, pick));
}

TEST(ViewInput, TheJumpLandsOnTheRing) {
  Window w;
  // A reference in a layer group of scale 100, at (5000, 2500) stored: its
  // ring and the jump are at (50, 25).
  w.p.JG.LGrpScale[3] = 100;
  TJwwEntText& t = w.p.JG.AppendEnt(kKindText, w.p.JG.EntText, w.p.JG.EntTextN);
  t.att.LGrp = 3;
  t.x1 = 5000;
  t.y1 = 2500;
  t.st = u"^@BMa.jpg,100";
  w.p.Search.b_keyw = u"^@BM";
  SearchStrings(w.p.JG, w.p.Search.b_keyw, w.p.Hits);
  ASSERT_EQ(w.p.Hits.SearchHitN, 1);
  ImageSearchResult list;
  const TViewWindow before = w.View();
  EXPECT_FALSE(JumpToHit(w.p, list, 1, 400, 400));  // a list of the header alone
  list.references.emplace_back().hit = 0;
  EXPECT_FALSE(JumpToHit(w.p, list, 0, 400, 400));   // the header line
  EXPECT_FALSE(JumpToHit(w.p, list, -1, 400, 400));  // no line selected
  EXPECT_FALSE(JumpToHit(w.p, list, 2, 400, 400));   // beyond the references
  EXPECT_EQ(w.View().DispX1, before.DispX1);
  EXPECT_TRUE(JumpToHit(w.p, list, 1, 400, 400));
  EXPECT_NEAR(w.CentreX(), 50, 1e-9);
  EXPECT_NEAR(w.CentreY(), 25, 1e-9);
  EXPECT_EQ(w.View().DispScale, before.DispScale);
  // The ring is drawn about the centre of the paint area.
  RecordingCanvas canvas;
  TDrawTarget target(canvas, w.View(), w.p.GraAtt);
  GLDrawMarking4(w.p.JG, w.p.Search.b_keyw, target, NoKeyboard(), 10 / w.View().DispScale);
  int minX = 1000, maxX = -1000, minY = 1000, maxY = -1000;
  for (const TraceOp& op : canvas.Ops()) {
    for (const PixelPoint& q : op.points) {
      minX = std::min(minX, q.x);
      maxX = std::max(maxX, q.x);
      minY = std::min(minY, q.y);
      maxY = std::max(maxY, q.y);
    }
  }
  EXPECT_EQ(minX + maxX, 400);
  EXPECT_EQ(minY + maxY, 400);
  EXPECT_EQ(maxX - minX, 20);
}

}  // namespace
}  // namespace vesk
