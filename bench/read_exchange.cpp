// Reading an exchange file into the container, against a baseline that only decodes the same
// file and splits it into lines, in the same run. Also the peak heap while reading, against the
// size of the records read; and the JSON dump of the container, its time against the reading
// time and its peak heap against the records' size.

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <memory>
#include <new>
#include <string>
#include <string_view>
#include <vector>

#include "app/cli/container_json.h"
#include "data/jgdata.h"
#include "platform/text_file.h"
#include "platform/utf8.h"
#include "support/exchange_generator.h"

namespace {

// Live and peak heap bytes, counted by the replaced operator new and delete below.
std::atomic<std::size_t> g_live{0};
std::atomic<std::size_t> g_peak{0};

void Counted(void* p) {
  if (!p) throw std::bad_alloc();
  const std::size_t live = g_live += malloc_usable_size(p);
  std::size_t peak = g_peak.load(std::memory_order_relaxed);
  while (live > peak && !g_peak.compare_exchange_weak(peak, live)) {
  }
}

}  // namespace

void* operator new(std::size_t size) {
  void* p = std::malloc(size ? size : 1);
  Counted(p);
  return p;
}
void operator delete(void* p) noexcept {
  if (p) g_live -= malloc_usable_size(p);
  std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
  operator delete(p);
}
void* operator new(std::size_t size, std::align_val_t align) {
  const auto alignment = static_cast<std::size_t>(align);
  void* p = std::aligned_alloc(alignment, (size + alignment - 1) / alignment * alignment);
  Counted(p);
  return p;
}
void operator delete(void* p, std::align_val_t) noexcept {
  operator delete(p);
}
void operator delete(void* p, std::size_t, std::align_val_t) noexcept {
  operator delete(p);
}

namespace vesk {
namespace {

constexpr int kSizes[] = {1000, 10000, 100000, 1000000};

const std::filesystem::path& SampleFile(int entities) {
  static std::map<int, std::filesystem::path> files;
  auto [it, added] = files.try_emplace(entities);
  if (added) {
    it->second =
        std::filesystem::temp_directory_path() /
        std::string("vesk_bench_exchange_").append(std::to_string(entities)).append(".txt");
    const std::string bytes = bench::ExchangeGenerator().Generate(entities);
    std::ofstream(it->second, std::ios::binary).write(bytes.data(), bytes.size());
  }
  return it->second;
}

std::u16string PathOf(int entities) {
  return FromUtf8(SampleFile(entities).string());
}

void BM_ReadExchange(benchmark::State& state) {
  const std::u16string path = PathOf(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    // Only the reading is timed, not making and releasing the container.
    state.PauseTiming();
    auto jg = std::make_unique<TJGdata>();
    state.ResumeTiming();
    jg->OpenTempFile(path);
    benchmark::DoNotOptimize(jg->EntN);
    state.PauseTiming();
    jg.reset();
    state.ResumeTiming();
  }
  state.SetBytesProcessed(state.iterations() *
                          std::filesystem::file_size(SampleFile(state.range(0))));
}

void BM_DecodeAndSplit(benchmark::State& state) {
  const std::u16string path = PathOf(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    std::size_t units = 0;
    TextEncoding encoding;
    ReadTextLines(path, encoding, [&units](std::u16string_view line) { units += line.size(); });
    benchmark::DoNotOptimize(units);
  }
  state.SetBytesProcessed(state.iterations() *
                          std::filesystem::file_size(SampleFile(state.range(0))));
}

// A stream that only counts what is written to it: the dump is timed without a disk.
class CountingBuffer : public std::streambuf {
 public:
  std::size_t bytes = 0;

 protected:
  int_type overflow(int_type c) override {
    ++bytes;
    return traits_type::not_eof(c);
  }
  std::streamsize xsputn(const char*, std::streamsize n) override {
    bytes += static_cast<std::size_t>(n);
    return n;
  }
};

std::size_t DumpJson(const TJGdata& jg) {
  CountingBuffer buffer;
  std::ostream out(&buffer);
  TExtents extents;
  GetMinMaxZahyo(jg, extents);
  cli::WriteContainerJson(out, jg, extents);
  return buffer.bytes;
}

void BM_DumpJson(benchmark::State& state) {
  TJGdata jg;
  jg.OpenTempFile(PathOf(static_cast<int>(state.range(0))));
  std::size_t bytes = 0;
  for (auto _ : state) {
    bytes = DumpJson(jg);
    benchmark::DoNotOptimize(bytes);
  }
  state.SetBytesProcessed(state.iterations() * bytes);
}

void Sizes(benchmark::internal::Benchmark* b) {
  for (int n : kSizes)
    b->Arg(n);
  b->Unit(benchmark::kMillisecond);
}

BENCHMARK(BM_ReadExchange)->Apply(Sizes);
BENCHMARK(BM_DecodeAndSplit)->Apply(Sizes);
BENCHMARK(BM_DumpJson)->Apply(Sizes);

// Heap bytes the records themselves need: each list's valid records and the texts they own.
std::size_t TextBytes(const std::u16string& s) {
  return s.capacity() > std::u16string().capacity() ? (s.capacity() + 1) * sizeof(char16_t) : 0;
}

template <class T>
std::size_t ListBytes(const EntArray<T>& list, int count) {
  return static_cast<std::size_t>(count) * sizeof(list[0]);
}

std::size_t RecordBytes(const TJGdata& jg) {
  std::size_t bytes = ListBytes(jg.EntNo, jg.EntN);
  ForEachList(jg, [&](int, std::string_view, const auto& list, int count) {
    bytes += ListBytes(list, count);
  });
  for (int k = 0; k < jg.EntTextN; ++k)
    bytes += TextBytes(jg.EntText[k].fo) + TextBytes(jg.EntText[k].st);
  for (int k = 0; k < jg.EntDimN; ++k) {
    bytes += TextBytes(jg.EntDim[k].txt.fo) + TextBytes(jg.EntDim[k].txt.st);
  }
  for (int k = 0; k < jg.EntBlkN; ++k)
    bytes += TextBytes(jg.EntBlk[k].nam);
  return bytes;
}

// Collects the timings so that the ratios can be printed after the run.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      if (run.run_type == Run::RT_Iteration) {
        seconds_[run.benchmark_name()] = run.GetAdjustedRealTime();
        cpu_[run.benchmark_name()] = run.GetAdjustedCPUTime();
      }
      // With --benchmark_repetitions the median of the repetitions stands for the benchmark.
      if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median") {
        seconds_[run.run_name.str()] = run.GetAdjustedRealTime();
        cpu_[run.run_name.str()] = run.GetAdjustedCPUTime();
      }
    }
    ConsoleReporter::ReportRuns(runs);
  }
  double Time(const std::string& name) const { return Find(seconds_, name); }
  double Cpu(const std::string& name) const { return Find(cpu_, name); }

 private:
  static double Find(const std::map<std::string, double>& times, const std::string& name) {
    const auto it = times.find(name);
    return it == times.end() ? 0 : it->second;
  }

  std::map<std::string, double> seconds_;
  std::map<std::string, double> cpu_;
};

// The targets: reading takes at most twice the CPU time of decoding and splitting the same file,
// at every size; the peak heap while reading the largest file is at most 1.3 times its records.
constexpr double kReadRatioGoal = 2.0;
constexpr double kPeakGoal = 1.3;

void PrintSummary(const RatioReporter& reporter) {
  std::printf("\n%-10s %10s %12s %12s %12s %8s %8s %14s %12s %8s\n", "entities", "file MB",
              "read ms", "read MB/s", "base MB/s", "ratio", "cpu r/b", "records MB", "peak MB",
              "peak/rec");
  std::printf("%-10s %10s %12s %12s %12s %8s %8s %14s %12s %8s\n", "", "JSON MB", "dump ms",
              "dump cpu ms", "read cpu ms", "cpu d/r", "", "", "dump peak MB", "peak/rec");
  double worst_ratio = 0;
  int worst_at = 0;
  double largest_peak = 0;
  int largest = 0;
  for (int n : kSizes) {
    const std::string arg = std::to_string(n);
    const double read_ms = reporter.Time(std::string("BM_ReadExchange/").append(arg));
    const double base_ms = reporter.Time(std::string("BM_DecodeAndSplit/").append(arg));
    const double dump_ms = reporter.Time(std::string("BM_DumpJson/").append(arg));
    // CPU time, which other work on the machine disturbs less than wall time.
    const double dump_cpu = reporter.Cpu(std::string("BM_DumpJson/").append(arg));
    const double read_cpu = reporter.Cpu(std::string("BM_ReadExchange/").append(arg));
    const double base_cpu = reporter.Cpu(std::string("BM_DecodeAndSplit/").append(arg));
    if (read_ms == 0 || base_ms == 0 || base_cpu == 0) continue;
    const double mb = std::filesystem::file_size(SampleFile(n)) / 1e6;
    const double cpu_ratio = read_cpu / base_cpu;
    if (cpu_ratio > worst_ratio) worst_ratio = cpu_ratio, worst_at = n;

    const std::size_t before = g_live.load();
    g_peak.store(before);
    std::size_t records = 0;
    double dump_peak = 0;
    std::size_t json_bytes = 0;
    {
      TJGdata jg;
      jg.OpenTempFile(PathOf(n));
      records = RecordBytes(jg);
      const double read_peak = static_cast<double>(g_peak.load() - before);
      largest_peak = read_peak / records, largest = n;
      std::printf("%-10d %10.1f %12.1f %12.1f %12.1f %7.2fx %7.2fx %14.1f %12.1f %7.2fx\n", n, mb,
                  read_ms, mb / (read_ms / 1e3), mb / (base_ms / 1e3), read_ms / base_ms, cpu_ratio,
                  records / 1e6, read_peak / 1e6, read_peak / records);
      // The dump's peak counts the loaded container too: all that is alive while it runs.
      g_peak.store(g_live.load());
      json_bytes = DumpJson(jg);
      dump_peak = static_cast<double>(g_peak.load() - before);
    }
    if (dump_ms == 0) continue;
    std::printf("%-10s %10.1f %12.1f %12.1f %12.1f %7.2fx %8s %14s %12.1f %7.2fx\n", "",
                json_bytes / 1e6, dump_ms, dump_cpu, read_cpu, dump_cpu / read_cpu, "", "",
                dump_peak / 1e6, dump_peak / records);
  }
  if (worst_at == 0) return;
  std::printf("\ngoal: read / decode+split CPU time <= %.1f at every size: %s (worst %.2f at %d)\n",
              kReadRatioGoal, worst_ratio <= kReadRatioGoal ? "met" : "NOT MET", worst_ratio,
              worst_at);
  std::printf("goal: peak heap while reading <= %.1fx the records at %d entities: %s (%.2fx)\n",
              kPeakGoal, largest, largest_peak <= kPeakGoal ? "met" : "NOT MET", largest_peak);
}

}  // namespace
}  // namespace vesk

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  vesk::RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  vesk::PrintSummary(reporter);
  benchmark::Shutdown();
  for (int n : vesk::kSizes)
    std::filesystem::remove(vesk::SampleFile(n));
  return 0;
}
