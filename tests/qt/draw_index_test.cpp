// The spatial index changes nothing but the cost: at random views of real and
// synthetic drawings, a redraw with it gives the same trace, line for line,
// and the same pixels on the Qt canvas as a redraw that visits every entity.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "app/preview.h"
#include "data/group_scale.h"
#include "graphics/recording_canvas.h"
#include "platform/utf8.h"
#include "qt/qt_canvas.h"
#include "support/exchange_generator.h"
#include "support/exchange_tiler.h"
#include "support/fakes.h"

namespace vesk {
namespace {

namespace fs = std::filesystem;
using test::FixedClock;

constexpr int kWidth = 400;
constexpr int kHeight = 300;
constexpr int kViews = 50;

std::string ReadBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The drawings: the example, every host file, and two synthetic files, one
// with every entity kind at random and one of a real plan repeated.
std::vector<fs::path> Drawings() {
  std::vector<fs::path> files = {fs::path(VESK_EXAMPLES_DIR) / "JWC_TEMP.TXT"};
  for (const auto& entry : fs::directory_iterator(fs::path(VESK_FIXTURES_DIR) / "host"))
    files.push_back(entry.path());
  std::sort(files.begin() + 1, files.end());
  const fs::path dir = testing::TempDir();
  const fs::path synthetic = dir / "index_synthetic.txt";
  std::ofstream(synthetic, std::ios::binary) << bench::ExchangeGenerator(7).Generate(3000);
  const fs::path tiled = dir / "index_tiled.txt";
  std::ofstream(tiled, std::ios::binary)
      << bench::ExchangeTiler(
             ReadBytes(fs::path(VESK_FIXTURES_DIR) / "host" / "apartment-plan-solids.txt"))
             .Generate(9);
  files.push_back(synthetic);
  files.push_back(tiled);
  return files;
}

struct Drawn {
  std::vector<std::string> trace;
  QImage image;
};

Drawn Draw(TPreview& preview, bool useIndex) {
  preview.UseIndex = useIndex;
  QtCanvas qt(kWidth, kHeight);
  RecordingCanvas canvas(&qt);
  preview.DrawView(canvas, kWidth, kHeight, NoKeyboard());
  return {canvas.TraceLines(), qt.Image()};
}

TEST(DrawIndex, RedrawsAreTheSameWithAndWithoutIt) {
  std::mt19937 random(15);
  for (const fs::path& file : Drawings()) {
    SCOPED_TRACE(file.filename().string());
    FixedClock clock;
    TPreview preview(clock);
    ASSERT_TRUE(preview.JG.OpenTempFile(FromUtf8(file.string())));
    preview.FirstShow(TSettings{}, kWidth, kHeight);
    preview.Search.b_keyw = u"^@BM";  // the pass counts the image references
    const TViewWindow fitted = preview.View;
    const double cx = (fitted.DispX1 + fitted.DispX2) / 2;
    const double cy = (fitted.DispY1 + fitted.DispY2) / 2;
    const double w = fitted.DispX2 - fitted.DispX1;
    const double h = fitted.DispY2 - fitted.DispY1;
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    int differing = 0;
    for (int n = 0; n < kViews; ++n) {
      // Zoom 1x to 1000x, evenly on a log scale; a centre anywhere in the
      // fitted view, and every fourth view centred on its edge, so that half
      // of it lies outside the drawing.
      const double zoom = std::pow(1000.0, unit(random));
      double x = cx + (unit(random) - 0.5) * w;
      double y = cy + (unit(random) - 0.5) * h;
      if (n % 4 == 0) x = fitted.DispX1 + 0.05 * w;
      TViewWindow& v = preview.View;
      v.DispScale = fitted.DispScale * zoom;
      v.DispX1 = x - kWidth / 2.0 / v.DispScale;
      v.DispX2 = x + kWidth / 2.0 / v.DispScale;
      v.DispY1 = y - kHeight / 2.0 / v.DispScale;
      v.DispY2 = y + kHeight / 2.0 / v.DispScale;
      const Drawn all = Draw(preview, false);
      const int countAll = preview.Search.b_out1;
      const Drawn indexed = Draw(preview, true);
      EXPECT_EQ(preview.Search.b_out1, countAll);
      if (indexed.trace != all.trace || indexed.image != all.image) {
        ++differing;
        ADD_FAILURE() << "view " << n << ": zoom " << zoom << " at (" << x << ", " << y << "), "
                      << all.trace.size() << " operations without the index, "
                      << indexed.trace.size() << " with it";
      }
    }
    EXPECT_EQ(differing, 0);
  }
}

TEST(DrawIndex, BrushOfEntitiesOutsideTheViewCarriesOver) {
  // The open arrowhead (mark 11) fills with the brush in force: that of the
  // filled mark before it, or of the last solid, both outside the view.
  for (const bool filledMarkFirst : {true, false}) {
    FixedClock clock;
    TPreview preview(clock);
    TJGdata& jg = preview.JG;
    TJwwEntSld4& s = jg.AppendEnt(kKindSld4, jg.EntSld4, jg.EntSld4N);
    s.att.Col = 10;
    s.Color = 0x123456;
    s.x1 = s.x2 = 500;
    s.x3 = s.x4 = 510;
    s.y2 = s.y3 = 10;
    if (filledMarkFirst) {
      TJwwEntMark& m = jg.AppendEnt(kKindMark, jg.EntMark, jg.EntMarkN);
      m.cod = 5;
      m.att.Col = 3;
      m.px = -500;
    }
    TJwwEntMark& open = jg.AppendEnt(kKindMark, jg.EntMark, jg.EntMarkN);
    open.cod = 11;
    open.att.Col = 2;
    open.px = open.py = 10;
    preview.FirstShow(TSettings{}, kWidth, kHeight);
    TViewWindow& v = preview.View;
    v.DispScale = 10;
    v.DispX1 = -10;
    v.DispX2 = 30;
    v.DispY1 = -5;
    v.DispY2 = 25;
    const Drawn all = Draw(preview, false);
    const Drawn indexed = Draw(preview, true);
    EXPECT_EQ(indexed.trace, all.trace);
  }
}

TEST(DrawIndex, ZoomedInViewsVisitFewEntities) {
  // A tiled plan seen at 1 % of its area: the index offers a small part of
  // the lines, and every line that reaches the view among them.
  const fs::path file = fs::path(testing::TempDir()) / "index_tiled_100.txt";
  std::ofstream(file, std::ios::binary)
      << bench::ExchangeTiler(
             ReadBytes(fs::path(VESK_FIXTURES_DIR) / "host" / "apartment-plan-solids.txt"))
             .Generate(100);
  FixedClock clock;
  TPreview preview(clock);
  ASSERT_TRUE(preview.JG.OpenTempFile(FromUtf8(file.string())));
  preview.FirstShow(TSettings{}, kWidth, kHeight);
  const TViewWindow& v = preview.View;
  const double cx = (v.DispX1 + v.DispX2) / 2, cy = (v.DispY1 + v.DispY2) / 2;
  const double w = (v.DispX2 - v.DispX1) / 10, h = (v.DispY2 - v.DispY1) / 10;
  const TWorldBox view{cx - w / 2, cy - h / 2, cx + w / 2, cy + h / 2};
  const TJGdata& jg = preview.JG;
  std::vector<bool> offered(jg.EntLineN);
  int offeredN = 0;
  preview.Index.Of(kKindLine).ForEach(view, [&](int i) {
    offered[i] = true;
    return ++offeredN > 0;
  });
  int meeting = 0;
  for (int i = 0; i < jg.EntLineN; ++i) {
    const TJwwEntLine& e = jg.EntLine[i];
    const double f = GroupScale(jg, e.att.LGrp);
    if (std::max(e.x1, e.x2) / f >= view.x1 && std::min(e.x1, e.x2) / f <= view.x2 &&
        std::max(e.y1, e.y2) / f >= view.y1 && std::min(e.y1, e.y2) / f <= view.y2) {
      ++meeting;
      EXPECT_TRUE(offered[i]) << "line " << i;
    }
  }
  EXPECT_GT(meeting, 0);
  EXPECT_LT(offeredN, jg.EntLineN / 20) << "of " << jg.EntLineN;
  EXPECT_LE(preview.Index.Bytes(), 16u * static_cast<unsigned>(jg.EntN));
}

}  // namespace
}  // namespace vesk
