// Picking over 10^6 entities of every kind when nothing is hit, the worst
// case: GetElement2 against a loop that reads the same stored points and
// compares each with the tolerance square, in the same run.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/element_pick.h"
#include "bench_ratio.h"
#include "data/jgdata.h"
#include "platform/utf8.h"
#include "support/exchange_generator.h"

namespace {

using namespace vesk;

// Size asked of the generator. The rates and the printed line use jg.EntN instead, the count the
// container reports after reading.
constexpr int kEntities = 1000000;
// Five pixels at 5 pixels per drawing unit.
constexpr double kTolerance = 1.0;

struct Scene {
  TJGdata jg;
  double x = 0.0;
  double y = 0.0;
};

// The drawing, and a point inside it where nothing is hit.
const Scene& Drawing() {
  // Built on the first call and then shared by both benchmarks, so they work on the same container
  // and the same point, and a repeated call of either does not generate the drawing again. The
  // Scene is never deleted.
  static const Scene* scene = [] {
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() / "vesk_bench_pick_exchange.txt";
    const std::string bytes = bench::ExchangeGenerator().Generate(kEntities);
    // The stream is a temporary, destroyed at the end of this statement, so the file is flushed
    // and closed before OpenTempFile reads it.
    std::ofstream(file, std::ios::binary).write(bytes.data(), bytes.size());
    auto* s = new Scene;
    s->jg.OpenTempFile(FromUtf8(file.string()));
    std::filesystem::remove(file);
    int etp = 0, eno = 0;
    double px = 0, py = 0;
    // At most 61 rows of 90 points, 5490 picks: y ends at 29820 and x at 44801. The first miss
    // ends the search.
    for (double y = -30000; y < 30000; y += 997) {
      for (double x = -45000; x < 45000; x += 1009) {
        // Tested with the tolerance the benchmark uses; with another one the point found here
        // could be a hit there.
        if (!GetElement2(s->jg, x, y, kTolerance, etp, eno, px, py)) {
          s->x = x;
          s->y = y;
          std::printf("entities %d, no hit at (%g, %g)\n", s->jg.EntN, x, y);
          return s;
        }
      }
    }
    // Here x and y still hold their initial 0, so the benchmarks run at the origin.
    std::printf("every point of the grid hits something\n");
    return s;
  }();
  return *scene;
}

void BM_GetElement2NoHit(benchmark::State& state) {
  const Scene& s = Drawing();
  for (auto _ : state) {
    int etp = 0, eno = 0;
    double px = 0, py = 0;
    // Keeps the compiler from dropping a call whose result is not used otherwise.
    benchmark::DoNotOptimize(GetElement2(s.jg, s.x, s.y, kTolerance, etp, eno, px, py));
  }
  // Items are entities, not calls, as in the baseline, so the two rates compare directly.
  state.SetItemsProcessed(state.iterations() * s.jg.EntN);
}

// The baseline: every stored point (ends, vertices, base points, centres)
// read and compared with the square of the tolerance about the mouse.
class NearCounter {
 public:
  NearCounter(double x, double y, double t) : x_(x), y_(y), t_(t) {}
  // Adds 0 or 1, with the edges included: with t = 1 about (10, 10), the point (11, 9) counts and
  // (11.5, 10) does not.
  void Add(double x, double y) { n += std::abs(x - x_) <= t_ && std::abs(y - y_) <= t_; }
  int n = 0;

 private:
  double x_, y_, t_;
};

// Reads only the first count records, the count the container keeps beside each list; a count of 0
// reads nothing.
template <class T, class Read>
void Each(const EntArray<T>& list, int count, Read read) {
  for (int i = 0; i < count; ++i)
    read(list[i]);
}

void BM_ReadAndCompare(benchmark::State& state) {
  const Scene& s = Drawing();
  const TJGdata& jg = s.jg;
  for (auto _ : state) {
    // A fresh counter for each pass, so n starts at 0.
    NearCounter c(s.x, s.y, kTolerance);
    Each(jg.EntPnt, jg.EntPntN, [&](const TJwwEntPnt& e) { c.Add(e.px, e.py); });
    Each(jg.EntMark, jg.EntMarkN, [&](const TJwwEntMark& e) { c.Add(e.px, e.py); });
    Each(jg.EntLine, jg.EntLineN, [&](const TJwwEntLine& e) {
      c.Add(e.x1, e.y1);
      c.Add(e.x2, e.y2);
    });
    // Circles and arcs give only their centre; the radius plays no part in the baseline.
    Each(jg.EntCirc, jg.EntCircN, [&](const TJwwEntCircle& e) { c.Add(e.cx, e.cy); });
    Each(jg.EntArc, jg.EntArcN, [&](const TJwwEntArc& e) { c.Add(e.cx, e.cy); });
    Each(jg.EntText, jg.EntTextN, [&](const TJwwEntText& e) { c.Add(e.x1, e.y1); });
    Each(jg.EntDim, jg.EntDimN, [&](const TJwwEntDim& e) {
      c.Add(e.lin.x1, e.lin.y1);
      c.Add(e.lin.x2, e.lin.y2);
      c.Add(e.txt.x1, e.txt.y1);
    });
    Each(jg.EntSld2, jg.EntSld2N, [&](const TJwwEntSld2& e) {
      c.Add(e.x1, e.y1);
      c.Add(e.x2, e.y2);
    });
    Each(jg.EntSld3, jg.EntSld3N, [&](const TJwwEntSld3& e) {
      c.Add(e.x1, e.y1);
      c.Add(e.x2, e.y2);
      c.Add(e.x3, e.y3);
    });
    Each(jg.EntSld4, jg.EntSld4N, [&](const TJwwEntSld4& e) {
      c.Add(e.x1, e.y1);
      c.Add(e.x2, e.y2);
      c.Add(e.x3, e.y3);
      c.Add(e.x4, e.y4);
    });
    Each(jg.EntSldC, jg.EntSldCN, [&](const TJwwEntSldC& e) { c.Add(e.cx, e.cy); });
    // EntSldE holds the same record type as EntSldC, and EntSldO and EntSldG share TJwwEntSldD.
    Each(jg.EntSldE, jg.EntSldEN, [&](const TJwwEntSldC& e) { c.Add(e.cx, e.cy); });
    Each(jg.EntSldO, jg.EntSldON, [&](const TJwwEntSldD& e) { c.Add(e.cx, e.cy); });
    Each(jg.EntSldG, jg.EntSldGN, [&](const TJwwEntSldD& e) { c.Add(e.cx, e.cy); });
    // Using the count keeps the reads and comparisons above from being optimized away.
    benchmark::DoNotOptimize(c.n);
  }
  state.SetItemsProcessed(state.iterations() * jg.EntN);
}

// The pair in main finds the benchmarks by these names, so a rename must be made there too.
BENCHMARK(BM_GetElement2NoHit)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadAndCompare)->Unit(benchmark::kMillisecond);

}  // namespace

// Picking needs no Qt: no application object.
int main(int argc, char** argv) {
  // Takes the benchmark flags out of argv, so it has to come before the run.
  benchmark::Initialize(&argc, argv);
  vesk::bench::RatioReporter reporter(
      std::vector<vesk::bench::Ratio>{{"BM_GetElement2NoHit", "BM_ReadAndCompare"}});
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
