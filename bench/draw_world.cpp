// Drawing through the world primitives into a 1920x1080 image, against
// handing the same pixel segments straight to QPainter in the same run.
//
//   lines:   10^5 random segments through DrawWorldLine
//   circles: 10^4 random circles through DrawWorldEllipse (72 chords each)
//
// After the runs the ratios world / raw are printed.
#include <benchmark/benchmark.h>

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
#include "graphics/pen_brush.h"
#include "graphics/recording_canvas.h"
#include "graphics/world_draw.h"
#include "qt/qt_canvas.h"

namespace {

using namespace vesk;

constexpr int kWidth = 1920;
constexpr int kHeight = 1080;

struct Segment {
  double x1, y1, x2, y2;
};

struct Circle {
  double cx, cy, r;
};

// Half a pixel per drawing unit, so the view shows 3840 x 2160 units.
TViewWindow View() {
  TViewWindow v;
  v.DispScale = 0.5;
  v.DispW = kWidth;
  v.DispH = kHeight;
  v.DispX2 = kWidth / v.DispScale;
  v.DispY2 = kHeight / v.DispScale;
  return v;
}

// Segments up to 400 pixels long starting anywhere in the view or in a
// 200-pixel band around it, so that a share of them is clipped or rejected.
const std::vector<Segment>& Segments() {
  static const std::vector<Segment> segments = [] {
    std::mt19937 rng(12345);
    std::uniform_real_distribution<double> x(-400.0, 4240.0), y(-400.0, 2560.0);
    std::uniform_real_distribution<double> angle(0.0, 6.283185307179586), length(0.0, 800.0);
    std::vector<Segment> s(100000);
    for (Segment& g : s) {
      const double a = angle(rng), l = length(rng);
      g.x1 = x(rng);
      g.y1 = y(rng);
      g.x2 = g.x1 + l * std::cos(a);
      g.y2 = g.y1 + l * std::sin(a);
    }
    return s;
  }();
  return segments;
}

const std::vector<Circle>& Circles() {
  static const std::vector<Circle> circles = [] {
    std::mt19937 rng(54321);
    std::uniform_real_distribution<double> x(0.0, 3840.0), y(0.0, 2160.0), r(2.0, 400.0);
    std::vector<Circle> c(10000);
    for (Circle& k : c)
      k = {x(rng), y(rng), r(rng)};
    return c;
  }();
  return circles;
}

// The pixel segments that the world path hands to the canvas.
template <class Draw>
std::vector<QLine> RecordedLines(Draw draw) {
  const TViewWindow view = View();
  const TgraAttribute att;
  RecordingCanvas rec;
  TDrawTarget target(rec, view, att);
  draw(target);
  std::vector<QLine> lines;
  for (const TraceOp& op : rec.Ops()) {
    if (op.kind == TraceKind::Line) {
      lines.emplace_back(op.points[0].x, op.points[0].y, op.points[1].x, op.points[1].y);
    }
  }
  return lines;
}

void DrawSegments(TDrawTarget& t) {
  for (const Segment& s : Segments())
    DrawWorldLine(t, s.x1, s.y1, s.x2, s.y2);
}

void DrawCircles(TDrawTarget& t) {
  for (const Circle& c : Circles())
    DrawWorldEllipse(t, c.cx, c.cy, c.r, 1.0, 0.0);
}

template <void (*Draw)(TDrawTarget&)>
void BM_World(benchmark::State& state) {
  const TViewWindow view = View();
  const TgraAttribute att;
  QtCanvas canvas(kWidth, kHeight);
  TDrawTarget target(canvas, view, att);
  SetEntityPen(canvas, att, 2, 1);
  for (auto _ : state) {
    Draw(target);
    benchmark::DoNotOptimize(canvas.Image().constBits());
  }
}

template <void (*Draw)(TDrawTarget&)>
void BM_Raw(benchmark::State& state) {
  const std::vector<QLine> lines = RecordedLines(Draw);
  QImage image(kWidth, kHeight, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  painter.setPen(QPen(Qt::black, 0, Qt::SolidLine, Qt::FlatCap));
  for (auto _ : state) {
    for (const QLine& l : lines)
      painter.drawLine(l);
    benchmark::DoNotOptimize(image.constBits());
  }
  state.counters["segments"] = static_cast<double>(lines.size());
}

BENCHMARK(BM_World<DrawSegments>)->Name("lines/world")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Raw<DrawSegments>)->Name("lines/raw")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_World<DrawCircles>)->Name("circles/world")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Raw<DrawCircles>)->Name("circles/raw")->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  return vesk::bench::RunWithQt(argc, argv,
                                {{"lines/world", "lines/raw"}, {"circles/world", "circles/raw"}});
}
