// `vesk-cli list` on a selection of nothing but image references against `vesk-cli dump` of the
// same file (read, extents, the container as JSON), each command as a whole with its output
// thrown away: the target is a list at most 3 times the dump. (Memory, whose target is at most
// 1.5 times the dump's, which holds the loaded records, is measured on the programs: most of the
// records lie in blocks mapped from the system, not in what operator new counts.)

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <memory>
#include <string>

#include "app/cli/commands.h"
#include "bench_ratio.h"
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

// Runs a vesk-cli command on the file of state.range(0) references, its output and messages
// thrown away.
void RunCommand(benchmark::State& state, int (*command)(const vesk::cli::Args&)) {
  const vesk::cli::Args args = {FileOf(static_cast<int>(state.range(0))).File().string()};
  NullBuffer buffer;
  std::streambuf* const out = std::cout.rdbuf(&buffer);
  std::streambuf* const err = std::cerr.rdbuf(&buffer);
  for (auto _ : state) {
    if (command(args) != 0) state.SkipWithError("the command failed");
  }
  std::cout.rdbuf(out);
  std::cerr.rdbuf(err);
}

void BM_DumpReferences(benchmark::State& state) {
  RunCommand(state, vesk::cli::RunDump);
}
void BM_ListReferences(benchmark::State& state) {
  RunCommand(state, vesk::cli::RunList);
}

BENCHMARK(BM_DumpReferences)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ListReferences)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  return vesk::bench::RunWithQt(argc, argv,
                                {{"BM_ListReferences/100000", "BM_DumpReferences/100000"},
                                 {"BM_ListReferences/1000000", "BM_DumpReferences/1000000"}});
}
