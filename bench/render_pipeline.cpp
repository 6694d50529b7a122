// From exchange file to first picture, and the redraw alone, for selections
// of about 10^5 and 10^6 entities at 1920x1080 on the Qt canvas, from two
// kinds of file:
//
//   synthetic  the generator's file: random corners across the whole drawing,
//              long lines and screen-sized fills, every curve in 72 chords
//   tiled      a real floor plan from the host repeated on a grid of copies:
//              the short lines and small solids of a real drawing
//
//   first_picture/SET/N  read the file, fit the view, draw everything
//   read/SET/N           only reading the file into the container
//   read_fit/SET/N       reading, fitting and indexing, without the picture
//   index_build/SET/N    building the spatial index of the loaded selection
//   redraw/SET/N         the full redraw of the loaded selection
//   redraw_noindex/SET/N the same visiting every entity, as without the index
//   redraw_1pct/SET/N    a redraw of a view showing 1 % of the drawing's area
//                        (the fitted view zoomed 10x about its centre)
//   redraw_1pct_noindex/SET/N  the same visiting every entity
//   redraw_polling/SET/N the redraw with the window's Escape reader: a source
//                        that costs a round trip to the display server (50 us
//                        here), asked at most every 20 ms
//   redraw_null/SET/N    the same redraw on a canvas that discards every call:
//                        the cost of the drawing code without the painting
//   raw/SET/N            QPainter drawing the segments that the redraw hands
//                        to the canvas (recorded once with a recording canvas)
//
// The first runs report the process's peak resident memory so far
// (ru_maxrss); the raw runs come last because the recording of a whole
// redraw is far bigger than the selection. After the runs the ratios
// redraw / raw and the goals are printed for each set: first picture of 10^6
// entities under 2 s, redraw of 10^5 under 100 ms; and for the index: the 1 %
// view in at most 30 ms of CPU and 1/10 of its redraw without the index, the
// full view at most 1.05 times its redraw without the index, and building the
// index at most 0.25 times the reading.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/preview.h"
#include "graphics/recording_canvas.h"
#include "platform/throttled_keyboard.h"
#include "platform/utf8.h"
#include "qt/qt_canvas.h"
#include "render/draw_index.h"
#include "support/exchange_generator.h"
#include "support/fakes.h"
#include "tiled_plan.h"

namespace {

using namespace vesk;

constexpr int kWidth = 1920;
constexpr int kHeight = 1080;

using test::FixedClock;

enum class DataSet { Synthetic, Tiled };

const char* NameOf(DataSet set) {
  return set == DataSet::Synthetic ? "synthetic" : "tiled";
}

const std::u16string& SampleFile(DataSet set, int entities) {
  static std::map<std::pair<DataSet, int>, std::u16string> files;
  auto [it, added] = files.try_emplace({set, entities});
  if (added) {
    const std::filesystem::path path =
        std::filesystem::temp_directory_path() /
        ("vesk_bench_render_" + std::string(NameOf(set)) + "_" + std::to_string(entities) + ".txt");
    const std::string bytes = set == DataSet::Synthetic
                                  ? bench::ExchangeGenerator().Generate(entities)
                                  : bench::TiledPlanFile(entities);
    std::ofstream(path, std::ios::binary).write(bytes.data(), bytes.size());
    it->second = FromUtf8(path.string());
  }
  return it->second;
}

// A selection read and fitted as at the first show.
std::unique_ptr<TPreview> Loaded(const Clock& clock, DataSet set, int entities) {
  auto preview = std::make_unique<TPreview>(clock);
  preview->JG.OpenTempFile(SampleFile(set, entities));
  preview->FirstShow(TSettings{}, kWidth, kHeight);
  return preview;
}

// Takes every call and draws nothing.
class NullCanvas final : public Canvas {
 public:
  void SetPenColor(Color c) override { pen_ = c; }
  Color PenColor() const override { return pen_; }
  void SetPenWidth(int) override {}
  void SetPenStyle(PenStyle) override {}
  void SetPenMode(PenMode) override {}
  void SetBrushColor(Color) override {}
  void SetBrushStyle(BrushStyle) override {}
  void MoveTo(int, int) override {}
  void LineTo(int, int) override {}
  void SetPixel(int, int, Color) override {}
  void Rectangle(int, int, int, int) override {}
  void Polyline(std::span<const PixelPoint>) override {}
  void Polygon(std::span<const PixelPoint>) override {}
  void TextOut(int, int, const FontRequest&, Color, std::u16string_view) override {}
  TextSize TextExtent(const FontRequest&, std::u16string_view) override { return {}; }
  void DrawBitmap(int, int, int, int, std::span<const Color>) override {}

 private:
  Color pen_ = 0;
};

double PeakMegabytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss / 1024.0;
}

void BM_FirstPicture(benchmark::State& state, DataSet set, int entities) {
  SampleFile(set, entities);
  FixedClock clock;
  int loaded = 0;
  for (auto _ : state) {
    std::unique_ptr<TPreview> preview = Loaded(clock, set, entities);
    QtCanvas canvas(kWidth, kHeight);
    preview->DrawView(canvas, kWidth, kHeight, NoKeyboard());
    benchmark::DoNotOptimize(canvas.Image().constBits());
    state.PauseTiming();
    loaded = preview->JG.EntN;
    preview.reset();
    state.ResumeTiming();
  }
  state.counters["entities"] = loaded;
  state.counters["peak_rss_MB"] = PeakMegabytes();
}

void BM_ReadFit(benchmark::State& state, DataSet set, int entities) {
  SampleFile(set, entities);
  FixedClock clock;
  for (auto _ : state) {
    std::unique_ptr<TPreview> preview = Loaded(clock, set, entities);
    benchmark::DoNotOptimize(preview->View.DispScale);
    state.PauseTiming();
    preview.reset();
    state.ResumeTiming();
  }
  state.counters["peak_rss_MB"] = PeakMegabytes();
}

void BM_Read(benchmark::State& state, DataSet set, int entities) {
  const std::u16string& file = SampleFile(set, entities);
  FixedClock clock;
  for (auto _ : state) {
    auto preview = std::make_unique<TPreview>(clock);
    preview->JG.OpenTempFile(file);
    benchmark::DoNotOptimize(preview->JG.EntN);
    state.PauseTiming();
    preview.reset();
    state.ResumeTiming();
  }
}

void BM_IndexBuild(benchmark::State& state, DataSet set, int entities) {
  FixedClock clock;
  const std::unique_ptr<TPreview> preview = Loaded(clock, set, entities);
  for (auto _ : state) {
    TDrawIndex index;
    index.Build(preview->JG, preview->GraAtt);
    benchmark::DoNotOptimize(index.Of(kKindLine).Count());
  }
  state.counters["index_bytes_per_entity"] =
      static_cast<double>(preview->Index.Bytes()) / std::max(preview->JG.EntN, 1);
}

// The redraw of the fitted view zoomed by `zoom` about its centre, with or
// without the spatial index.
void RedrawAt(benchmark::State& state, DataSet set, int entities, double zoom, bool useIndex) {
  FixedClock clock;
  const std::unique_ptr<TPreview> preview = Loaded(clock, set, entities);
  preview->UseIndex = useIndex;
  TViewWindow& v = preview->View;
  const double cx = (v.DispX1 + v.DispX2) / 2, cy = (v.DispY1 + v.DispY2) / 2;
  v.DispScale *= zoom;
  v.DispX1 = cx - kWidth / 2.0 / v.DispScale;
  v.DispX2 = cx + kWidth / 2.0 / v.DispScale;
  v.DispY1 = cy - kHeight / 2.0 / v.DispScale;
  v.DispY2 = cy + kHeight / 2.0 / v.DispScale;
  QtCanvas canvas(kWidth, kHeight);
  for (auto _ : state) {
    preview->DrawView(canvas, kWidth, kHeight, NoKeyboard());
    benchmark::DoNotOptimize(canvas.Image().constBits());
  }
  state.counters["entities"] = preview->JG.EntN;
  state.counters["peak_rss_MB"] = PeakMegabytes();
}

void BM_Redraw(benchmark::State& state, DataSet set, int entities) {
  RedrawAt(state, set, entities, 1.0, true);
}
void BM_RedrawNoIndex(benchmark::State& state, DataSet set, int entities) {
  RedrawAt(state, set, entities, 1.0, false);
}
void BM_Redraw1Pct(benchmark::State& state, DataSet set, int entities) {
  RedrawAt(state, set, entities, 10.0, true);
}
void BM_Redraw1PctNoIndex(benchmark::State& state, DataSet set, int entities) {
  RedrawAt(state, set, entities, 10.0, false);
}

// Waits as long as a round trip to the display server takes on a local X server.
bool SlowEscapeRead() {
  const auto until = std::chrono::steady_clock::now() + std::chrono::microseconds(50);
  while (std::chrono::steady_clock::now() < until) {
  }
  return false;
}

void BM_RedrawPolling(benchmark::State& state, DataSet set, int entities) {
  FixedClock clock;
  const std::unique_ptr<TPreview> preview = Loaded(clock, set, entities);
  QtCanvas canvas(kWidth, kHeight);
  const ThrottledKeyboard keyboard(SlowEscapeRead, std::chrono::milliseconds(20));
  for (auto _ : state) {
    preview->DrawView(canvas, kWidth, kHeight, keyboard);
    benchmark::DoNotOptimize(canvas.Image().constBits());
  }
}

void BM_RedrawNull(benchmark::State& state, DataSet set, int entities) {
  FixedClock clock;
  const std::unique_ptr<TPreview> preview = Loaded(clock, set, entities);
  NullCanvas canvas;
  for (auto _ : state)
    preview->DrawView(canvas, kWidth, kHeight, NoKeyboard());
  state.counters["peak_rss_MB"] = PeakMegabytes();
}

void BM_Raw(benchmark::State& state, DataSet set, int entities) {
  std::vector<QLine> lines;
  std::size_t others = 0;
  {
    FixedClock clock;
    const std::unique_ptr<TPreview> preview = Loaded(clock, set, entities);
    RecordingCanvas recorder;
    preview->DrawView(recorder, kWidth, kHeight, NoKeyboard());
    for (const TraceOp& op : recorder.Ops()) {
      if (op.kind == TraceKind::Line) {
        lines.emplace_back(op.points[0].x, op.points[0].y, op.points[1].x, op.points[1].y);
      } else if (op.kind != TraceKind::Pixel) {
        ++others;
      }
    }
  }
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
  state.counters["other_ops"] = static_cast<double>(others);
}

constexpr DataSet kSets[] = {DataSet::Synthetic, DataSet::Tiled};
constexpr int kSizes[] = {100000, 1000000};

// Every case of every set, in the order described above. The big selections
// read slowly: a few iterations of the first picture are enough.
void RegisterAll() {
  using Case = void (*)(benchmark::State&, DataSet, int);
  const std::pair<const char*, Case> cases[] = {{"first_picture", BM_FirstPicture},
                                                {"read", BM_Read},
                                                {"read_fit", BM_ReadFit},
                                                {"index_build", BM_IndexBuild},
                                                {"redraw", BM_Redraw},
                                                {"redraw_noindex", BM_RedrawNoIndex},
                                                {"redraw_1pct", BM_Redraw1Pct},
                                                {"redraw_1pct_noindex", BM_Redraw1PctNoIndex},
                                                {"redraw_polling", BM_RedrawPolling},
                                                {"redraw_null", BM_RedrawNull},
                                                {"raw", BM_Raw}};
  for (const auto& [name, run] : cases) {
    for (DataSet set : kSets) {
      for (int n : kSizes) {
        const std::string full = std::string(name) + "/" + NameOf(set) + "/" + std::to_string(n);
        benchmark::internal::Benchmark* b = benchmark::RegisterBenchmark(full.c_str(), run, set, n);
        b->Unit(benchmark::kMillisecond)->UseRealTime();
        if (run == BM_FirstPicture && n == 1000000) b->Iterations(3);
      }
    }
  }
}

// Console output, then the ratio of each redraw to the raw segments of the
// same selection, of the polling redraw to the plain one, and the goals, by wall time (the median
// when repeated).
class PipelineReporter : public benchmark::ConsoleReporter {
 public:
  PipelineReporter() : ConsoleReporter(OO_Tabular) {}

  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& r : runs) {
      // Single runs, or the median when runs are repeated.
      std::string name = r.benchmark_name();
      if (r.run_type == Run::RT_Aggregate) {
        if (r.aggregate_name != "median") continue;
        name.resize(name.size() - std::string("_median").size());
      }
      wall_[name] = r.GetAdjustedRealTime();
      cpu_[name] = r.GetAdjustedCPUTime();
    }
    ConsoleReporter::ReportRuns(runs);
  }
  void Finalize() override {
    ConsoleReporter::Finalize();
    for (DataSet set : kSets) {
      const std::string prefix = std::string("/") + NameOf(set) + "/";
      for (int n : kSizes) {
        const std::string tail = prefix + std::to_string(n) + "/real_time";
        const std::string redraw = "redraw" + tail, null = "redraw_null" + tail, raw = "raw" + tail;
        const std::string polling = "redraw_polling" + tail;
        if (Has(redraw) && Has(polling)) {
          // By CPU time: the wall time of a second-long run on a shared machine varies more
          // than the 5 % to be shown.
          const double ratio = cpu_[polling] / cpu_[redraw];
          std::printf(
              "%s %d: redraw polling Escape / redraw = %.3f by CPU (wall %.3f), goal at "
              "most 1.05: %s\n",
              NameOf(set), n, ratio, wall_[polling] / wall_[redraw],
              ratio <= 1.05 ? "met" : "MISSED");
        }
        if (!Has(redraw) || !Has(raw)) continue;
        std::printf("%s %d: redraw / raw = %.2f (CPU %.2f)", NameOf(set), n,
                    wall_[redraw] / wall_[raw], cpu_[redraw] / cpu_[raw]);
        if (Has(null)) {
          std::printf(", redraw on a null canvas / raw = %.2f (CPU %.2f)", wall_[null] / wall_[raw],
                      cpu_[null] / cpu_[raw]);
        }
        std::printf("\n");
      }
      for (int n : kSizes) {
        const std::string tail = prefix + std::to_string(n) + "/real_time";
        Ratio(NameOf(set), n, "1 % view with / without the index", "redraw_1pct" + tail,
              "redraw_1pct_noindex" + tail, 0.1);
        Ratio(NameOf(set), n, "full view with / without the index", "redraw" + tail,
              "redraw_noindex" + tail, 1.05);
        Ratio(NameOf(set), n, "building the index / reading", "index_build" + tail, "read" + tail,
              0.25);
        const std::string view = "redraw_1pct" + tail;
        if (Has(view)) {
          std::printf("%s %d, 1 %% view: %.1f ms CPU, goal at most 30 ms: %s\n", NameOf(set), n,
                      cpu_[view], cpu_[view] <= 30 ? "met" : "MISSED");
        }
      }
      Goal(NameOf(set), "first picture of 10^6 entities",
           "first_picture" + prefix + "1000000/iterations:3/real_time", 2000);
      Goal(NameOf(set), "redraw of 10^5 entities", "redraw" + prefix + "100000/real_time", 100);
    }
  }

 private:
  bool Has(const std::string& name) const { return wall_.count(name) && wall_.at(name) > 0; }
  // CPU time of run over base, against the highest ratio allowed.
  void Ratio(const char* set, int n, const char* what, const std::string& run,
             const std::string& base, double limit) {
    if (!Has(run) || !Has(base) || cpu_[base] <= 0) return;
    const double r = cpu_[run] / cpu_[base];
    std::printf("%s %d, %s (CPU): %.3f, goal at most %.2f: %s\n", set, n, what, r, limit,
                r <= limit ? "met" : "MISSED");
  }
  void Goal(const char* set, const char* what, const std::string& name, double limit) {
    if (!Has(name)) return;
    std::printf("%s, %s: %.0f ms (CPU %.0f ms), goal under %.0f ms: %s\n", set, what, wall_[name],
                cpu_[name], limit, wall_[name] < limit ? "met" : "MISSED");
  }

  std::map<std::string, double> wall_;
  std::map<std::string, double> cpu_;
};

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  RegisterAll();
  PipelineReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
