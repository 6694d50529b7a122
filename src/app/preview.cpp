#include "app/preview.h"

#include <chrono>
#include <cmath>
#include <thread>

#include "app/navigation.h"
#include "data/text_helpers.h"
#include "graphics/draw_target.h"
#include "graphics/geometry.h"
#include "graphics/pen_brush.h"
#include "graphics/pixel_draw.h"
#include "graphics/world_draw.h"
#include "platform/file_system.h"
#include "platform/file_time.h"
#include "render/draw_pass.h"
#include "search/hit_markings.h"

namespace vesk {

namespace {

constexpr int kMaxGridLines = 100;

// The drawing date as a file-system date stamp keeps it: whole seconds
// rounded down to an even second, years 1980 to 2107. Outside those years the
// stamp cannot hold the date, and the current time stands in.
LocalDateTime DrawingDate(const std::u16string& zumenFile, const Clock& clock) {
  LocalDateTime t;
  if (zumenFile.empty() || !FileFound(zumenFile) || !FileModifiedLocal(zumenFile, t) ||
      t.year < 1980 || t.year > 2107) {
    return clock.Now();
  }
  t.second -= t.second % 2;
  t.millisecond = 0;
  return t;
}

}  // namespace

TPreview::TPreview(const Clock& clock) : clock_(clock) {
  GraAtt.SetBackColor(0);
  GraAtt.SetDefaultColor();
  GraAtt.SetDefaultWidth();
  GraAtt.SetDefaultTenR();
}

void TPreview::ForgetDrawing() {
  JG.DataInit();
  Drawing = {};
  Search = {};
  Hits = {};
}

void TPreview::FirstShow(const TSettings& settings, int width, int height) {
  Grid = {settings.grd, settings.grdn, 0.0, 0.0};
  if (JG.IPointN > 1) {
    Grid.grd = 1;
    Grid.grdx = JG.IPoints[1].x;
    Grid.grdy = JG.IPoints[1].y;
  }
  TextVars.TextVarFile = JG.ZumenFile;
  TextVars.TextVarTime = u"0:00";
  TextVars.TextVarM1 = u"%m1";
  TextVars.TextVarM2 = u"%m2";
  TextVars.TextVarScale = JG.LGrpScale[JG.CurLGrp];
  TextVars.TextVarScaleDiv = 1.0;
  TextVars.TextVarDate = DrawingDate(JG.ZumenFile, clock_);
  Search.b_chA = true;
  Index.Build(JG, GraAtt);
  View.DispW = width;
  View.DispH = height;
  ZoomAll();
}

void TPreview::ZoomAll() {
  RememberView(View);
  GetMinMaxZahyo(JG, Extents);
  double w = std::abs(Extents.ZahyoMaxX - Extents.ZahyoMinX);
  double h = std::abs(Extents.ZahyoMaxY - Extents.ZahyoMinY);
  if (w <= 1e-10) w = 1e-10;
  if (h <= 1e-10) h = 1e-10;
  const double sx = View.DispW / w * 0.9;
  const double sy = View.DispH / h * 0.9;
  View.DispScale = sx < sy ? sx : sy;
  const double cx = (Extents.ZahyoMinX + Extents.ZahyoMaxX) / 2;
  const double cy = (Extents.ZahyoMinY + Extents.ZahyoMaxY) / 2;
  CentreView(cx, cy);
}

void TPreview::CentreView(double cx, double cy) {
  SetView(View, Centred(cx, cy, View.DispScale, View.DispW, View.DispH));
}

void TPreview::DrawView(Canvas& canvas, int width, int height, const Keyboard& keyboard) {
  while (keyboard.EscapeHeld())
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  TDrawTarget t(canvas, View, GraAtt);
  ClearView(canvas, GraAtt, width, height);
  SetPenAttr(canvas, kRedrawFrameColor, 0, 0);
  DrawPixelRect(canvas, 0, 0, width - 1, height - 1);

  const double m = 5 / View.DispScale;
  if (Grid.grd == 1) {
    SetPenAttr(canvas, kGridColor, 0, 0);
    const double g = Grid.grdn;
    // A spacing that is not a positive number would never step across the
    // view; such a grid is left out like one of too many lines.
    const bool drawable = std::isfinite(g) && g > 0 &&
                          !((View.DispX2 - View.DispX1) / g > kMaxGridLines) &&
                          !((View.DispY2 - View.DispY1) / g > kMaxGridLines);
    if (drawable) {
      const double x0 = std::trunc((View.DispX1 - Grid.grdx) / g) * g + Grid.grdx;
      const double y0 = std::trunc((View.DispY1 - Grid.grdy) / g) * g + Grid.grdy;
      // The count bound also ends the loop where far from the origin a step
      // is too small to change the coordinate.
      int n = 0;
      for (double x = x0; x < View.DispX2 && n <= kMaxGridLines + 1; x += g, ++n) {
        DrawWorldLine(t, x, View.DispY1, x, View.DispY2);
      }
      n = 0;
      for (double y = y0; y < View.DispY2 && n <= kMaxGridLines + 1; y += g, ++n) {
        DrawWorldLine(t, View.DispX1, y, View.DispX2, y);
      }
    }
    if (!IsSamePoint(Grid.grdx, Grid.grdy, 0.0, 0.0)) {
      SetPenAttr(canvas, kIndicatedCrossColor, 0, 2);
      DrawWorldLine(t, Grid.grdx - m, Grid.grdy, Grid.grdx + m, Grid.grdy);
      DrawWorldLine(t, Grid.grdx, Grid.grdy + m, Grid.grdx, Grid.grdy - m);
    }
  }
  SetPenAttr(canvas, kOriginCrossColor, 0, 2);
  DrawWorldLine(t, -m, -m, m, m);
  DrawWorldLine(t, -m, m, m, -m);

  const TextVarContext textVars{TextVars, clock_};
  GLDrawALL_Vesk(JG, Search, Search.b_out1, t, keyboard, textVars, UseIndex ? &Index : nullptr);
  GLDrawMarking4(JG, Search.b_keyw, t, keyboard, 10 / View.DispScale);
}

}  // namespace vesk
