// A repaint of the window's paint area at 1920x1080: the window model copies its back buffer onto
// the screen image (no redraw), against a plain copy of the same pixels from one QImage into
// another. Goal: the repaint costs at most 1.2 times the plain copy.
#include <benchmark/benchmark.h>

#include <QImage>
#include <cstring>

#include "../tests/support/fake_window.h"
#include "../tests/support/fakes.h"
#include "app/main_window.h"
#include "bench_ratio.h"
#include "platform/keyboard.h"
#include "qt/qt_paint_surface.h"

namespace {

using namespace vesk;

constexpr int kWidth = 1920;
constexpr int kHeight = 1080;

using test::FixedClock;

void BM_Repaint(benchmark::State& state) {
  QtPaintSurface surface(kWidth, kHeight);
  test::FakeControls controls;
  controls.area = &surface;
  NoKeyboard keyboard;
  FixedClock clock;
  TMainWindow window(controls, keyboard, clock);
  window.Show({u"", "", nullptr});
  window.Paint();  // the first paint draws and keeps the back buffer
  for (auto _ : state) {
    window.Paint();
    benchmark::DoNotOptimize(surface.Image().constBits());
  }
}

void BM_PlainCopy(benchmark::State& state) {
  QImage from(kWidth, kHeight, QImage::Format_RGB32);
  from.fill(Qt::white);
  QImage to(kWidth, kHeight, QImage::Format_RGB32);
  for (auto _ : state) {
    std::memcpy(to.bits(), from.constBits(), static_cast<std::size_t>(from.sizeInBytes()));
    benchmark::DoNotOptimize(to.constBits());
  }
}

BENCHMARK(BM_PlainCopy)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Repaint)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  return vesk::bench::RunWithQt(argc, argv, {{"BM_Repaint", "BM_PlainCopy"}});
}
