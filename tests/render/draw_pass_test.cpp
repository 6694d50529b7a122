#include "render/draw_pass.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "support/fakes.h"
#include "support/scene.h"

namespace vesk {
namespace {

using test::CountingKeyboard;
using test::FixedClock;

// Passes every call on to a recording canvas and remembers the last brush
// style set, which no recorded operation shows when nothing is drawn after it.
class BrushWatch final : public Canvas {
 public:
  void SetPenColor(Color c) override { rec.SetPenColor(c); }
  Color PenColor() const override { return rec.PenColor(); }
  void SetPenWidth(int w) override { rec.SetPenWidth(w); }
  void SetPenStyle(PenStyle s) override { rec.SetPenStyle(s); }
  void SetPenMode(PenMode m) override { rec.SetPenMode(m); }
  void SetBrushColor(Color c) override { rec.SetBrushColor(c); }
  void SetBrushStyle(BrushStyle s) override {
    brush = s;
    rec.SetBrushStyle(s);
  }
  void MoveTo(int x, int y) override { rec.MoveTo(x, y); }
  void LineTo(int x, int y) override { rec.LineTo(x, y); }
  void SetPixel(int x, int y, Color c) override { rec.SetPixel(x, y, c); }
  void Rectangle(int x1, int y1, int x2, int y2) override { rec.Rectangle(x1, y1, x2, y2); }
  void Polyline(std::span<const PixelPoint> p) override { rec.Polyline(p); }
  void Polygon(std::span<const PixelPoint> p) override { rec.Polygon(p); }
  void TextOut(int x, int y, const FontRequest& f, Color c, std::u16string_view s) override {
    rec.TextOut(x, y, f, c, s);
  }
  TextSize TextExtent(const FontRequest& f, std::u16string_view s) override {
    return rec.TextExtent(f, s);
  }
  void DrawBitmap(int x, int y, int w, int h, std::span<const Color> px) override {
    rec.DrawBitmap(x, y, w, h, px);
  }

  RecordingCanvas rec;
  BrushStyle brush = BrushStyle::Solid;
};

// World 0..50 at 2 pixels per unit, a container and the pass's inputs.
struct PassScene {
  void Run(const Keyboard& keyboard) {
    GLDrawALL_Vesk(jg, search, search.b_out1, scene.target, keyboard, {vars, clock});
  }
  void Run() { Run(CountingKeyboard()); }
  const std::vector<TraceOp>& Ops() const { return scene.canvas.Ops(); }

  TJwwEntLine& Line(int col, double y) {
    TJwwEntLine& e = jg.AppendEnt(kKindLine, jg.EntLine, jg.EntLineN);
    e.att.Col = col;
    e.att.Ltp = 1;
    e.x1 = 5;
    e.x2 = 45;
    e.y1 = e.y2 = y;
    return e;
  }
  TJwwEntText& Text(int col, std::u16string st, double y) {
    TJwwEntText& e = jg.AppendEnt(kKindText, jg.EntText, jg.EntTextN);
    e.att.Col = col;
    e.st = std::move(st);
    e.x1 = 5;
    e.y1 = y;
    e.x2 = 1;
    e.mw = e.mh = 5;
    e.fo = u"<F>";
    return e;
  }

  test::Scene scene;
  TJGdata jg;
  TSearchState search;
  TextVarInputs vars;
  FixedClock clock;
};

// The colour each operation draws in: the pen for lines and shapes, its own
// colour for pixels and texts.
Color OpColor(const TraceOp& op) {
  return op.kind == TraceKind::Pixel || op.kind == TraceKind::Text ? op.color : op.pen.color;
}

// The colours of the operations in drawing order, runs of one colour merged.
std::vector<Color> ColorRuns(const std::vector<TraceOp>& ops) {
  std::vector<Color> runs;
  for (const TraceOp& op : ops) {
    if (runs.empty() || runs.back() != OpColor(op)) runs.push_back(OpColor(op));
  }
  return runs;
}

TEST(DrawPass, DrawsEveryListInItsFixedOrder) {
  PassScene s;
  TJGdata& jg = s.jg;
  // Stored in reverse of the drawing order; every layer and group hidden.
  jg.LGrpStat.fill(0);
  jg.LayStat.fill(0);
  TJwwEntDim& dim = jg.AppendEnt(kKindDim, jg.EntDim, jg.EntDimN);
  dim.lin = {{0, 0, 0, 9, 1}, 0, 5, 40, 45, 40};
  dim.txt.att.Col = 9;
  s.Text(8, u"AB", 30);
  TJwwEntMark& mark = jg.AppendEnt(kKindMark, jg.EntMark, jg.EntMarkN);
  mark.att.Col = 7;
  mark.px = mark.py = 25;
  mark.bai = 1;
  mark.cod = -4;
  TJwwEntPnt& pnt = jg.AppendEnt(kKindPoint, jg.EntPnt, jg.EntPntN);
  pnt.att.Col = 6;
  pnt.px = pnt.py = 20;
  TJwwEntArc& arc = jg.AppendEnt(kKindArc, jg.EntArc, jg.EntArcN);
  arc.att.Col = 5;
  arc.att.Ltp = 1;
  arc.cx = arc.cy = 25;
  arc.cr = 8;
  arc.he = 1;
  arc.ea = 90;
  TJwwEntCircle& circ = jg.AppendEnt(kKindCircle, jg.EntCirc, jg.EntCircN);
  circ.att.Col = 4;
  circ.att.Ltp = 1;
  circ.cx = circ.cy = 25;
  circ.cr = 5;
  s.Line(3, 25);
  const auto sldD = [&](EntArray<TJwwEntSldD>& list, int& n, int kind, int color) {
    TJwwEntSldD& e = jg.AppendEnt(kind, list, n);
    e.att.Col = 10;
    e.Color = color;
    e.cx = e.cy = 25;
    e.cr = 10;
    e.he = 1;
    e.da = 3;
    e.ri = 5;
  };
  const auto sldC = [&](EntArray<TJwwEntSldC>& list, int& n, int kind, int color) {
    TJwwEntSldC& e = jg.AppendEnt(kind, list, n);
    e.att.Col = 10;
    e.Color = color;
    e.cx = e.cy = 25;
    e.cr = 10;
    e.he = 1;
    e.da = 3;
  };
  sldD(jg.EntSldG, jg.EntSldGN, kKindSldG, 0x000007);
  sldD(jg.EntSldO, jg.EntSldON, kKindSldO, 0x000006);
  sldC(jg.EntSldE, jg.EntSldEN, kKindSldE, 0x000005);
  sldC(jg.EntSldC, jg.EntSldCN, kKindSldC, 0x000004);
  TJwwEntSld4& s4 = jg.AppendEnt(kKindSld4, jg.EntSld4, jg.EntSld4N);
  s4 = {{0, 0, 0, 10, 1}, 0x000003, 5, 5, 45, 5, 45, 45, 5, 45};
  TJwwEntSld3& s3 = jg.AppendEnt(kKindSld3, jg.EntSld3, jg.EntSld3N);
  s3 = {{0, 0, 0, 10, 1}, 0x000002, 5, 5, 45, 5, 25, 45};
  TJwwEntSld2& s2 = jg.AppendEnt(kKindSld2, jg.EntSld2, jg.EntSld2N);
  s2 = {{0, 0, 0, 10, 1}, 0x000001, 5, 5, 45, 45};
  s.Text(1, u"^@BMa.jpg,20,10", 10);
  s.search.b_chA = true;

  s.Run();

  const TgraAttribute& a = s.scene.att;
  EXPECT_EQ(ColorRuns(s.Ops()),
            (std::vector<Color>{a.GetAttrColcol(1), 0x000001, 0x000002, 0x000003, 0x000004,
                                0x000005, 0x000006, 0x000007, a.GetAttrColcol(3),
                                a.GetAttrColcol(4), a.GetAttrColcol(5), a.GetAttrColcol(6),
                                a.GetAttrColcol(7), a.GetAttrColcol(8), a.GetAttrColcol(9)}));
  // The image area lies under its own text.
  ASSERT_GE(s.Ops().size(), 2u);
  EXPECT_EQ(s.Ops()[0].kind, TraceKind::Rect);
  EXPECT_EQ(s.Ops()[1].kind, TraceKind::Text);
}

TEST(DrawPass, ClearsTheBrushAfterTheSolids) {
  PassScene s;
  BrushWatch canvas;
  TDrawTarget target(canvas, s.scene.view, s.scene.att);
  TJwwEntSld3& e = s.jg.AppendEnt(kKindSld3, s.jg.EntSld3, s.jg.EntSld3N);
  e = {{0, 0, 0, 3, 1}, 0, 5, 5, 45, 5, 25, 45};
  s.search.b_chA = true;
  GLDrawALL_Vesk(s.jg, s.search, s.search.b_out1, target, NoKeyboard(), {s.vars, s.clock});
  ASSERT_EQ(canvas.rec.Ops().size(), 1u);
  EXPECT_EQ(canvas.rec.Ops()[0].brush.style, BrushStyle::Solid);
  EXPECT_EQ(canvas.brush, BrushStyle::Clear);
}

TEST(DrawPass, CountsTextsThatBeginWithTheKeyword) {
  struct Case {
    std::u16string keyw;
    int count;
  };
  for (const Case& c : {Case{u"^@BM", 3}, Case{u"", 0}, Case{u"plain", 1}}) {
    for (bool chA : {true, false}) {
      SCOPED_TRACE(std::string(chA ? "drawn " : "not drawn ") + std::to_string(c.count));
      PassScene s;
      s.Text(1, u"^@BMa.jpg,10", 10);
      s.Text(3, u"^@BMb.jpg", 20);
      s.Text(4, u"plain", 30);
      s.Text(5, u"x^@BM,", 40);
      s.Text(6, u"^@BM", 45);
      s.search.b_keyw = c.keyw;
      s.search.b_chA = chA;
      s.search.b_out1 = 99;
      s.Run();
      EXPECT_EQ(s.search.b_out1, c.count);
      if (!chA) {
        EXPECT_TRUE(s.Ops().empty());
      }
    }
  }
}

TEST(DrawPass, ImageReferenceTextsAreDrawnOnceBelowAllElse) {
  PassScene s;
  s.Text(1, u"^@BMa.jpg,20,10", 10);  // an image area and its text, at the bottom
  s.Text(3, u"^@BMb.jpg", 20);        // no comma: an ordinary text
  s.Line(4, 30);
  s.search.b_chA = true;
  s.search.b_keyw = u"^@BM";
  s.Run();
  const TgraAttribute& a = s.scene.att;
  EXPECT_EQ(ColorRuns(s.Ops()),
            (std::vector<Color>{a.GetAttrColcol(1), a.GetAttrColcol(4), a.GetAttrColcol(3)}));
  EXPECT_EQ(s.search.b_out1, 2);
  int rects = 0;
  for (const TraceOp& op : s.Ops())
    rects += op.kind == TraceKind::Rect;
  EXPECT_EQ(rects, 1);
}

// Polls of a pass over nothing but n lines: the check after the image areas,
// one after each of the seven solid lists, the polls at every tenth line and
// the checks after lines, circles, arcs, points, marks and texts.
TEST(DrawPass, PollsEveryTenthEntityAndBetweenLists) {
  struct Case {
    int lines;
    bool chA;
    int polls;
  };
  for (const Case c : {Case{0, true, 14}, Case{1, true, 15}, Case{10, true, 15}, Case{11, true, 16},
                       Case{25, true, 17}, Case{25, false, 15}}) {
    SCOPED_TRACE(c.lines);
    PassScene s;
    for (int i = 0; i < c.lines; ++i)
      s.Line(2, 10);
    s.search.b_chA = c.chA;
    CountingKeyboard keyboard;
    s.Run(keyboard);
    EXPECT_EQ(keyboard.polls, c.polls);
  }
}

TEST(DrawPass, EscapeStopsAtTheRightPoll) {
  // 25 lines and one circle. Polls 1 to 8 are the checks before the lines;
  // poll 9 follows line 0, 10 line 10, 11 line 20; 12 is the check after the
  // lines.
  struct Case {
    int firstHeld;
    int lines;
    bool circle;
  };
  for (const Case c : {Case{1, 0, false}, Case{8, 0, false}, Case{9, 1, false}, Case{10, 11, false},
                       Case{11, 21, false}, Case{12, 25, false}, Case{13, 25, true}}) {
    SCOPED_TRACE(c.firstHeld);
    PassScene s;
    for (int i = 0; i < 25; ++i)
      s.Line(2, 10);
    TJwwEntCircle& circ = s.jg.AppendEnt(kKindCircle, s.jg.EntCirc, s.jg.EntCircN);
    circ.att.Col = 3;
    circ.cx = circ.cy = 25;
    circ.cr = 5;
    s.search.b_chA = true;
    CountingKeyboard keyboard(c.firstHeld);
    s.Run(keyboard);
    EXPECT_EQ(keyboard.polls, c.firstHeld);
    int lines = 0;
    int chords = 0;
    for (const TraceOp& op : s.Ops()) {
      if (op.kind != TraceKind::Line) continue;
      (op.pen.color == s.scene.att.GetAttrColcol(2) ? lines : chords) += 1;
    }
    EXPECT_EQ(lines, c.lines);
    EXPECT_EQ(chords, c.circle ? 72 : 0);
  }
}

TEST(DrawPass, EscapeHeldFromTheStartStopsAtTheFirstPoll) {
  PassScene s;
  for (int i = 0; i < 3; ++i)
    s.Text(2, u"^@BMa.jpg,20,10", 10);
  s.Line(3, 20);
  s.search.b_chA = true;
  s.search.b_keyw = u"^@BM";
  CountingKeyboard keyboard(1);
  s.Run(keyboard);
  EXPECT_EQ(keyboard.polls, 1);
  // Only the first image area and its text.
  ASSERT_FALSE(s.Ops().empty());
  EXPECT_EQ(s.Ops()[0].kind, TraceKind::Rect);
  for (std::size_t i = 1; i < s.Ops().size(); ++i)
    EXPECT_EQ(s.Ops()[i].kind, TraceKind::Text);
  EXPECT_EQ(s.search.b_out1, 0);
}

TEST(DrawPass, EscapeInTheTextsLeavesTheCountWhereItStopped) {
  // 15 texts, b_chA off: the image loop polls after texts 0 and 10 (1, 2),
  // then come the checks after the images, the seven solid lists, the lines,
  // circles and arcs (3 to 13); the text loop polls after texts 0 and 10 (14,
  // 15) and checks once more (16).
  struct Case {
    int firstHeld;
    int counted;
  };
  for (const Case c : {Case{14, 1}, Case{15, 11}, Case{16, 15}}) {
    SCOPED_TRACE(c.firstHeld);
    PassScene s;
    for (int i = 0; i < 15; ++i)
      s.Text(2, u"^@BMa.jpg", 20);
    s.search.b_chA = false;
    s.search.b_keyw = u"^@BM";
    CountingKeyboard keyboard(c.firstHeld);
    s.Run(keyboard);
    EXPECT_EQ(keyboard.polls, c.firstHeld);
    EXPECT_EQ(s.search.b_out1, c.counted);
  }
}

// A layer group scale that a malformed file can carry: the entities of that
// group are drawn at their stored size, and nothing hangs or floods.
TEST(DrawPass, MalformedGroupScalesDrawAtStoredSize) {
  const double inf = std::numeric_limits<double>::infinity();
  for (double bad : {0.0, -100.0, inf, -inf, std::numeric_limits<double>::quiet_NaN()}) {
    SCOPED_TRACE(bad);
    PassScene s;
    s.jg.LGrpScale[4] = bad;
    s.Line(2, 10).att.LGrp = 4;
    TJwwEntArc& arc = s.jg.AppendEnt(kKindArc, s.jg.EntArc, s.jg.EntArcN);
    arc = {{0, 4, 0, 3, 1}, 25, 25, 10, 0, 90, 1, 0};
    TJwwEntMark& mark = s.jg.AppendEnt(kKindMark, s.jg.EntMark, s.jg.EntMarkN);
    mark = {{0, 4, 0, 3, 1}, 25, 25, 2, 45, 3};
    TJwwEntSldD& ring = s.jg.AppendEnt(kKindSldO, s.jg.EntSldO, s.jg.EntSldON);
    ring = {{0, 4, 0, 3, 1}, 0, 25, 25, 10, 1, 0, 0, 3, 5};
    s.Text(3, u"^@BMa.jpg,20,10", 10).att.LGrp = 4;
    s.search.b_chA = true;
    s.Run();
    ASSERT_FALSE(s.Ops().empty());
    EXPECT_LT(s.Ops().size(), 1000u);
    const TraceOp* line = nullptr;
    for (const TraceOp& op : s.Ops()) {
      if (op.kind == TraceKind::Line && op.pen.color == s.scene.att.GetAttrColcol(2)) {
        line = &op;
        break;
      }
    }
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->points[0], (PixelPoint{10, 80}));
    EXPECT_EQ(line->points[1], (PixelPoint{90, 80}));
  }
}

// A tiny positive scale throws the entities far out of any view; they are
// clipped away, not drawn, and do not hang the pass.
TEST(DrawPass, TinyGroupScaleClipsEverythingAway) {
  PassScene s;
  s.jg.LGrpScale[1] = 1e-300;
  s.Line(2, 10).att.LGrp = 1;
  TJwwEntCircle& circ = s.jg.AppendEnt(kKindCircle, s.jg.EntCirc, s.jg.EntCircN);
  circ = {{0, 1, 0, 3, 1}, 25, 25, 10};
  TJwwEntSld4& s4 = s.jg.AppendEnt(kKindSld4, s.jg.EntSld4, s.jg.EntSld4N);
  s4 = {{0, 1, 0, 10, 1}, 0xFF, 5, 5, 45, 5, 45, 45, 5, 45};
  s.search.b_chA = true;
  s.Run();
  EXPECT_LT(s.Ops().size(), 200u);
}

}  // namespace
}  // namespace vesk
