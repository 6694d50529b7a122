/*
 * Checks what TPreview draws and how it fits the drawing to the paint area. A PreviewScene ties a
 * preview to a RecordingCanvas; a test adds entities, sets the view directly or through FirstShow,
 * draws, and reads the recorded operations as trace text or as lines picked by pen. JG has to be
 * filled before FirstShow or ZoomAll, which compute the view from the extents of what is there.
 */
#include "app/preview.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "app/image_search.h"
#include "graphics/recording_canvas.h"
#include "support/fakes.h"

namespace vesk {
namespace {

using test::FixedClock;
using test::ReleasingKeyboard;

// Blue is the high byte and red the low one, while trace lines write red first: the cross counted
// with kBlue appears there as 0000ff.
constexpr Color kSilver = 0xC0C0C0;
constexpr Color kBlue = 0xFF0000;
constexpr Color kRed = 0x0000FF;

struct PreviewScene {
  // World x0..x0+w, y0..y0+h shown at `scale` pixels per unit.
  void SetView(double x0, double y0, double w, double h, double scale) {
    TViewWindow& v = preview.View;
    v.DispX1 = x0;
    v.DispY1 = y0;
    v.DispX2 = x0 + w;
    v.DispY2 = y0 + h;
    v.DispScale = scale;
    v.DispW = static_cast<int>(std::lround(w * scale));
    v.DispH = static_cast<int>(std::lround(h * scale));
  }
  void Draw() { preview.DrawView(canvas, preview.View.DispW, preview.View.DispH, NoKeyboard()); }
  TJwwEntLine& AddLine(double x1, double y1, double x2, double y2) {
    TJwwEntLine& e = preview.JG.AppendEnt(kKindLine, preview.JG.EntLine, preview.JG.EntLineN);
    e.att.Col = 2;
    e.att.Ltp = 1;
    e.x1 = x1;
    e.y1 = y1;
    e.x2 = x2;
    e.y2 = y2;
    return e;
  }
  // The lines drawn with a pen of this colour and width.
  std::vector<TraceOp> LinesIn(Color color, int width) const {
    // Takes Line operations only. The PIXEL that follows each line in the trace is not counted, so
    // one drawn line is one entry.
    std::vector<TraceOp> out;
    for (const TraceOp& op : canvas.Ops()) {
      if (op.kind == TraceKind::Line && op.pen.color == color && op.pen.width == width) {
        out.push_back(op);
      }
    }
    return out;
  }

  // Declared before `preview`, which is built from it: members are initialised in this order and
  // destroyed in reverse.
  FixedClock clock;
  TPreview preview{clock};
  RecordingCanvas canvas;
};

TEST(ZoomAll, FitsTheExtentsWithATenPercentMargin) {
  PreviewScene s;
  s.AddLine(0, 0, 200, 100);
  s.AddLine(0, 100, 200, 0);
  s.SetView(1, 2, 3, 4, 5);
  s.preview.View.DispW = s.preview.View.DispH = 400;
  s.preview.ZoomAll();
  const TViewWindow& v = s.preview.View;
  // The width limits the fit: 400 / 200 = 2, against 400 / 100 = 4 for the height, and 2 * 0.9 =
  // 1.8. The centre is that of the extents, (100, 50).
  EXPECT_DOUBLE_EQ(v.DispScale, 1.8);
  EXPECT_DOUBLE_EQ(v.DispX1, 100 - 200 / 1.8);
  EXPECT_DOUBLE_EQ(v.DispX2, 100 + 200 / 1.8);
  EXPECT_DOUBLE_EQ(v.DispY1, 50 - 200 / 1.8);
  EXPECT_DOUBLE_EQ(v.DispY2, 50 + 200 / 1.8);
  EXPECT_EQ(v.PrevDispX1, 1);
  EXPECT_EQ(v.PrevDispY1, 2);
  EXPECT_EQ(v.PrevDispX2, 4);
  EXPECT_EQ(v.PrevDispY2, 6);
  EXPECT_EQ(v.PrevDispScale, 5);
}

TEST(ZoomAll, ZeroSizeExtentsGiveAHugeScaleAndStillDraw) {
  PreviewScene s;
  s.AddLine(5, 7, 5, 7);
  s.AddLine(5, 7, 5, 7);
  s.preview.FirstShow(TSettings{}, 400, 300);
  const TViewWindow& v = s.preview.View;
  // A size of 0 counts as 1e-10, which keeps the division finite. The height of 300 is the smaller
  // side and sets the scale, 2.7e12.
  EXPECT_DOUBLE_EQ(v.DispScale, 300 / 1e-10 * 0.9);
  EXPECT_DOUBLE_EQ((v.DispX1 + v.DispX2) / 2, 5);
  EXPECT_DOUBLE_EQ((v.DispY1 + v.DispY2) / 2, 7);
  s.Draw();
  EXPECT_LT(s.canvas.Ops().size(), 20u);
}

TEST(DrawView, BackgroundFrameGridCrossesThenTheDrawing) {
  // World 0..100 x 0..50 at 2 pixels per unit; grid spacing 50 from (10, 10).
  PreviewScene s;
  s.SetView(0, 0, 100, 50, 2);
  s.preview.Grid = {1, 50, 10, 10};
  s.AddLine(20, 20, 30, 20);
  // FirstShow sets this flag; a test that skips FirstShow and expects the drawing's own lines sets
  // it by hand.
  s.preview.Search.b_chA = true;
  s.Draw();
  // Grid lines lie at x = 10 and 60, pixels 20 and 120, and at y = 10, row (50 - 10) * 2 = 80. The
  // blue cross sits on the grid's point, pixel (20, 80), with arms of 5 pixels. The red cross is
  // diagonal around the origin at the corner (0, 100), so only one of its lines reaches the view.
  EXPECT_EQ(s.canvas.TraceLines(),
            (std::vector<std::string>{
                "RECT 0 0 200 100 pen=ffffff,1,solid,copy brush=ffffff,solid",
                "RECT 0 0 199 99 pen=00ffff,0,solid,copy brush=ffffff,clear",
                "LINE 20 100 20 0 pen=c0c0c0,0,solid,copy",
                "PIXEL 20 0 c0c0c0",
                "LINE 120 100 120 0 pen=c0c0c0,0,solid,copy",
                "PIXEL 120 0 c0c0c0",
                "LINE 0 80 200 80 pen=c0c0c0,0,solid,copy",
                "PIXEL 200 80 c0c0c0",
                "LINE 15 80 25 80 pen=0000ff,2,solid,copy",
                "PIXEL 25 80 0000ff",
                "LINE 20 75 20 85 pen=0000ff,2,solid,copy",
                "PIXEL 20 85 0000ff",
                "LINE 0 100 5 95 pen=ff0000,2,solid,copy",
                "PIXEL 5 95 ff0000",
                "LINE 40 60 60 60 pen=000000,0,solid,copy",
                "PIXEL 60 60 000000",
            }));
}

TEST(DrawView, ClearsAndFramesThePaintAreaNotTheView) {
  // A splitter drag grows the paint area without changing DispW and DispH.
  PreviewScene s;
  s.SetView(0, 0, 100, 50, 2);
  s.preview.DrawView(s.canvas, 250, 130, NoKeyboard());
  ASSERT_GE(s.canvas.Ops().size(), 2u);
  EXPECT_EQ(s.canvas.TraceLines()[0],
            "RECT 0 0 250 130 pen=ffffff,1,solid,copy brush=ffffff,solid");
  EXPECT_EQ(s.canvas.TraceLines()[1],
            "RECT 0 0 249 129 pen=00ffff,0,solid,copy brush=ffffff,clear");
}

TEST(DrawView, GridRules) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  struct Case {
    const char* name;
    double x0, y0, w, h, scale;
    TGrid grid;
    std::vector<int> columns;  // pixel x of the vertical grid lines
    int rows;                  // number of horizontal grid lines
    std::size_t blue;          // lines of the indicated-point cross
    std::size_t red;           // lines of the origin cross that reach the view
  };
  const std::vector<int> tens = {10, 30, 50, 70, 90, 110, 130, 150, 170, 190};
  std::vector<int> hundred;
  // Lines at 10 * i in a view from 0.5 at scale 0.2: (10 - 0.5) * 0.2 = 1.9 rounds to pixel 2, the
  // next to 4.
  for (int i = 1; i <= 100; ++i)
    hundred.push_back(2 * i);
  // With x from -5 at 2 pixels per unit, a line at 10 falls on (10 + 5) * 2 = 30. A width of 1000
  // / 10 = 100 spacings is still drawn; 1500 / 10 = 150 drops the rows too, though the height has
  // only 75. The blue cross needs the grid on and a point away from the origin; it appears even
  // with spacing 0.
  const Case cases[] = {
      {"every line inside the view", -5, -5, 100, 50, 2, {1, 10, 0, 0}, tens, 5, 0, 2},
      // Lines on an edge of the view are clipped away like any segment
      // there; one on the right edge is not even offered.
      {"edges",
       0,
       0,
       100,
       50,
       2,
       {1, 10, 0, 0},
       {20, 40, 60, 80, 100, 120, 140, 160, 180},
       4,
       0,
       1},
      {"half a unit off the origin",
       -5,
       -5,
       100,
       50,
       2,
       {1, 10, 0.5, 0},
       {11, 31, 51, 71, 91, 111, 131, 151, 171, 191},
       5,
       2,
       2},
      {"exactly 100 spacings", 0.5, 0.5, 1000, 500, 0.2, {1, 10, 0, 0}, hundred, 50, 0, 1},
      {"more than 100 spacings", 0.5, 0.5, 1500, 750, 0.2, {1, 10, 700, 300}, {}, 0, 2, 1},
      {"grid off", -5, -5, 100, 50, 2, {0, 10, 3, 3}, {}, 0, 0, 2},
      {"grid switch 2 is off", -5, -5, 100, 50, 2, {2, 10, 3, 3}, {}, 0, 0, 2},
      {"spacing 0", -5, -5, 100, 50, 2, {1, 0, 3, 3}, {}, 0, 2, 2},
      {"negative spacing", -5, -5, 100, 50, 2, {1, -10, 0, 0}, {}, 0, 0, 2},
      {"spacing not a number", -5, -5, 100, 50, 2, {1, nan, 0, 0}, {}, 0, 0, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PreviewScene s;
    s.SetView(c.x0, c.y0, c.w, c.h, c.scale);
    s.preview.Grid = c.grid;
    s.Draw();
    std::vector<int> columns;
    int rows = 0;
    for (const TraceOp& op : s.LinesIn(kSilver, 0)) {
      if (op.points[0].x == op.points[1].x) {
        columns.push_back(op.points[0].x);
      } else {
        ++rows;
      }
    }
    EXPECT_EQ(columns, c.columns);
    EXPECT_EQ(rows, c.rows);
    EXPECT_EQ(s.LinesIn(kBlue, 2).size(), c.blue);
    EXPECT_EQ(s.LinesIn(kRed, 2).size(), c.red);
  }
}

TEST(DrawView, GridFarFromTheOriginEnds) {
  // At 1e18 a step of 10 no longer changes the coordinate: the vertical
  // lines would never reach the right edge. They all sit on the left edge,
  // which clips them away; the nine rows inside are drawn.
  PreviewScene s;
  // Doubles near 1e18 lie 128 apart, so adding 10 rounds back to the same value.
  s.SetView(1e18, 0, 512, 100, 1);
  s.preview.Grid = {1, 10, 0, 0};
  s.Draw();
  EXPECT_EQ(s.LinesIn(kSilver, 0).size(), 9u);
}

TEST(DrawView, WaitsWhileEscapeIsHeldThenDrawsEverything) {
  PreviewScene s;
  s.SetView(0, 0, 100, 50, 2);
  s.AddLine(20, 20, 30, 20);
  s.preview.Search.b_chA = true;
  ReleasingKeyboard keyboard(3);
  s.preview.DrawView(s.canvas, 200, 100, keyboard);
  // More than 3 polls show that DrawView kept asking while the key was held; the line count then
  // shows that the drawing was not cut short.
  EXPECT_GT(keyboard.polls, 3);
  EXPECT_EQ(s.LinesIn(s.preview.GraAtt.GetAttrColcol(2), 0).size(), 1u);
}

TEST(FirstShow, TwoIndicatedPointsForceTheGridOnAtPointOne) {
  struct Case {
    int ipoints;
    TGrid want;
  };
  for (const Case c :
       {Case{1, {0, 2.5, 0, 0}}, Case{2, {1, 2.5, 7, -3}}, Case{3, {1, 2.5, 7, -3}}}) {
    SCOPED_TRACE(c.ipoints);
    PreviewScene s;
    TJGdata& jg = s.preview.JG;
    jg.IPointN = c.ipoints;
    // Points 0 and 2 hold other values, so the expected origin (7, -3) can come only from
    // IPoints[1], with three points as with two. With IPointN at 1 that entry is ignored although
    // it is filled.
    jg.IPoints[0] = {true, 100, 100, 0};
    jg.IPoints[1] = {true, 7, -3, 0};
    jg.IPoints[2] = {true, 11, 13, 0};
    TSettings settings;
    settings.grdn = 2.5;
    s.preview.FirstShow(settings, 300, 200);
    EXPECT_EQ(s.preview.Grid.grd, c.want.grd);
    EXPECT_EQ(s.preview.Grid.grdn, c.want.grdn);
    EXPECT_EQ(s.preview.Grid.grdx, c.want.grdx);
    EXPECT_EQ(s.preview.Grid.grdy, c.want.grdy);
  }
}

TEST(FirstShow, SetsTheTextVariablesDrawsEverythingAndFits) {
  PreviewScene s;
  TJGdata& jg = s.preview.JG;
  jg.LGrpScale[3] = 50;
  jg.CurLGrp = 3;
  s.AddLine(0, 0, 100, 100);
  s.AddLine(0, 0, 100, 50);
  s.preview.FirstShow(TSettings{}, 300, 200);
  EXPECT_TRUE(s.preview.Search.b_chA);
  EXPECT_EQ(s.preview.TextVars.TextVarScale, 50);
  EXPECT_EQ(s.preview.TextVars.TextVarScaleDiv, 1.0);
  EXPECT_EQ(s.preview.TextVars.TextVarTime, u"0:00");
  EXPECT_EQ(s.preview.TextVars.TextVarDate.year, 2024);  // no drawing file: now
  EXPECT_EQ(s.preview.View.DispW, 300);
  EXPECT_EQ(s.preview.View.DispH, 200);
  EXPECT_DOUBLE_EQ(s.preview.View.DispScale, 1.8);
}

TEST(Search, CountsAndRingsTheReferencesAfterTheDrawing) {
  PreviewScene s;
  TJGdata& jg = s.preview.JG;
  for (const char16_t* st : {u"^@BMa.jpg,20,10", u"plain", u"^@BMb.jpg"}) {
    TJwwEntText& e = jg.AppendEnt(kKindText, jg.EntText, jg.EntTextN);
    e.att.Col = 2;
    e.st = st;
    e.x1 = 10;
    e.y1 = 10;
    e.x2 = 1;
    e.mw = e.mh = 5;
  }
  // Widens the extents so that the texts at (10, 10) lie well inside the fitted view.
  s.AddLine(-50, -50, 100, 60);
  s.preview.FirstShow(TSettings{}, 200, 100);
  s.Draw();
  EXPECT_EQ(s.preview.Search.b_out1, 0);
  EXPECT_TRUE(s.LinesIn(kRed, 3).empty());

  // Leaves only what the search draws; it reaches the canvas through the callback alone.
  s.canvas.ClearOps();
  SearchImageReferences(
      s.preview, [&s] { s.Draw(); }, u"(新規)", u"");
  EXPECT_EQ(s.preview.Search.b_keyw, u"^@BM");
  EXPECT_EQ(s.preview.Search.b_out1, 2);
  EXPECT_EQ(s.preview.Hits.SearchHitN, 2);
  // 72 lines around each of the two hits; the plain text gets none.
  EXPECT_EQ(s.LinesIn(kRed, 3).size(), 144u);
  ASSERT_FALSE(s.canvas.Ops().empty());
  // The rings come after the drawing, so the last operation is red.
  EXPECT_EQ(s.canvas.Ops().back().color, kRed);
}

}  // namespace
}  // namespace vesk
