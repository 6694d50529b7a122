// Looking for missing pictures by name in a tree of 100,000 files, against a bare walk of the
// same tree with std::filesystem::recursive_directory_iterator; and a search where nothing is
// missing, with and without the candidate search after it.

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/picture_candidates.h"
#include "bench_ratio.h"
#include "platform/file_system.h"
#include "search/image_resolution.h"
#include "support/wine_test_prefix.h"

namespace {

namespace fs = std::filesystem;

constexpr int kTop = 10;           // folders under the project
constexpr int kMiddle = 10;        // under each of those
constexpr int kLeaves = 50;        // under each of those
constexpr int kFilesPerLeaf = 20;  // 10 * 10 * 50 * 20 = 100,000 files
constexpr int kFound = 2000;       // references in the search where nothing is missing

// A Wine-style prefix whose C:\proj holds the tree; the drawing lies in C:\proj.
class Tree {
 public:
  Tree() {
    char name[64];
    int file = 0;
    for (int a = 0; a < kTop; ++a) {
      for (int b = 0; b < kMiddle; ++b) {
        for (int c = 0; c < kLeaves; ++c) {
          std::snprintf(name, sizeof name, "d%d/e%d/f%02d", a, b, c);
          const fs::path leaf = Project() / name;
          fs::create_directories(leaf);
          for (int k = 0; k < kFilesPerLeaf; ++k, ++file) {
            std::snprintf(name, sizeof name, "IMG_%06d.JPG", file);
            std::ofstream(leaf / name);
          }
        }
      }
    }
  }
  fs::path Project() const { return prefix_.DriveC() / "proj"; }

 private:
  vesk::testing::TestPrefix prefix_;
};

const Tree& TheTree() {
  static const Tree tree;
  return tree;
}

void BM_BareWalk(benchmark::State& state) {
  const fs::path project = TheTree().Project();
  for (auto _ : state) {
    std::size_t entries = 0;
    for (fs::recursive_directory_iterator it(project), end; it != end; ++it)
      ++entries;
    benchmark::DoNotOptimize(entries);
  }
}

void BM_CandidateSearch(benchmark::State& state) {
  TheTree();
  vesk::CandidateFolders folders;
  folders.drawingFolder = u"C:\\proj\\";
  // Every entry is read: no limit may cut the walk short.
  const vesk::CandidateLimits limits{6, 1'000'000'000, std::chrono::hours(1)};
  for (auto _ : state) {
    vesk::CandidateSearch search(
        {{u"images\\IMG_054321.jpg"}, {u"plan.bmp"}, {u"%temp%logo.bmp", true}}, folders, limits);
    search.Run();
    if (search.Candidates(0).size() != 1 || search.Entries() < 100'000) {
      state.SkipWithError("the search did not walk the whole tree");
    }
    benchmark::DoNotOptimize(search.Candidates(0).data());
  }
}

// The resolution of kFound references to pictures that are all there.
vesk::ImageSearchResult AllFound() {
  vesk::ImageSearchResult result;
  const vesk::TPackingFolder pack = vesk::PackingFolder(u"", u"", false, u"");
  char text[64];
  for (int k = 0; k < kFound; ++k) {
    std::snprintf(text, sizeof text, "^@BMd0\\e0\\f00\\IMG_%06d.JPG,10,10", k % kFilesPerLeaf);
    const vesk::TSearchStr hit{0, 0, 0, 0, std::u16string(text, text + std::strlen(text))};
    vesk::ListedReference& r = result.references.emplace_back();
    r.resolution = vesk::ResolveImageRef(hit, u"C:\\proj\\plan.jww", pack);
  }
  return result;
}

void NothingMissing(benchmark::State& state, bool candidates) {
  TheTree();
  for (auto _ : state) {
    const vesk::FolderListingCache listings;
    const vesk::ImageSearchResult result = AllFound();
    if (result.references.back().resolution.reason != vesk::MissingReason::kNone) {
      state.SkipWithError("a picture was not found");
    }
    if (candidates) {
      vesk::PictureCandidates found(result, u"C:\\proj\\plan.jww");
      found.Search().Run();
      benchmark::DoNotOptimize(found.Any());
    }
    benchmark::DoNotOptimize(result.references.data());
  }
}

void BM_NothingMissing(benchmark::State& state) {
  NothingMissing(state, false);
}
void BM_NothingMissingWithCandidates(benchmark::State& state) {
  NothingMissing(state, true);
}

BENCHMARK(BM_BareWalk)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CandidateSearch)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NothingMissing)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NothingMissingWithCandidates)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  return vesk::bench::RunWithQt(argc, argv,
                                {{"BM_CandidateSearch", "BM_BareWalk"},
                                 {"BM_NothingMissingWithCandidates", "BM_NothingMissing"}});
}
