#include "app/list_fit.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/utf8.h"

namespace vesk {
namespace {

// Every UTF-16 unit 7 pixels wide, as a fixed-pitch font would draw it.
int Measure(std::u16string_view text) {
  return static_cast<int>(text.size()) * 7;
}

// A line that does not fit keeps its mark and what follows it whole, and as much of both ends of
// the name as the width allows; its tooltip begins with the whole line.
TEST(FitListLine, ShortensTheNameInItsMiddleAndNeverTheMark) {
  const std::u16string abs = u"C:\\work\\img\\imgtest～分離画像\\C__work_img_pic_abs_bmp.bmp　○";
  const struct {
    std::u16string line;
    int chars;  // the width in characters
    std::u16string shown;
  } cases[] = {
      {abs, 100, abs},                           // fits: unchanged
      {abs, static_cast<int>(abs.size()), abs},  // exactly as wide
      {abs, 20, u"C:\\work\\…s_bmp.bmp　○"},
      {u"sub\\pic_rel.bmp　×（非表示レイヤ）", 16, u"su…bmp　×（非表示レイヤ）"},
      {u"\\\\server\\share\\photos\\site.jpg　○※", 12, u"\\\\se….jpg　○※"},
      // Too narrow for any of the name: the mark all the same.
      {abs, 1, u"…　○"},
      // A surrogate pair at a cut is left out whole, never halved.
      {u"ab\U00020B9Fcd\U00020B9Fef　○", 9, u"ab…\U00020B9Fef　○"},
      // The header has no mark: its middle gives way.
      {u"画像参照文字数：12345", 9, u"画像参照…2345"},
  };
  for (const auto& c : cases) {
    const TShownLine shown = FitListLine(c.line, u"確認したパス：X", c.chars * 7, Measure);
    EXPECT_EQ(ToUtf8(shown.text), ToUtf8(c.shown)) << ToUtf8(c.line) << " in " << c.chars;
    if (c.shown == c.line) {
      EXPECT_EQ(shown.tip, u"確認したパス：X");
    } else {
      EXPECT_EQ(shown.tip, c.line + u"\n確認したパス：X");
    }
  }
  // Without a tip of its own a shortened line's tooltip is the whole line.
  EXPECT_EQ(FitListLine(abs, u"", 140, Measure).tip, abs);
}

}  // namespace
}  // namespace vesk
