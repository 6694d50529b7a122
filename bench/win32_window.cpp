// Vesk.exe's paint area at 1920x1080 on the tiled real plan, through the window model into the
// GDI paint surface as the Windows window does it, run under Wine:
//
//   window_redraw/100000   the full redraw of the fitted 10^5-entity plan: the drawing into the
//                          surface's DIB section and the back buffer copied from it
//   cli_draw/100000        what `vesk-cli render` does for the picture of the same view: a new
//                          white render target, then the same drawing on its GDI canvas
//   cli_render/100000      the whole `vesk-cli render` command in the process: reading the file,
//                          fitting, drawing and writing the PNG
//   wheel_answer/1000000   one wheel notch at the middle of the fitted 10^6-entity plan answered
//                          with the last picture stretched to the new view, then shown: copied
//                          from the DIB section to a screen-compatible bitmap (the redraw waits)
//   plain_copy             a memcpy of 1920x1080 pixels, for scale
//
// Goals: window_redraw at most 1.2 times cli_draw; wheel_answer at most 5 ms of CPU.
#include <benchmark/benchmark.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "app/cli/commands.h"
#include "app/cli/render_target.h"
#include "app/main_window.h"
#include "app/preview.h"
#include "bench_ratio.h"
#include "platform/keyboard.h"
#include "platform/utf8.h"
#include "support/fake_window.h"
#include "support/fakes.h"
#include "tiled_plan.h"
#include "win32/gdi_paint_surface.h"

namespace {

using namespace vesk;

constexpr int kWidth = 1920;
constexpr int kHeight = 1080;

const std::filesystem::path& PlanFile(int entities) {
  static std::map<int, std::filesystem::path> files;
  auto [it, added] = files.try_emplace(entities);
  if (added) {
    it->second = std::filesystem::temp_directory_path() /
                 ("vesk_bench_win32_tiled_" + std::to_string(entities) + ".txt");
    const std::string bytes = bench::TiledPlanFile(entities);
    std::ofstream(it->second, std::ios::binary).write(bytes.data(), bytes.size());
  }
  return it->second;
}

// The window on the plan with its first picture drawn, its paint area a GDI paint surface.
struct PlanWindow {
  explicit PlanWindow(int entities) {
    controls.area = &surface;
    window.Show({FromUtf8(PlanFile(entities).string()), {}, nullptr});
    window.Paint();
  }

  GdiPaintSurface surface{kWidth, kHeight};
  test::FakeControls controls;
  const NoKeyboard keyboard;
  const test::FixedClock clock;
  TMainWindow window{controls, keyboard, clock};
};

void BM_WindowRedraw(benchmark::State& state, int entities) {
  PlanWindow w(entities);
  for (auto _ : state) {
    w.window.DrawView();
    benchmark::ClobberMemory();
  }
}

void BM_CliDraw(benchmark::State& state, int entities) {
  const test::FixedClock clock;
  TPreview preview(clock);
  preview.JG.OpenTempFile(FromUtf8(PlanFile(entities).string()));
  preview.FirstShow(TSettings{}, kWidth, kHeight);
  const NoKeyboard keyboard;
  for (auto _ : state) {
    const std::unique_ptr<cli::RenderTarget> target = cli::MakeRenderTarget(kWidth, kHeight);
    preview.DrawView(target->canvas(), kWidth, kHeight, keyboard);
    benchmark::ClobberMemory();
  }
}

void BM_CliRender(benchmark::State& state, int entities) {
  const std::filesystem::path out =
      std::filesystem::temp_directory_path() / "vesk_bench_win32_render.png";
  const cli::Args args{PlanFile(entities).string(), "--size",
                       std::to_string(kWidth) + "x" + std::to_string(kHeight), "-o", out.string()};
  for (auto _ : state) {
    if (cli::RunRender(args) != cli::kExitOk) state.SkipWithError("vesk-cli render failed");
  }
  std::filesystem::remove(out);
}

void BM_WheelAnswer(benchmark::State& state, int entities) {
  PlanWindow w(entities);
  // The screen's side: a bitmap of the display's format in a memory device context.
  HDC screen = GetDC(nullptr);
  HDC shown = CreateCompatibleDC(screen);
  HBITMAP bitmap = CreateCompatibleBitmap(screen, kWidth, kHeight);
  ReleaseDC(nullptr, screen);
  const HGDIOBJ old = SelectObject(shown, bitmap);
  int notches = -1;  // in, then out again: the view stays near the fitted one
  for (auto _ : state) {
    w.window.MouseWheel(notches, kWidth / 2, kHeight / 2, true);
    w.surface.Show(shown, 0, 0, kWidth, kHeight);
    notches = -notches;
  }
  if (!w.window.RedrawPending()) state.SkipWithError("the notch was redrawn, not stretched");
  SelectObject(shown, old);
  DeleteObject(bitmap);
  DeleteDC(shown);
}

void BM_PlainCopy(benchmark::State& state) {
  const std::vector<std::uint32_t> from(static_cast<std::size_t>(kWidth) * kHeight, 0xFFFFFF);
  std::vector<std::uint32_t> to(from.size());
  for (auto _ : state) {
    std::memcpy(to.data(), from.data(), from.size() * sizeof(from[0]));
    benchmark::DoNotOptimize(to.data());
  }
}

}  // namespace

BENCHMARK(BM_PlainCopy)->Name("plain_copy")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_WindowRedraw, tiled, 100000)
    ->Name("window_redraw/100000")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_CliDraw, tiled, 100000)
    ->Name("cli_draw/100000")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_CliRender, tiled, 100000)
    ->Name("cli_render/100000")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_WheelAnswer, tiled, 1000000)
    ->Name("wheel_answer/1000000")
    ->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
  return vesk::bench::RunWithRatios(argc, argv,
                                    {{"window_redraw/100000", "cli_draw/100000"},
                                     {"window_redraw/100000", "cli_render/100000"},
                                     {"wheel_answer/1000000", "plain_copy"}});
}
