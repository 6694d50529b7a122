// The search on a drawing file: pictures packed in the drawing are found there, and references on
// hidden layers are listed after the hits, flagged. A read that places only the references lists
// the same.

#include <gtest/gtest.h>

#include <bit>
#include <filesystem>
#include <string>

#include "app/drawing_load.h"
#include "app/image_search.h"
#include "jww/jww_file.h"
#include "platform/utf8.h"
#include "search/image_ref.h"
#include "search/search_hits.h"
#include "support/drawing_builder.h"
#include "support/host_env.h"

namespace vesk {
namespace {

TEST(SearchImageReferences, DrawingFilePackedPicturesAndHiddenLayers) {
  testing::TestPrefix prefix;
  prefix.Write("drive_c/work/shown.bmp");
  test::DrawingBuilder d;
  d.SetLayerState(0, 5, 0);
  d.Text({}, 0, 0, 1, 0, 0, 2, "^@BMC:\\work\\shown.bmp,10");
  d.Text({}, 0, 0, 1, 0, 0, 2, "^@BM%temp%C__work_in_bmp.bmp,10,10,0,0,1,0");
  d.Text({.layer = 5}, 3, 4, 5, 4, 0, 2, "^@BMC:\\work\\hidden.bmp,10");
  d.Text({.layer = 5}, 0, 0, 1, 0, 0, 2, "a hidden note");
  const std::string pictures =
      test::Bytes().U32(1).Str("C__work_in_bmp.bmp.gz").U32(3).Raw("abc").str();

  const test::FixedClock clock(testing::Jan31st2024());
  TPreview preview(clock);
  JwwReadError error;
  ASSERT_TRUE(ReadJww(d.File(std::string(2, '\0'), pictures), preview.JG, preview.Drawing, error))
      << error.what;
  const ImageSearchResult result = SearchImageReferences(
      preview, [&preview] { CountWithoutPicture(preview); }, u"C:\\work\\plan.jww", u"");

  EXPECT_EQ(result.Lines(), (std::vector<std::u16string>{
                                u"画像参照文字数：2",
                                u"C:\\work\\shown.bmp　○",
                                u"%temp%C__work_in_bmp.bmp　○",
                                u"C:\\work\\hidden.bmp　×（非表示レイヤ）",
                            }));
  ASSERT_EQ(result.references.size(), 3u);
  EXPECT_EQ(result.references[1].resolution.reason, MissingReason::kPackedInDrawing);
  const ListedReference& hidden = result.references[2];
  EXPECT_EQ(hidden.hit, -1);
  EXPECT_TRUE(hidden.resolution.hiddenLayer);
  EXPECT_EQ(hidden.resolution.reason, MissingReason::kFileNotFound);
  EXPECT_EQ(hidden.resolution.ringX, 3 * 200.0);
  EXPECT_EQ(hidden.resolution.ringY, 4 * 200.0);
  EXPECT_EQ(preview.Hits.SearchHitN, 2);
}

// A list over many drawings loads each into one preview, emptied before it: an exchange file read
// after a drawing file lists what it lists in a new preview, without the drawing's packed pictures,
// hidden references or container contents.
TEST(SearchImageReferences, AnEmptiedPreviewListsTheNextDrawingAsANewOneWould) {
  test::DrawingBuilder d;
  d.SetLayerState(0, 5, 0);
  d.Text({}, 0, 0, 1, 0, 0, 2, "^@BMC:\\work\\shown.bmp,10");
  d.Text({.layer = 5}, 3, 4, 5, 4, 0, 2, "^@BMC:\\work\\hidden.bmp,10");
  const std::string pictures =
      test::Bytes().U32(1).Str("C__work_in_bmp.bmp").U32(3).Raw("abc").str();
  const std::string drawing = d.File(std::string(2, '\0'), pictures);
  const std::string exchange = "ch 0 0 1 0 \"^@BM%temp%C__work_in_bmp.bmp,10,10,0,0,1,0\r\n";

  const test::FixedClock clock(testing::Jan31st2024());
  const auto search = [](TPreview& preview) {
    return SearchImageReferences(
               preview, [&preview] { CountWithoutPicture(preview); }, u"C:\\work\\plan.jww", u"")
        .Lines();
  };
  TPreview fresh(clock);
  ASSERT_TRUE(LoadDrawingBytes(exchange, fresh.JG, fresh.Drawing).ok());
  const std::vector<std::u16string> expected = search(fresh);
  EXPECT_EQ(expected.size(), 2u);

  TPreview reused(clock);
  ASSERT_TRUE(LoadDrawingBytes(drawing, reused.JG, reused.Drawing).ok());
  EXPECT_EQ(search(reused).size(), 3u);
  reused.ForgetDrawing();
  ASSERT_TRUE(LoadDrawingBytes(exchange, reused.JG, reused.Drawing).ok());
  EXPECT_EQ(search(reused), expected);
  EXPECT_EQ(reused.JG.EntTextN, 1);
}

// Everything the list of references shows for the drawing at `path` (or in `bytes` when given),
// read with `placing`: the load's fault, the warnings, every hit (but its index in the container,
// which holds fewer texts when only the references are placed) and every listed reference.
std::string Listing(const std::filesystem::path& path, JwwPlacing placing,
                    const std::string* bytes = nullptr) {
  const test::FixedClock clock(testing::Jan31st2024());
  TPreview preview(clock);
  const DrawingLoad load = bytes
                               ? LoadDrawingBytes(*bytes, preview.JG, preview.Drawing, {}, placing)
                               : LoadDrawing(path, preview.JG, preview.Drawing, {}, placing);
  if (!load.ok()) return "fault " + LoadProblemText(load, "at");
  const auto bits = [](double v) { return std::to_string(std::bit_cast<std::uint64_t>(v)); };
  std::string text;
  for (const std::string& warning : preview.Drawing.warnings)
    text += "warning " + warning + "\n";
  const ImageSearchResult result = SearchImageReferences(
      preview, [&preview] { CountWithoutPicture(preview); }, preview.JG.ZumenFile, u"");
  for (const TSearchStr& hit : preview.Hits.SearchHits) {
    text += "hit " + std::to_string(hit.itp) + " " + bits(hit.x) + " " + bits(hit.y) + " " +
            ToUtf8(hit.s) + "\n";
  }
  text += ToUtf8(result.Lines()[0]) + "\n";
  for (const ListedReference& listed : result.references) {
    const TImageResolution& r = listed.resolution;
    text += ToUtf8(r.Line()) + " " + ToUtf8(r.testedPath) + " " + bits(r.ringX) + " " +
            bits(r.ringY) + " " + ToUtf8(r.inBlock) + "\n";
  }
  return text;
}

// Every sample drawing, placed in drive C beside one of the pictures its references name.
TEST(SearchImageReferences, ReadForTheReferencesListsWhatTheFullReadLists) {
  testing::TestPrefix prefix;
  prefix.Write("drive_c/work/img/pic_abs.bmp");
  int drawings = 0;
  for (const auto& entry : std::filesystem::directory_iterator(VESK_FIXTURES_DIR "/jww")) {
    if (entry.path().extension() != ".jww") continue;
    const std::filesystem::path path = prefix.DriveC() / "work" / entry.path().filename();
    std::filesystem::copy_file(entry.path(), path);
    const std::string full = Listing(path, JwwPlacing::kEverything);
    EXPECT_EQ(Listing(path, JwwPlacing::kImageReferences), full) << path;
    EXPECT_EQ(full.find("fault"), std::string::npos) << full;
    ++drawings;
  }
  EXPECT_EQ(drawings, 13);

  // What the read for the references leaves out: every entity but the two reference texts.
  const std::filesystem::path refs = prefix.DriveC() / "work" / "imgtest-refs.jww";
  TJGdata all, references;
  JwwContents contents;
  ASSERT_TRUE(LoadDrawing(refs, all, contents).ok());
  ASSERT_TRUE(LoadDrawing(refs, references, contents, {}, JwwPlacing::kImageReferences).ok());
  EXPECT_GT(all.EntN, 2);
  EXPECT_EQ(references.EntN, 2);
  EXPECT_EQ(references.EntTextN, 2);
  EXPECT_EQ(references.LayName[0], u"");
}

// Damaged drawings fail at the same byte with the same words, or list the same, either way.
TEST(SearchImageReferences, ReadForTheReferencesFailsAsTheFullReadFails) {
  for (const char* name : {"Test1.jww", "blkdim.jww", "imgtest-packed.jww"}) {
    const std::string drawing = test::ReadFixture(name);
    // Cut anywhere, and a byte of the entities, the block definitions or the pictures spoilt.
    std::vector<std::string> damaged;
    for (std::size_t size = 0; size < drawing.size(); size += 211)
      damaged.push_back(drawing.substr(0, size));
    for (std::size_t at = 14400; at < drawing.size(); at += 97) {
      damaged.push_back(drawing);
      damaged.back()[at] = static_cast<char>(~damaged.back()[at]);
    }
    int faults = 0;
    for (const std::string& bytes : damaged) {
      const std::string full = Listing({}, JwwPlacing::kEverything, &bytes);
      EXPECT_EQ(Listing({}, JwwPlacing::kImageReferences, &bytes), full)
          << name << " " << bytes.size();
      faults += full.starts_with("fault");
    }
    // Both kinds are among the cases.
    EXPECT_GT(faults, 50) << name;
    EXPECT_LT(faults, static_cast<int>(damaged.size())) << name;
  }
}

}  // namespace
}  // namespace vesk
