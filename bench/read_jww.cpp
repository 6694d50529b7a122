// Reading a drawing file (.jww) against reading the exchange file of the same drawing at the same
// size, in the same run; and checking a folder of 1,000 drawings against only reading their bytes.
// Goal: the folder check takes at most twice the CPU time of reading the bytes.

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "app/image_search.h"
#include "app/preview.h"
#include "bench_ratio.h"
#include "jww/drawing_folder.h"
#include "jww/jww_file.h"
#include "jww_tiler.h"
#include "platform/clock.h"
#include "platform/file_system.h"
#include "platform/huge_pages.h"
#include "platform/regular_file.h"
#include "platform/utf8.h"
#include "search/search_hits.h"
#include "support/exchange_tiler.h"

namespace vesk {
namespace {

namespace fs = std::filesystem;

const std::string kFixtures = VESK_FIXTURES_DIR;
constexpr int kCopies[] = {60, 600};  // about 10^5 and 10^6 entities
constexpr int kFolderDrawings = 1000;

std::string ReadAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

fs::path Scratch() {
  static const fs::path dir = [] {
    std::string pattern = (fs::temp_directory_path() / "vesk-bench-jww-XXXXXX").string();
    return fs::path(::mkdtemp(pattern.data()));
  }();
  return dir;
}

// Test1 tiled `copies` times, once as a drawing file and once as its exchange file.
const fs::path& Tiled(int copies, bool drawing) {
  static std::map<std::pair<int, bool>, fs::path> files;
  auto [it, added] = files.try_emplace({copies, drawing});
  if (added) {
    it->second = Scratch() / ("test1x" + std::to_string(copies) + (drawing ? ".jww" : ".txt"));
    std::string bytes;
    if (drawing) {
      const std::string original = ReadAll(kFixtures + "/jww/Test1.jww");
      TJGdata jg;
      JwwContents contents;
      JwwReadError error;
      ReadJww(original, jg, contents, error);
      bytes = bench::JwwTiler(original, jg).Generate(copies);
    } else {
      bytes = bench::ExchangeTiler(ReadAll(kFixtures + "/host/test1-full.txt")).Generate(copies);
    }
    std::ofstream(it->second, std::ios::binary).write(bytes.data(), bytes.size());
  }
  return it->second;
}

void BM_ReadJww(benchmark::State& state) {
  const fs::path path = Tiled(static_cast<int>(state.range(0)), true);
  int entities = 0;
  for (auto _ : state) {
    TJGdata jg;
    JwwContents contents;
    std::string message;
    if (!ReadJwwFile(path, jg, contents, message)) state.SkipWithError(message.c_str());
    entities = jg.EntN;
    benchmark::DoNotOptimize(jg.EntN);
  }
  state.counters["entities"] = entities;
}

void BM_ReadExchange(benchmark::State& state) {
  const std::u16string path = FromUtf8(Tiled(static_cast<int>(state.range(0)), false).string());
  int entities = 0;
  for (auto _ : state) {
    TJGdata jg;
    jg.OpenTempFile(path);
    entities = jg.EntN;
    benchmark::DoNotOptimize(jg.EntN);
  }
  state.counters["entities"] = entities;
}

// A project folder: 1,000 drawings, copies of the shared samples, in ten subfolders.
const fs::path& Folder() {
  static const fs::path folder = [] {
    const fs::path root = Scratch() / "project";
    std::vector<fs::path> samples;
    for (const auto& entry : fs::directory_iterator(kFixtures + "/jww")) {
      if (entry.path().extension() == ".jww") samples.push_back(entry.path());
    }
    for (int k = 0; k < kFolderDrawings; ++k) {
      const fs::path dir = root / ("part" + std::to_string(k % 10));
      fs::create_directories(dir);
      fs::copy_file(samples[k % samples.size()], dir / ("drawing" + std::to_string(k) + ".jww"),
                    fs::copy_options::overwrite_existing);
    }
    return root;
  }();
  return folder;
}

// The whole check of `vesk-cli list --recursive`: find the drawings, read each one and resolve
// its references.
void BM_CheckFolder(benchmark::State& state) {
  SystemClock clock;
  std::size_t references = 0;
  for (auto _ : state) {
    // As vesk-cli list: one listing per picture folder for the whole run.
    const FolderListingCache listings;
    DrawingFolderContents found;
    FindDrawingFiles(Folder(), found);
    references = 0;
    // As vesk-cli list: one preview for every drawing, emptied before each.
    TPreview preview(clock);
    for (const fs::path& file : found.drawings) {
      preview.ForgetDrawing();
      std::string message;
      if (!ReadJwwFile(file, preview.JG, preview.Drawing, message, JwwPlacing::kImageReferences))
        continue;
      TJGdata& jg = preview.JG;
      const ImageSearchResult result = SearchImageReferences(
          preview, [&preview] { CountWithoutPicture(preview); }, jg.ZumenFile, u"");
      references += result.references.size();
    }
  }
  state.counters["references"] = static_cast<double>(references);
}

// Between the two: find the drawings and read each into the container, without the search.
void BM_ReadFolderDrawings(benchmark::State& state) {
  for (auto _ : state) {
    DrawingFolderContents found;
    FindDrawingFiles(Folder(), found);
    int entities = 0;
    for (const fs::path& file : found.drawings) {
      TJGdata jg;
      JwwContents contents;
      std::string message;
      if (ReadJwwFile(file, jg, contents, message)) entities += jg.EntN;
    }
    benchmark::DoNotOptimize(entities);
  }
}

// The floor: find the same drawings and read their bytes, into one buffer as the reader does.
void BM_ReadFolderBytes(benchmark::State& state) {
  ReadBuffer buffer;
  for (auto _ : state) {
    DrawingFolderContents found;
    FindDrawingFiles(Folder(), found);
    std::size_t bytes = 0;
    for (const fs::path& file : found.drawings)
      bytes += ReadRegularFile(file, kNoSizeLimit, buffer).value_or(std::string_view()).size();
    benchmark::DoNotOptimize(bytes);
  }
}

BENCHMARK(BM_ReadJww)->Arg(kCopies[0])->Arg(kCopies[1])->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadExchange)->Arg(kCopies[0])->Arg(kCopies[1])->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CheckFolder)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadFolderDrawings)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadFolderBytes)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vesk

int main(int argc, char** argv) {
  // An empty Wine prefix: the references resolve against nothing of this machine's.
  const std::filesystem::path prefix = vesk::Scratch() / "prefix";
  std::filesystem::create_directories(prefix / "dosdevices");
  // An hour old, as a prefix in use is: the drive listing of one made this second is not kept.
  std::filesystem::last_write_time(
      prefix / "dosdevices", std::filesystem::file_time_type::clock::now() - std::chrono::hours(1));
  ::setenv("WINEPREFIX", prefix.c_str(), 1);
  // As vesk-cli, whose folder check this measures.
  vesk::KeepFreedMemory();
  const int status = vesk::bench::RunWithQt(argc, argv,
                                            {{"BM_ReadJww/60", "BM_ReadExchange/60"},
                                             {"BM_ReadJww/600", "BM_ReadExchange/600"},
                                             {"BM_CheckFolder", "BM_ReadFolderBytes", 2.0},
                                             {"BM_ReadFolderDrawings", "BM_ReadFolderBytes"}});
  std::error_code error;
  std::filesystem::remove_all(vesk::Scratch(), error);
  return status;
}
