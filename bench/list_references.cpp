// `vesk-cli list` on a selection of nothing but image references against `vesk-cli dump` of the
// same file (read, extents, the container as JSON); the target is a list at most 3 times the dump.
// The counter result_bytes_per_reference is what each listed reference holds.

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>

#include "app/cli/container_json.h"
#include "app/cli/terminal_text.h"
#include "app/image_search.h"
#include "app/preview.h"
#include "bench_ratio.h"
#include "platform/clock.h"
#include "render/extents.h"
#include "search/image_list.h"
#include "search/search_hits.h"
#include "support/wine_test_prefix.h"

namespace {

namespace fs = std::filesystem;

constexpr int kPictures = 100;  // of the names, one in kReferences / kPictures is there

// A Wine-style prefix whose C:\work\img holds some of the pictures, and an exchange file of a
// drawing C:\work\plan.jww whose selection is `references` image references to img\aN.jpg.
class ReferenceFile {
 public:
  explicit ReferenceFile(int references) {
    const fs::path img = prefix_.MakeFolder(fs::path("drive_c") / "work" / "img");
    for (int k = 0; k < kPictures; ++k)
      std::ofstream(img / ("a" + std::to_string(k) + ".jpg"));
    std::ofstream out(File(), std::ios::binary);
    out << "hq\r\nfile=C:\\work\\plan.jww\r\n";
    char line[96];
    for (int k = 0; k < references; ++k) {
      std::snprintf(line, sizeof line, "ch %d %d 1 0 \"^@BMimg\\a%d.jpg,10,10\r\n", k % 1000,
                    k / 1000, k);
      out << line;
    }
  }
  fs::path File() const { return prefix_.Root() / "JWC_TEMP.TXT"; }

 private:
  vesk::testing::TestPrefix prefix_;
};

const ReferenceFile& FileOf(int references) {
  static std::map<int, std::unique_ptr<ReferenceFile>> files;
  auto& file = files[references];
  if (!file) file = std::make_unique<ReferenceFile>(references);
  return *file;
}

// A stream that keeps nothing, as standard output sent to /dev/null.
class NullBuffer : public std::streambuf {
 protected:
  int overflow(int c) override { return c; }
  std::streamsize xsputn(const char*, std::streamsize n) override { return n; }
};

void BM_DumpReferences(benchmark::State& state) {
  const fs::path file = FileOf(static_cast<int>(state.range(0))).File();
  NullBuffer buffer;
  std::ostream out(&buffer);
  for (auto _ : state) {
    vesk::TJGdata jg;
    jg.ReadTempFile(file);
    vesk::TExtents extents;
    vesk::GetMinMaxZahyo(jg, extents);
    vesk::cli::WriteContainerJson(out, jg, extents);
  }
}

void BM_ListReferences(benchmark::State& state) {
  const fs::path file = FileOf(static_cast<int>(state.range(0))).File();
  NullBuffer buffer;
  std::ostream out(&buffer);
  vesk::SystemClock clock;
  double bytes = 0;
  for (auto _ : state) {
    vesk::TPreview preview(clock);
    vesk::TJGdata& jg = preview.JG;
    jg.ReadTempFile(file);
    const vesk::ImageSearchResult result = vesk::SearchImageReferences(
        preview, [&preview] { vesk::CountWithoutPicture(preview); }, vesk::DrawingLabel(jg),
        u"C:\\jww\\Jw_win.exe");
    for (const std::u16string& line : result.Lines())
      out << vesk::cli::TerminalText(line) << '\n';
    bytes = 0;
    for (const vesk::ListedReference& r : result.references) {
      bytes += sizeof r + (r.resolution.name.capacity() + r.resolution.testedPath.capacity() +
                           r.resolution.hostPath.capacity()) *
                              sizeof(char16_t);
    }
    bytes /= static_cast<double>(result.references.size());
  }
  state.counters["result_bytes_per_reference"] = bytes;
}

BENCHMARK(BM_DumpReferences)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ListReferences)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  return vesk::bench::RunWithQt(argc, argv,
                                {{"BM_ListReferences/100000", "BM_DumpReferences/100000"},
                                 {"BM_ListReferences/1000000", "BM_DumpReferences/1000000"}});
}
