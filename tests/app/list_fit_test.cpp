#include "app/list_fit.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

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
      // A line without a mark: its middle gives way.
      {u"画像参照文字数：12345", 9, u"画像参照…2345"},
      // A candidate line, indented by U+3000: the middle of its path.
      {u"　→ 候補: C:\\w\\old\\img\\a.jpg", 17, u"　→ 候補: C…mg\\a.jpg"},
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

// The header keeps its count in view: a note after it gives way first, from its end, then the
// caption before the count.
TEST(FitListHeader, TheNoteGivesWayFirstAndTheCountNever) {
  const std::u16string header = u"画像参照文字数：12345　ブロック内の画像参照は検索されません";
  const struct {
    std::u16string header;
    int chars;
    std::u16string shown;
  } cases[] = {
      {header, static_cast<int>(header.size()), header},
      {header, 20, u"画像参照文字数：12345　ブロック内…"},
      {header, 15, u"画像参照文字数：12345　…"},
      {header, 14, u"画像参照文字数…12345"},
      {header, 9, u"画像参…12345"},
      // Too narrow even for the count: the count all the same.
      {header, 2, u"…12345"},
      {u"画像参照文字数：7", 6, u"画像参照…7"},
  };
  for (const auto& c : cases) {
    const TShownLine shown = FitListHeader(c.header, u"なぜ", c.chars * 7, Measure);
    EXPECT_EQ(ToUtf8(shown.text), ToUtf8(c.shown)) << ToUtf8(c.header) << " in " << c.chars;
    EXPECT_EQ(shown.tip, c.shown == c.header ? u"なぜ" : c.header + u"\nなぜ");
  }

  // In the whole list only the first line is the header; a line without a tip has none.
  const std::u16string line = u"sub\\pic_rel.bmp　×";
  const std::vector<TShownLine> shown =
      FitListLines({header, line, line}, {u"", u"X"}, 14 * 7, Measure);
  ASSERT_EQ(shown.size(), 3u);
  EXPECT_EQ(ToUtf8(shown[0].text), ToUtf8(u"画像参照文字数…12345"));
  EXPECT_EQ(ToUtf8(shown[1].text), ToUtf8(u"sub\\p…el.bmp　×"));
  EXPECT_EQ(shown[1].tip, line + u"\nX");
  EXPECT_EQ(shown[2].tip, line);
}

// The block note breaks between characters into as many lines as its strip needs.
TEST(WrapToWidth, BreaksBetweenCharactersIntoTheLinesNeeded) {
  const std::u16string note = u"ブロック内の画像参照は検索されません";
  const struct {
    std::u16string text;
    int chars;  // the width in characters
    std::vector<std::u16string> lines;
  } cases[] = {
      {note, 18, {note}},
      {note, 100, {note}},
      {note, 10, {u"ブロック内の画像参照", u"は検索されません"}},
      {note, 6, {u"ブロック内の", u"画像参照は検", u"索されません"}},
      // Narrower than one character: one character a line all the same.
      {u"ab", 0, {u"a", u"b"}},
      // A surrogate pair stays whole, even on a line too narrow for it.
      {u"a𠮟b", 2, {u"a", u"𠮟", u"b"}},
      {u"", 5, {u""}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(WrapToWidth(c.text, c.chars * 7, Measure), c.lines) << c.chars;
}

}  // namespace
}  // namespace vesk
