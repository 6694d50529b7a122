// The wheel zoom of the window on the tiled 10^6-entity real plan at 1920x1080: one iteration is
// two turns of the wheel over the middle of the paint area, one notch in and one back out, each
// a zoom about the cursor and a full redraw through the window model into the Qt paint area (as
// the window does it, before the screen shows the back buffer). The views:
//
//   wheel/fitted  from the fitted view (the whole plan) to 1.5 times closer and back
//   wheel/close   from a view showing about 1 % of the plan's area (six notches in)
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "../tests/support/fake_window.h"
#include "../tests/support/fakes.h"
#include "app/main_window.h"
#include "bench_ratio.h"
#include "platform/keyboard.h"
#include "platform/utf8.h"
#include "qt/qt_paint_surface.h"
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

void BM_Wheel(benchmark::State& state, int notchesIn) {
  QtPaintSurface surface(kWidth, kHeight);
  test::FakeControls controls;
  controls.area = &surface;
  const NoKeyboard keyboard;
  const test::FixedClock clock;
  TMainWindow window(controls, keyboard, clock);
  window.Show({FromUtf8(PlanFile().string()), {}, nullptr});
  window.Paint();
  // A turn towards the user (negative) zooms in.
  for (int i = 0; i < notchesIn; ++i)
    window.MouseWheel(-1, kWidth / 2, kHeight / 2, true);
  for (auto _ : state) {
    window.MouseWheel(-1, kWidth / 2, kHeight / 2, true);
    window.MouseWheel(1, kWidth / 2, kHeight / 2, true);
  }
}

}  // namespace

BENCHMARK_CAPTURE(BM_Wheel, fitted, 0)->Name("wheel/fitted")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Wheel, close, 6)->Name("wheel/close")->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
  return vesk::bench::RunWithQt(argc, argv, {{"wheel/close", "wheel/fitted"}});
}
