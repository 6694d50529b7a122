// The bundled example (examples/JWC_TEMP.TXT) must read as it is meant to: every entity kind, the
// polyline, the dimension, the indicated points and the five kinds of image reference.

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "data/jgdata.h"
#include "platform/utf8.h"

namespace vesk {
namespace {

TEST(Example, ReadsEveryPartItIsMeantToShow) {
  TJGdata jg;
  // Stops the test on failure, because later checks index into lists that would be empty.
  ASSERT_TRUE(jg.OpenTempFile(FromUtf8(std::string(VESK_EXAMPLES_DIR) + "/JWC_TEMP.TXT")));
  EXPECT_FALSE(jg.MojiCode);
  EXPECT_EQ(jg.ZumenFile, u"C:\\jww\\sample\\example.jww");
  EXPECT_EQ(jg.LGrpScale[0], 100);
  EXPECT_EQ(jg.LGrpScale[1], 50);
  EXPECT_EQ(jg.LGrpScale[2], 1);
  EXPECT_EQ(jg.IPointN, 3);
  EXPECT_EQ(jg.CurFont, u"<ＭＳ ゴシック>");
  EXPECT_EQ(jg.LGrpName[2], u"Ｆグループ");
  // The list's name is printed on failure, so an entity kind that the example lacks can be told at
  // once.
  ForEachList(
      jg, [](int, std::string_view name, const auto&, int count) { EXPECT_GT(count, 0) << name; });
  int polyline_segments = 0;
  // CrvNo is 0 for a loose segment and otherwise the polyline's number, so this counts the
  // segments of the first polyline. The comparison adds 1 or 0.
  for (int k = 0; k < jg.EntLineN; ++k)
    polyline_segments += jg.EntLine[k].CrvNo == 1;
  EXPECT_EQ(polyline_segments, 4);
  // A dimension keeps its text inside its own record, not in EntText.
  EXPECT_EQ(jg.EntDim[0].txt.st, u"20,000");

  std::vector<std::u16string> references;
  for (int k = 0; k < jg.EntTextN; ++k) {
    // An image reference is an ordinary text with this prefix. Collecting them in reading order
    // lets one comparison check content, number and order.
    if (jg.EntText[k].st.starts_with(u"^@BM")) references.push_back(jg.EntText[k].st);
  }
  EXPECT_EQ(references, (std::vector<std::u16string>{
                            u"^@BMC:\\jww\\sample\\images\\photo.jpg,40,30",
                            u"^@BMimages\\plan.bmp,30",
                            u"^@BM\\\\server\\share\\photos\\site.jpg,60,45",
                            u"^@BM%temp%C__jww_sample_images_logo_bmp.bmp,50,50,0,0,1,0",
                            u"^@BMimages\\nosize.bmp",
                        }));
}

}  // namespace
}  // namespace vesk
