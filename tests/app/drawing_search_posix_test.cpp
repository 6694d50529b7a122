// The search on a drawing file: pictures packed in the drawing are found there, and references on
// hidden layers are listed after the hits, flagged.

#include <gtest/gtest.h>

#include <string>

#include "app/image_search.h"
#include "jww/jww_file.h"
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

}  // namespace
}  // namespace vesk
