// 10^4 texts through the text drawer into a 1920x1080 image, against QPainter
// drawing the same strings in the same run:
//
//   texts/drawer   GLDrawText for every entity: anchor, layout, one font
//                  request per glyph, mapped to the IPA faces
//   texts/strings  QPainter, one drawText per string at the same place and
//                  angle, fonts made once beforehand
//   texts/glyphs   QPainter, one drawText per glyph that the drawer emits
//                  (positions and fonts recorded beforehand)
//
// After the runs the ratios drawer / strings and drawer / glyphs are printed.
#include <benchmark/benchmark.h>

#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <cmath>
#include <cstdio>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "attributes/gra_attribute.h"
#include "bench_ratio.h"
#include "data/jgdata.h"
#include "graphics/recording_canvas.h"
#include "platform/clock.h"
#include "qt/qt_canvas.h"
#include "render/text_draw.h"

namespace {

using namespace vesk;

constexpr int kWidth = 1920;
constexpr int kHeight = 1080;
constexpr int kTexts = 10000;

// Four pixels per drawing unit: texts of 3 to 6 units are 12 to 24 pixels.
TViewWindow View() {
  TViewWindow v;
  v.DispScale = 4;
  v.DispW = kWidth;
  v.DispH = kHeight;
  v.DispX2 = kWidth / v.DispScale;
  v.DispY2 = kHeight / v.DispScale;
  return v;
}

// Room names, dimensions and notes as drawings carry them; every tenth text
// turned, every twentieth vertical.
const std::vector<TJwwEntText>& Texts() {
  static const std::vector<TJwwEntText> texts = [] {
    const std::u16string samples[] = {u"洋室 6.0帖", u"3,640",     u"LDK",  u"キッチン",
                                      u"W=1,820",    u"浴室 1616", u"玄関", u"A-01 平面図",
                                      u"S=1/100",    u"廊下"};
    std::mt19937 rng(2024);
    std::uniform_real_distribution<double> x(0, 470), y(0, 260), size(3, 6), turn(0, 6.283);
    std::vector<TJwwEntText> t(kTexts);
    for (int i = 0; i < kTexts; ++i) {
      TJwwEntText& e = t[i];
      e.att.Col = 1 + i % 8;
      e.st = samples[i % 10];
      e.x1 = x(rng);
      e.y1 = y(rng);
      e.mw = e.mh = size(rng);
      e.md = i % 3 == 0 ? 0.5 : 0;
      e.fo = u"<ＭＳ ゴシック>";
      const double a = i % 10 == 0 ? turn(rng) : 0;
      e.x2 = std::cos(a);
      e.y2 = std::sin(a);
      if (i % 20 == 1) {
        e.no = 1;
        e.x2 = 0;
        e.y2 = -1;
      }
    }
    return t;
  }();
  return texts;
}

class FixedClock final : public Clock {
 public:
  LocalDateTime Now() const override { return {2024, 3, 5, 14, 7, 9, 0, 2}; }
  double SteadyMilliseconds() const override { return 0; }
};

struct Scene {
  explicit Scene(Canvas& c) : target(c, view, att) {}
  void DrawAll() {
    for (const TJwwEntText& e : Texts())
      GLDrawText(jg, target, {inputs, clock}, e);
  }
  TViewWindow view = View();
  TgraAttribute att;
  TJGdata jg;
  TextVarInputs inputs;
  FixedClock clock;
  TDrawTarget target;
};

QFont Font(int pixels) {
  QFont f("IPAGothic");
  f.setPixelSize(std::max(1, pixels));
  return f;
}

void BM_Drawer(benchmark::State& state) {
  QtCanvas canvas(kWidth, kHeight);
  Scene scene(canvas);
  for (auto _ : state) {
    scene.DrawAll();
    benchmark::DoNotOptimize(canvas.Image().constBits());
  }
  state.counters["texts"] = kTexts;
}

// A string to paint at a point, turned by degrees, in fonts[font].
struct Placed {
  QPointF at;
  double degrees;
  int font;
  QString text;
};

// The font of a pixel height, made once and then found by its index.
class FontSet {
 public:
  int Index(int pixels) {
    auto [it, added] = index_.try_emplace(pixels, static_cast<int>(fonts_.size()));
    if (added) {
      fonts_.push_back(Font(pixels));
      ascents_.push_back(QFontMetricsF(fonts_.back()).ascent());
    }
    return it->second;
  }
  const QFont& At(int i) const { return fonts_[i]; }
  double Ascent(int i) const { return ascents_[i]; }

 private:
  std::map<int, int> index_;
  std::vector<QFont> fonts_;
  std::vector<double> ascents_;
};

// Paints every item with one drawText each, fonts prepared beforehand.
void PaintPlaced(benchmark::State& state, const FontSet& fonts, const std::vector<Placed>& items) {
  QImage image(kWidth, kHeight, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  painter.setPen(Qt::black);
  for (auto _ : state) {
    for (const Placed& item : items) {
      painter.save();
      painter.setFont(fonts.At(item.font));
      painter.translate(item.at);
      painter.rotate(item.degrees);
      painter.drawText(QPointF(0, fonts.Ascent(item.font)), item.text);
      painter.restore();
    }
    benchmark::DoNotOptimize(image.constBits());
  }
}

// One drawText per string: at the top-left of its first cell, turned by the
// text's angle, in a font of its cell height.
void BM_Strings(benchmark::State& state) {
  const TViewWindow view = View();
  FontSet fonts;
  std::vector<Placed> items;
  for (const TJwwEntText& e : Texts()) {
    const int pixels = static_cast<int>(std::lround(e.mh * view.DispScale));
    const double a = std::atan2(e.y2, e.x2);
    const QPointF at((e.x1 - e.mh * std::sin(a)) * view.DispScale,
                     view.DispH - (e.y1 + e.mh * std::cos(a)) * view.DispScale);
    items.push_back(
        {at, -a * 180 / 3.14159265358979, fonts.Index(pixels), QString::fromStdU16String(e.st)});
  }
  PaintPlaced(state, fonts, items);
  state.counters["texts"] = kTexts;
}

// One drawText per glyph the drawer emits.
void BM_Glyphs(benchmark::State& state) {
  RecordingCanvas recorder;
  Scene scene(recorder);
  scene.DrawAll();
  FontSet fonts;
  std::vector<Placed> glyphs;
  for (const TraceOp& op : recorder.Ops()) {
    if (op.kind != TraceKind::Text) continue;
    glyphs.push_back({QPointF(op.points[0].x, op.points[0].y), -op.font.escapement / 10.0,
                      fonts.Index(op.font.height), QString::fromStdU16String(op.text)});
  }
  PaintPlaced(state, fonts, glyphs);
  state.counters["glyphs"] = static_cast<double>(glyphs.size());
}

BENCHMARK(BM_Drawer)->Name("texts/drawer")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Strings)->Name("texts/strings")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Glyphs)->Name("texts/glyphs")->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  return vesk::bench::RunWithQt(
      argc, argv, {{"texts/drawer", "texts/strings"}, {"texts/drawer", "texts/glyphs"}});
}
