// Whole pictures of small exchange files, as the command line renders them
// after a search at 200 x 150, compared line by line with reviewed traces.
// Texts in the fixtures are set in a fixed-pitch face, so the recording
// canvas's own text metric gives the same trace as the Qt canvas.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/image_search.h"
#include "app/preview.h"
#include "graphics/recording_canvas.h"
#include "platform/utf8.h"
#include "support/fakes.h"

namespace vesk {
namespace {

using test::FixedClock;

namespace fs = std::filesystem;

const fs::path kDir = fs::path(VESK_FIXTURES_DIR) / "render";

std::vector<std::string> ReadLines(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);)
    lines.push_back(line);
  return lines;
}

std::vector<std::string> Render(const std::string& name) {
  FixedClock clock;
  TPreview preview(clock);
  EXPECT_TRUE(preview.JG.OpenTempFile(FromUtf8((kDir / (name + ".txt")).string())));
  preview.FirstShow(TSettings{}, 200, 150);
  RecordingCanvas canvas;
  SearchImageReferences(
      preview, [&] { preview.DrawView(canvas, 200, 150, NoKeyboard()); }, u"(新規)", u"");
  return canvas.TraceLines();
}

// Empty when the traces agree; otherwise where they part, with the actual
// trace written beside the test's temporary files for a diff.
std::string Compare(const std::string& name, const std::vector<std::string>& golden,
                    const std::vector<std::string>& actual) {
  if (golden == actual) return {};
  std::size_t i = 0;
  while (i < golden.size() && i < actual.size() && golden[i] == actual[i])
    ++i;
  const fs::path out = fs::path(testing::TempDir()) / (name + ".actual.trace");
  {
    std::ofstream file(out, std::ios::binary);
    for (const std::string& line : actual)
      file << line << '\n';
  }
  const fs::path golden_path = kDir / (name + ".trace");
  std::ostringstream m;
  m << name << ": the trace differs from the golden at line " << i + 1 << " (golden "
    << golden.size() << " lines, actual " << actual.size() << ")\n"
    << "  golden: " << (i < golden.size() ? golden[i] : "<end>") << "\n"
    << "  actual: " << (i < actual.size() ? actual[i] : "<end>") << "\n"
    << "See all of it with: diff " << golden_path.string() << ' ' << out.string() << "\n"
    << "Only when the change is understood and intended: look at the picture\n"
    << "  vesk-cli render " << (kDir / (name + ".txt")).string()
    << " -o x.png --size 200x150 --search --trace x.trace\n"
    << "and replace the golden with x.trace.";
  return m.str();
}

TEST(GoldenTrace, FixturesDrawAsReviewed) {
  // shapes: lines of several types and a scaled group, circle, arcs, a
  //   tilted ellipse, points, marks and one plain text.
  // solids: corner solids, every curved solid kind, own and table colours,
  //   paper units, a line stored before the solids drawn over them.
  // references: image areas (scaled group, one number, no comma, colour 9),
  //   a dimension, the grid forced on by two indicated points, the rings.
  for (const std::string name : {"shapes", "solids", "references"}) {
    SCOPED_TRACE(name);
    const std::vector<std::string> golden = ReadLines(kDir / (name + ".trace"));
    ASSERT_FALSE(golden.empty()) << "no golden trace for " << name;
    const std::string difference = Compare(name, golden, Render(name));
    EXPECT_TRUE(difference.empty()) << difference;
  }
}

}  // namespace
}  // namespace vesk
