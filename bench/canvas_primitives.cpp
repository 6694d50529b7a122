// The Qt canvas's thin solid lines, outlines and fills, which it writes itself, against QPainter
// drawing the same shapes on the same image size (what the canvas did before), in one run:
//
//   long_lines   10^4 one-pixel lines between random points of a 1920x1080 image
//   chords       10^5 lines of 1 to 4 pixels, as curves are made of
//   fills        10^3 random quadrilaterals across the image: solid brush, one-pixel outline
//   curves       10^4 closed 73-point curves of radius 2 to 40, filled and outlined
//
// canvas/NAME runs QtCanvas, painter/NAME the painter with the same pen and brush; the ratios
// canvas / painter are printed at the end.
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

#include "bench_ratio.h"
#include "qt/qt_canvas.h"

namespace {

using namespace vesk;

constexpr int kWidth = 1920;
constexpr int kHeight = 1080;

struct Shapes {
  std::vector<std::vector<PixelPoint>> paths;
  bool closed = false;
};

Shapes Make(const char* name) {
  std::mt19937 rng(3);
  std::uniform_int_distribution<int> x(0, kWidth - 1), y(0, kHeight - 1), step(-4, 4);
  std::uniform_real_distribution<double> radius(2, 40);
  const std::string kind = name;
  Shapes s;
  if (kind == "long_lines") {
    for (int i = 0; i < 10000; ++i)
      s.paths.push_back({{x(rng), y(rng)}, {x(rng), y(rng)}});
  } else if (kind == "chords") {
    for (int i = 0; i < 100000; ++i) {
      const PixelPoint a{x(rng), y(rng)};
      const int bx = std::clamp(a.x + step(rng), 0, kWidth - 1);
      const int by = std::clamp(a.y + step(rng), 0, kHeight - 1);
      s.paths.push_back({a, {bx, by}});
    }
  } else if (kind == "fills") {
    s.closed = true;
    for (int i = 0; i < 1000; ++i)
      s.paths.push_back({{x(rng), y(rng)}, {x(rng), y(rng)}, {x(rng), y(rng)}, {x(rng), y(rng)}});
  } else {
    s.closed = true;
    for (int i = 0; i < 10000; ++i) {
      const double r = radius(rng), cx = 40 + x(rng) % (kWidth - 80),
                   cy = 40 + y(rng) % (kHeight - 80);
      std::vector<PixelPoint> curve;
      for (int k = 0; k <= 72; ++k) {
        const double a = k * 2 * M_PI / 72;
        curve.push_back({static_cast<int>(std::lround(cx + r * std::cos(a))),
                         static_cast<int>(std::lround(cy + r * std::sin(a)))});
      }
      s.paths.push_back(curve);
    }
  }
  return s;
}

void BM_Canvas(benchmark::State& state, const char* name) {
  const Shapes shapes = Make(name);
  QtCanvas canvas(kWidth, kHeight);
  canvas.SetPenWidth(0);
  canvas.SetBrushStyle(BrushStyle::Solid);
  for (auto _ : state) {
    for (std::size_t i = 0; i < shapes.paths.size(); ++i) {
      const std::vector<PixelPoint>& p = shapes.paths[i];
      canvas.SetPenColor(static_cast<Color>(i * 0x10101));
      canvas.SetBrushColor(static_cast<Color>(i * 0x30507));
      if (shapes.closed) {
        canvas.Polygon(p);
      } else {
        canvas.MoveTo(p[0].x, p[0].y);
        canvas.LineTo(p[1].x, p[1].y);
      }
    }
    benchmark::DoNotOptimize(canvas.Image().constBits());
  }
}

void BM_Painter(benchmark::State& state, const char* name) {
  const Shapes shapes = Make(name);
  std::vector<QPolygon> polygons;
  for (const std::vector<PixelPoint>& p : shapes.paths) {
    QPolygon poly;
    for (const PixelPoint& q : p)
      poly << QPoint(q.x, q.y);
    polygons.push_back(poly);
  }
  QImage image(kWidth, kHeight, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  for (auto _ : state) {
    for (std::size_t i = 0; i < polygons.size(); ++i) {
      const int pen = static_cast<int>(i * 0x10101), brush = static_cast<int>(i * 0x30507);
      painter.setPen(QPen(QColor(pen & 0xFF, (pen >> 8) & 0xFF, (pen >> 16) & 0xFF), 0,
                          Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
      if (shapes.closed) {
        painter.setBrush(QColor(brush & 0xFF, (brush >> 8) & 0xFF, (brush >> 16) & 0xFF));
        painter.drawPolygon(polygons[i], Qt::OddEvenFill);
      } else {
        painter.drawLine(polygons[i][0], polygons[i][1]);
      }
    }
    benchmark::DoNotOptimize(image.constBits());
  }
}

const char* const kNames[] = {"long_lines", "chords", "fills", "curves"};

}  // namespace

int main(int argc, char** argv) {
  std::vector<bench::Ratio> ratios;
  for (const char* name : kNames) {
    const std::string canvas = std::string("canvas/") + name,
                      painter = std::string("painter/") + name;
    benchmark::RegisterBenchmark(canvas.c_str(), BM_Canvas, name)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(painter.c_str(), BM_Painter, name)->Unit(benchmark::kMillisecond);
    ratios.push_back({canvas, painter});
  }
  return bench::RunWithQt(argc, argv, ratios);
}
