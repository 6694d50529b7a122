// Shared by the drawing benchmarks: console output plus ratios of CPU times
// between runs of the same program, and a main that gives Qt its offscreen
// application first (on Linux, where the benchmarks draw with Qt).
#pragma once

#include <benchmark/benchmark.h>

#ifndef _WIN32
#include <QGuiApplication>
#endif
#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace vesk::bench {

// One line of the summary: CPU time of `run` divided by that of `base`.
struct Ratio {
  std::string run;
  std::string base;
  double goal = 0;  // the most the ratio may be; 0 for none
};

// CPU time is used because other work on the machine disturbs it less than
// wall time.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  explicit RatioReporter(std::vector<Ratio> ratios)
      : ConsoleReporter(OO_Tabular), ratios_(std::move(ratios)) {}

  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& r : runs) {
      if (r.run_type == Run::RT_Iteration) times_[r.benchmark_name()] = r.GetAdjustedCPUTime();
      // With --benchmark_repetitions the median of the repetitions stands for the benchmark.
      if (r.run_type == Run::RT_Aggregate && r.aggregate_name == "median")
        times_[r.run_name.str()] = r.GetAdjustedCPUTime();
    }
    ConsoleReporter::ReportRuns(runs);
  }

  void Finalize() override {
    ConsoleReporter::Finalize();
    for (const Ratio& r : ratios_) {
      const auto run = times_.find(r.run);
      const auto base = times_.find(r.base);
      if (run == times_.end() || base == times_.end() || base->second <= 0) continue;
      const double ratio = run->second / base->second;
      std::printf("%s / %s (CPU time) = %.2f", r.run.c_str(), r.base.c_str(), ratio);
      if (r.goal > 0)
        std::printf(" (goal <= %.1f: %s)", r.goal, ratio <= r.goal ? "met" : "NOT MET");
      std::printf("\n");
    }
  }

 private:
  std::vector<Ratio> ratios_;
  std::map<std::string, double> times_;
};

// Runs the benchmarks that the command line names and prints `ratios` after them.
inline int RunWithRatios(int argc, char** argv, std::vector<Ratio> ratios) {
  benchmark::Initialize(&argc, argv);
  RatioReporter reporter(std::move(ratios));
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}

#ifndef _WIN32
inline int RunWithQt(int argc, char** argv, std::vector<Ratio> ratios) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  return RunWithRatios(argc, argv, std::move(ratios));
}
#endif

}  // namespace vesk::bench
