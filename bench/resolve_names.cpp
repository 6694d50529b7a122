// Resolving the file names of many image references in one big folder: names whose letter case
// differs from the files' (matched through the folder listing, read once per search) against
// names written exactly (one look-up each).

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "bench_ratio.h"
#include "data/text_helpers.h"
#include "platform/file_system.h"
#include "support/wine_test_prefix.h"

namespace {

namespace fs = std::filesystem;

constexpr int kFiles = 20000;
constexpr int kReferences = 5000;

// A Wine-style prefix whose C:\pics holds kFiles pictures IMG_00000.JPG ...
class PictureFolder {
 public:
  PictureFolder() {
    const fs::path pics = prefix_.MakeFolder(fs::path("drive_c") / "pics");
    char name[32];
    for (int k = 0; k < kFiles; ++k) {
      std::snprintf(name, sizeof name, "IMG_%05d.JPG", k);
      std::ofstream(pics / name);
    }
  }

 private:
  vesk::testing::TestPrefix prefix_;
};

std::vector<std::u16string> References(bool exactCase) {
  std::vector<std::u16string> names;
  char name[48];
  for (int k = 0; k < kReferences; ++k) {
    std::snprintf(name, sizeof name,
                  exactCase ? "C:\\pics\\IMG_%05d.JPG" : "C:\\PICS\\img_%05d.jpg",
                  k * (kFiles / kReferences));
    names.emplace_back(name, name + std::char_traits<char>::length(name));
  }
  return names;
}

void Resolve(benchmark::State& state, bool exactCase) {
  static const PictureFolder folder;
  const std::vector<std::u16string> names = References(exactCase);
  for (auto _ : state) {
    const vesk::FolderListingCache cache;
    int found = 0;
    for (const std::u16string& name : names)
      found += vesk::FileFound(name) ? 1 : 0;
    if (found != kReferences) state.SkipWithError("a picture was not found");
    benchmark::DoNotOptimize(found);
  }
}

void BM_ResolveExactCase(benchmark::State& state) {
  Resolve(state, true);
}
void BM_ResolveOtherCase(benchmark::State& state) {
  Resolve(state, false);
}

BENCHMARK(BM_ResolveExactCase)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ResolveOtherCase)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  return vesk::bench::RunWithQt(argc, argv, {{"BM_ResolveOtherCase", "BM_ResolveExactCase"}});
}
