// Pictures of exchange files written by the host, drawn on the Qt canvas with
// the fonts the window uses.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "app/preview.h"
#include "graphics/recording_canvas.h"
#include "platform/utf8.h"
#include "qt/qt_canvas.h"
#include "support/fakes.h"

namespace vesk {
namespace {

using test::FixedClock;

std::u16string HostFile(const std::string& name) {
  return FromUtf8(std::string(VESK_FIXTURES_DIR) + "/host/" + name);
}

struct Picture {
  explicit Picture(const std::string& name) : preview(clock) {
    EXPECT_TRUE(preview.JG.OpenTempFile(HostFile(name))) << name;
  }
  FixedClock clock;
  TPreview preview;
};

// Whether the cell of a glyph, drawn at (x, y) with this font request, lies
// inside a paint area of width x height pixels.
bool CellInside(const TraceOp& op, int width, int height) {
  const double a = op.font.escapement / 1800.0 * 3.14159265358979324;
  const bool half = op.font.charset == 1;
  const double w = (half ? 1 : 2) * op.font.width;
  const double h = op.font.height;
  const double ux = std::cos(a), uy = -std::sin(a);  // along the line, pixel y down
  const double nx = std::sin(a), ny = std::cos(a);   // down the cell
  for (const auto& [s, t] : {std::pair{0.0, 0.0}, {w, 0.0}, {0.0, h}, {w, h}}) {
    const double x = op.points[0].x + s * ux + t * nx;
    const double y = op.points[0].y + s * uy + t * ny;
    if (x < -0.5 || y < -0.5 || x > width + 0.5 || y > height + 0.5) return false;
  }
  return true;
}

std::vector<TraceOp> Glyphs(const RecordingCanvas& canvas) {
  std::vector<TraceOp> out;
  for (const TraceOp& op : canvas.Ops()) {
    if (op.kind == TraceKind::Text) out.push_back(op);
  }
  return out;
}

TEST(HostPictures, FirstViewShowsEveryText) {
  // The first view against a view three times as large at the same scale,
  // which cuts nothing off: the same glyphs, each cell inside the picture.
  // The sky-factor sheet is drawn large enough for its texts to be read.
  struct Case {
    std::string name;
    int width, height;
  };
  for (const Case& c :
       {Case{"dome-roof-notes.txt", 800, 600}, Case{"sky-factor-table.txt", 3200, 2400},
        Case{"test1-full.txt", 800, 600}, Case{"sample-dimensions.txt", 800, 600},
        Case{"images-referenced.txt", 800, 600}}) {
    SCOPED_TRACE(c.name);
    Picture p(c.name);
    TPreview& preview = p.preview;
    preview.FirstShow(TSettings{}, c.width, c.height);
    RecordingCanvas first;
    preview.DrawView(first, c.width, c.height, NoKeyboard());

    TViewWindow& v = preview.View;
    const double dx = v.DispW / v.DispScale, dy = v.DispH / v.DispScale;
    v.DispX1 -= dx;
    v.DispX2 += dx;
    v.DispY1 -= dy;
    v.DispY2 += dy;
    v.DispW *= 3;
    v.DispH *= 3;
    RecordingCanvas whole;
    preview.DrawView(whole, v.DispW, v.DispH, NoKeyboard());

    const std::vector<TraceOp> shown = Glyphs(first);
    const std::vector<TraceOp> all = Glyphs(whole);
    ASSERT_FALSE(all.empty());
    EXPECT_EQ(shown.size(), all.size());
    for (const TraceOp& op : shown)
      EXPECT_TRUE(CellInside(op, c.width, c.height))
          << ToUtf8(op.text) << " at " << op.points[0].x << "," << op.points[0].y;
  }
}

TEST(HostPictures, CondensedTextsEndAtTheirColumn) {
  // The sums under the first table: "三斜面積合計" is written at full size,
  // the two rows below it are condensed by "^1" and "^8"; all three are
  // anchored bottom right on x = 103751.60709801 / 200.
  Picture p("sky-factor-table.txt");
  TPreview& preview = p.preview;
  preview.FirstShow(TSettings{}, 800, 600);
  const double scale = 16;
  TViewWindow& v = preview.View;
  v.DispX1 = 470;
  v.DispX2 = 525;
  v.DispY1 = 397;
  v.DispY2 = 411;
  v.DispScale = scale;
  v.DispW = 880;
  v.DispH = 224;
  QtCanvas canvas(v.DispW, v.DispH);
  preview.DrawView(canvas, v.DispW, v.DispH, NoKeyboard());
  const QImage& image = canvas.Image();

  const int anchor = PixelX(v, 103751.60709801 / 200);
  // The rightmost ink of the text whose baseline is at world y, left of the
  // table's next column line.
  const auto rightEdge = [&](double baseY) {
    const int top = PixelY(v, baseY + 2.5) + 2;
    const int bottom = PixelY(v, baseY) - 2;
    int right = -1;
    for (int y = top; y <= bottom; ++y) {
      for (int x = 0; x < anchor + 8; ++x) {
        const QRgb px = image.pixel(x, y);  // text cyan, not the silver grid
        if (qRed(px) < 128 && qGreen(px) > 128) right = std::max(right, x);
      }
    }
    return right;
  };
  const int full = rightEdge(81594.262145568 / 200);
  const int condensed1 = rightEdge(80594.262145568 / 200);
  const int condensed8 = rightEdge(79844.262145568 / 200);
  const int cell = static_cast<int>(2.5 * scale);
  const std::string saved = testing::TempDir() + "sky-factor-sums.png";
  image.save(QString::fromStdString(saved));
  SCOPED_TRACE("picture: " + saved);
  // "計" and "積" both fill their cells to the right.
  EXPECT_LE(full, anchor);
  EXPECT_GE(full, anchor - cell / 4);
  EXPECT_NEAR(condensed8, full, 2);
  // "）" is inked in the left half of its cell.
  EXPECT_LE(condensed1, anchor);
  EXPECT_GE(condensed1, anchor - cell);
}

}  // namespace
}  // namespace vesk
