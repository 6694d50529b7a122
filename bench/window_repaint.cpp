// The window's paint area at 1920x1080 against a plain copy of the same pixels from one QImage into
// another:
// - a repaint: the window model copies its back buffer onto the screen image (no redraw). Goal: at
//   most 1.2 times the plain copy;
// - a mouse move during a middle-button drag: the paint area is cleared and the snapshot taken at
//   the press is put back at the mouse's offset. Goal: at most 1.5 times the plain copy.
#include <benchmark/benchmark.h>

#include <QImage>
#include <cstring>

#include "app/main_window.h"
#include "bench_ratio.h"
#include "platform/keyboard.h"
#include "qt/qt_paint_surface.h"
#include "support/fake_window.h"
#include "support/fakes.h"

namespace {

using namespace vesk;

constexpr int kWidth = 1920;
constexpr int kHeight = 1080;

using test::FixedClock;

// The window on a 1920x1080 paint area after its first paint, which draws and keeps the back
// buffer.
struct PaintedWindow {
  PaintedWindow() {
    controls.area = &surface;
    window.Show({u"", "", nullptr});
    window.Paint();
  }

  QtPaintSurface surface{kWidth, kHeight};
  test::FakeControls controls;
  NoKeyboard keyboard;
  FixedClock clock;
  TMainWindow window{controls, keyboard, clock};
};

void BM_Repaint(benchmark::State& state) {
  PaintedWindow w;
  for (auto _ : state) {
    w.window.Paint();
    benchmark::DoNotOptimize(w.surface.Image().constBits());
  }
}

void BM_MiddleDragMove(benchmark::State& state) {
  PaintedWindow w;
  w.window.MouseDown(kMouseMiddle, kWidth / 2, kHeight / 2);
  if (w.window.Snapshot() == nullptr) state.SkipWithError("no snapshot at the press");
  int step = 0;
  for (auto _ : state) {
    step = (step + 1) % 64;
    w.window.MouseMove(kWidth / 2 + step, kHeight / 2 - step / 2);
    benchmark::DoNotOptimize(w.surface.Image().constBits());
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
BENCHMARK(BM_MiddleDragMove)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  return vesk::bench::RunWithQt(
      argc, argv, {{"BM_Repaint", "BM_PlainCopy"}, {"BM_MiddleDragMove", "BM_PlainCopy"}});
}
