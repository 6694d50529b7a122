// The parts of a drawing file whose cost could grow faster than the file: block insertions found
// among many definitions, and classes announced again for every object. Each is read against a
// drawing of as many plain lines, at two sizes ten times apart, in the same run: the ratio stays
// the same when reading grows linearly.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <string_view>

#include "bench_ratio.h"
#include "jww/jww_file.h"

namespace vesk {
namespace {

const std::string kFixtures = VESK_FIXTURES_DIR;
constexpr int kSizes[] = {10000, 100000};

class Writer {
 public:
  explicit Writer(std::string header) : s_(std::move(header)) {}
  void U16(std::uint16_t v) {
    s_.push_back(static_cast<char>(v & 0xFF)), s_.push_back(static_cast<char>(v >> 8));
  }
  void U32(std::uint32_t v) { U16(v & 0xFFFF), U16(v >> 16); }
  void F64(double v) {
    std::uint64_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    U32(static_cast<std::uint32_t>(bits)), U32(static_cast<std::uint32_t>(bits >> 32));
  }
  void Count(std::uint32_t n) {
    if (n < 0xFFFF) return U16(static_cast<std::uint16_t>(n));
    U16(0xFFFF), U32(n);
  }
  // A new class: its index is the archive's next one, and the object after it takes one more.
  void Announce(std::string_view name) {
    U16(0xFFFF), U16(600), U16(static_cast<std::uint16_t>(name.size()));
    s_.append(name);
  }
  void Base() { U32(0), s_.push_back(1), U16(1), U16(0), U16(0), U16(0), U16(0); }
  void Line(double x) { Base(), F64(x), F64(0), F64(x), F64(1); }
  std::string& str() { return s_; }

 private:
  std::string s_;
};

std::string Header() {
  std::ifstream in(kFixtures + "/jww/Test1.jww", std::ios::binary);
  const std::string file(std::istreambuf_iterator<char>(in), {});
  return file.substr(0, file.find("CData") - 8);
}

enum class Kind { kLines, kAnnounced, kBlocks };

// n objects of the entity list: lines with class references (the baseline), lines each announcing
// its class anew, or block insertions each naming its own one of n definitions of one line.
const std::string& Drawing(Kind kind, int n) {
  static std::map<std::pair<Kind, int>, std::string> made;
  auto [it, added] = made.try_emplace({kind, n});
  if (!added) return it->second;
  Writer w(Header());
  w.Count(n);
  std::uint32_t next = 1;  // the archive's index counter
  if (kind == Kind::kBlocks) {
    w.Announce("CDataBlock");
    const std::uint32_t block = next;
    next += 2;
    for (int k = 0; k < n; ++k) {
      if (k > 0) w.U16(static_cast<std::uint16_t>(0x8000 | block)), ++next;
      w.Base(), w.F64(k), w.F64(0), w.F64(1), w.F64(1), w.F64(0), w.U32(n - 1 - k);
    }
    w.Count(n);
    w.Announce("CDataList");
    const std::uint32_t list = next;
    next += 2;
    std::uint32_t line = 0;
    for (int k = 0; k < n; ++k) {
      if (k > 0) w.U16(0x7FFF), w.U32(0x80000000u | list), ++next;
      // Number, referenced flag, a four-byte creation time and the name "B".
      w.Base(), w.U32(k), w.U32(1), w.U32(0),
          w.str().append(
              "\x01"
              "B");
      w.U16(1);
      if (line == 0) {
        w.Announce("CDataSen"), line = next, next += 2;
      } else {
        w.U16(0x7FFF), w.U32(0x80000000u | line), ++next;
      }
      w.Line(0);
    }
    return it->second = std::move(w.str());
  }
  for (int k = 0; k < n; ++k) {
    if (kind == Kind::kAnnounced || k == 0) {
      w.Announce("CDataSen");
    } else {
      w.U16(0x8001);
    }
    w.Line(k);
  }
  w.U16(0);  // no block definitions
  return it->second = std::move(w.str());
}

void Read(benchmark::State& state, Kind kind) {
  const std::string& bytes = Drawing(kind, static_cast<int>(state.range(0)));
  int entities = 0;
  for (auto _ : state) {
    TJGdata jg;
    JwwContents contents;
    JwwReadError error;
    if (!ReadJww(bytes, jg, contents, error)) state.SkipWithError(error.what.c_str());
    entities = jg.EntN;
    benchmark::DoNotOptimize(jg.EntN);
  }
  state.counters["entities"] = entities;
}

void BM_ReadLines(benchmark::State& state) {
  Read(state, Kind::kLines);
}
void BM_ReadAnnouncedLines(benchmark::State& state) {
  Read(state, Kind::kAnnounced);
}
void BM_ReadBlocks(benchmark::State& state) {
  Read(state, Kind::kBlocks);
}

BENCHMARK(BM_ReadLines)->Arg(kSizes[0])->Arg(kSizes[1])->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadAnnouncedLines)->Arg(kSizes[0])->Arg(kSizes[1])->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadBlocks)->Arg(kSizes[0])->Arg(kSizes[1])->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vesk

int main(int argc, char** argv) {
  return vesk::bench::RunWithQt(argc, argv,
                                {{"BM_ReadAnnouncedLines/10000", "BM_ReadLines/10000"},
                                 {"BM_ReadAnnouncedLines/100000", "BM_ReadLines/100000"},
                                 {"BM_ReadBlocks/10000", "BM_ReadLines/10000"},
                                 {"BM_ReadBlocks/100000", "BM_ReadLines/100000"}});
}
