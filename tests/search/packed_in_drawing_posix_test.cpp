// Packed references of a drawing file: the pictures it holds are found without any packing
// folder; the others are looked for in the packing folder as for an exchange file.

#include <gtest/gtest.h>

#include <string>

#include "search/image_resolution.h"
#include "support/host_env.h"

namespace vesk {
namespace {

TEST(ResolveImageRef, PicturesPackedInTheDrawingAreFound) {
  testing::TestPrefix prefix;
  // No host program: the packing folder is unusable, and a note stands for the auto-save folder.
  TPackingFolder pack = PackingFolder(u"", u"（不明）", false, u"");
  pack.inDrawing = {u"C__work_img_a_bmp.bmp.gz", u"plain_bmp.bmp"};
  const struct {
    const char16_t* text;
    const char16_t* mark;
    MissingReason reason;
  } cases[] = {
      {u"^@BM%temp%C__work_img_a_bmp.bmp,100,75,0,0,1,0", u"○", MissingReason::kPackedInDrawing},
      {u"^@BM%temp%c__WORK_img_a_bmp.BMP,100", u"○", MissingReason::kPackedInDrawing},
      {u"^@BM%temp%plain_bmp.bmp,10", u"○", MissingReason::kPackedInDrawing},
      {u"^@BM%temp%plain_bmp.bmp.gz,10", u"×", MissingReason::kHostUnknown},
      {u"^@BM%temp%other.bmp,10", u"×", MissingReason::kHostUnknown},
      // Only packed names are looked up in the drawing.
      {u"^@BMplain_bmp.bmp,10", u"×", MissingReason::kFolderNotFound},
  };
  for (const auto& c : cases) {
    const TImageResolution r =
        ResolveImageRef(TSearchStr{0, 0, 1, 2, c.text}, u"C:\\work\\plan.jww", pack);
    EXPECT_EQ(r.mark, c.mark) << std::string(c.text, c.text + 20);
    EXPECT_EQ(r.reason, c.reason);
    EXPECT_EQ(r.Found(), c.mark == std::u16string(u"○"));
    // Without a host program no packing folder is tested, wherever the program runs.
    if (c.reason == MissingReason::kHostUnknown) {
      EXPECT_EQ(r.hostPath, u"");
    }
  }
  EXPECT_EQ(ReasonName(MissingReason::kPackedInDrawing), "packed_in_drawing");
}

TEST(ResolveImageRef, HiddenLayerReferencesSayItInTheirLine) {
  TImageResolution r;
  r.name = u"a.bmp";
  r.mark = u"×";
  EXPECT_EQ(r.Line(), u"a.bmp　×");
  r.hiddenLayer = true;
  EXPECT_EQ(r.Line(), u"a.bmp　×（非表示レイヤ）");
}

}  // namespace
}  // namespace vesk
