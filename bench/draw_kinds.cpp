// The drawing pass by entity kind: 10^5 entities of one kind each, redrawn in the fitted view
// (800x600, the command line's default size) on the Qt canvas, against 10^5 lines in the same
// run. Goal: no kind costs more than 10 times the lines.
//
// Every file spans the same 1000 x 700 drawing (paper units, 0.8 pixels per unit once fitted);
// each shape is about as large as a line (30 x 15 units), texts are 15 units high. Points all
// lie at one spot, the middle of the drawing. Image references are texts whose picture areas
// (40 x 30) are drawn too.

#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "app/preview.h"
#include "bench_ratio.h"
#include "platform/keyboard.h"
#include "qt/qt_canvas.h"
#include "support/fakes.h"

namespace {

using namespace vesk;

constexpr int kEntities = 100000;
constexpr int kWidth = 800;
constexpr int kHeight = 600;

// Writes the k-th entity at (x, y) as exchange-file lines (CR LF ended) into `out`.
using EntityWriter = std::function<void(std::string& out, int k, double x, double y)>;

struct Kind {
  const char* name;
  EntityWriter write;
};

template <class... Values>
void Append(std::string& out, const char* format, Values... values) {
  char line[200];
  const int n = std::snprintf(line, sizeof line, format, values...);
  out.append(line, static_cast<std::size_t>(n));
}

// A format taking (x, y) that writes one entity line.
EntityWriter Line(const char* format) {
  return [format](std::string& out, int, double x, double y) { Append(out, format, x, y); };
}

const std::vector<Kind>& Kinds() {
  static const std::vector<Kind> kinds = {
      {"lines", [](std::string& o, int, double x,
                   double y) { Append(o, "%.3f %.3f %.3f %.3f\r\n", x, y, x + 30, y + 15); }},
      {"points", Line("pt 500 350\r\n")},
      {"marks", Line("pt %.3f %.3f 1 30 3\r\n")},
      {"circles", Line("ci %.3f %.3f 15\r\n")},
      {"arcs",
       [](std::string& o, int k, double x, double y) {
         const int start = k * 37 % 360;
         Append(o, "ci %.3f %.3f 15 %d %d 1 0\r\n", x, y, start, start + 220);
       }},
      {"ellipses", Line("ci %.3f %.3f 15 0 0 0.5 30\r\n")},
      {"solids",
       [](std::string& o, int, double x, double y) {
         Append(o, "sl %.3f %.3f %.3f %.3f %.3f %.3f %.3f %.3f\r\n", x, y, x + 30, y, x + 30,
                y + 15, x, y + 15);
       }},
      {"curved_solids",
       [](std::string& o, int k, double x, double y) {
         static const char* const kCodes[] = {"0", "5", "1", "100"};
         Append(o, "sc %.3f %.3f 15 1 0 0 3.14159265 %s\r\n", x, y, kCodes[k % 4]);
       }},
      {"rings", Line("so %.3f %.3f 15 1 0 0 3.14159265 8\r\n")},
      {"arc_strips", Line("se %.3f %.3f 15 1 0 0 3.14159265 0\r\n")},
      {"texts", Line("ch %.3f %.3f 1 0 \"Room A-12\r\n")},
      {"image_references", Line("ch %.3f %.3f 1 0 \"^@BMimg\\a.jpg,40,30\r\n")},
      {"dimensions",
       [](std::string& o, int, double x, double y) {
         Append(o, "msg\r\n%.3f %.3f %.3f %.3f\r\n", x, y, x + 30, y);
         Append(o, "cs %.3f %.3f 1 0 \"3,000\r\n", x + 15, y);
       }},
  };
  return kinds;
}

// The exchange file of kEntities entities of `kind`, after a frame line that spans the drawing
// (so that every file fits to the same view), in colour 2 with 12 x 15 unit texts.
std::string ExchangeFile(const Kind& kind) {
  std::string out = "lc2\r\ncn0 12 15 1 2\r\n0 0 1000 700\r\n";
  out.reserve(static_cast<std::size_t>(kEntities) * 64);
  std::uint64_t state = 1;
  const auto next = [&state] {
    state = state * 6364136223846793005u + 1442695040888963407u;
    return static_cast<double>(state >> 11) / static_cast<double>(1ull << 53);
  };
  for (int k = 0; k < kEntities; ++k) {
    const double x = 10 + 950 * next();
    const double y = 10 + 650 * next();
    kind.write(out, k, x, y);
  }
  return out;
}

void BM_Draw(benchmark::State& state, const Kind* kind) {
  const test::FixedClock clock;
  TPreview preview(clock);
  if (!preview.JG.ReadTempBytes(ExchangeFile(*kind))) state.SkipWithError("the file was not read");
  preview.FirstShow(TSettings{}, kWidth, kHeight);
  QtCanvas canvas(kWidth, kHeight);
  const NoKeyboard keyboard;
  for (auto _ : state)
    preview.DrawView(canvas, kWidth, kHeight, keyboard);
  state.counters["entities"] = static_cast<double>(preview.JG.EntN);
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<vesk::bench::Ratio> ratios;
  for (const Kind& kind : Kinds()) {
    const std::string name = std::string("draw/") + kind.name;
    benchmark::RegisterBenchmark(name.c_str(), BM_Draw, &kind)->Unit(benchmark::kMillisecond);
    if (name != "draw/lines") ratios.push_back({name, "draw/lines"});
  }
  ratios.push_back({"draw/image_references", "draw/texts"});
  return vesk::bench::RunWithQt(argc, argv, std::move(ratios));
}
