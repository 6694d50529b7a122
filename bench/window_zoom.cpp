// The wheel zoom of the window on the tiled 10^6-entity real plan at 1920x1080, with the cursor
// over the middle of the paint area, through the window model into the Qt paint area (as the
// window does it, before the screen shows the back buffer):
//
//   wheel/fitted       one notch in and one back out from the fitted view (the whole plan), each
//                      redrawn at once: what every notch cost before the redraw waited
//   wheel/close        the same from a view showing about 1 % of the plan (six notches in)
//   wheel/answer       the same two notches answered by the stretched last picture only: what
//                      the user sees at once
//   burst3/each        three notches in from the fitted view, each redrawn at once
//   burst3/coalesced   the same three notches, then the one redraw that the window runs when its
//                      event queue is empty
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "app/main_window.h"
#include "bench_ratio.h"
#include "platform/keyboard.h"
#include "platform/utf8.h"
#include "qt/qt_paint_surface.h"
#include "support/fake_window.h"
#include "support/fakes.h"
#include "tiled_plan.h"

namespace {

using namespace vesk;

constexpr int kWidth = 1920;
constexpr int kHeight = 1080;
constexpr int kEntities = 1000000;

const std::filesystem::path& PlanFile() {
  static const std::filesystem::path path = [] {
    const std::filesystem::path p =
        std::filesystem::temp_directory_path() / "vesk_bench_window_zoom_tiled.txt";
    const std::string bytes = bench::TiledPlanFile(kEntities);
    std::ofstream(p, std::ios::binary).write(bytes.data(), bytes.size());
    return p;
  }();
  return path;
}

// The window on the plan, first picture drawn, zoomed in by `notchesIn` notches.
struct PlanWindow {
  explicit PlanWindow(int notchesIn) {
    controls.area = &surface;
    window.Show({FromUtf8(PlanFile().string()), {}, nullptr});
    window.Paint();
    for (int i = 0; i < notchesIn; ++i)
      Notch(-1, true);
  }
  // A turn towards the user (negative) zooms in.
  void Notch(int notches, bool redraw) {
    window.MouseWheel(notches, kWidth / 2, kHeight / 2, true);
    if (redraw) window.RunPendingRedraw();
  }

  QtPaintSurface surface{kWidth, kHeight};
  test::FakeControls controls;
  const NoKeyboard keyboard;
  const test::FixedClock clock;
  TMainWindow window{controls, keyboard, clock};
};

void BM_Wheel(benchmark::State& state, int notchesIn, bool redraw) {
  PlanWindow w(notchesIn);
  for (auto _ : state) {
    w.Notch(-1, redraw);
    w.Notch(1, redraw);
  }
}

void BM_Burst(benchmark::State& state, bool coalesced) {
  PlanWindow w(0);
  for (auto _ : state) {
    for (int i = 0; i < 3; ++i)
      w.Notch(-1, !coalesced);
    w.window.RunPendingRedraw();
    state.PauseTiming();
    w.window.KeyDown(kVkHome, false, CursorZone::PaintArea);
    state.ResumeTiming();
  }
}

}  // namespace

BENCHMARK_CAPTURE(BM_Wheel, fitted, 0, true)->Name("wheel/fitted")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Wheel, close, 6, true)->Name("wheel/close")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Wheel, answer, 0, false)->Name("wheel/answer")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Burst, each, false)->Name("burst3/each")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Burst, coalesced, true)
    ->Name("burst3/coalesced")
    ->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
  return vesk::bench::RunWithQt(argc, argv,
                                {{"wheel/close", "wheel/fitted"},
                                 {"wheel/answer", "wheel/fitted"},
                                 {"burst3/coalesced", "burst3/each"}});
}
