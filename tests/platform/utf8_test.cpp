#include "platform/utf8.h"

#include <gtest/gtest.h>

namespace vesk {
namespace {

TEST(Utf8, RoundTripsEveryWidth) {
  const std::u16string text = u"a\u00e9\u3042\U0001F600～";
  EXPECT_EQ(ToUtf8(text), "a\xc3\xa9\xe3\x81\x82\xf0\x9f\x98\x80\xef\xbd\x9e");
  EXPECT_EQ(FromUtf8(ToUtf8(text)), text);
}

TEST(Utf8, MalformedInputBecomesReplacement) {
  struct Case {
    std::string bytes;
    std::u16string text;
  };
  const Case cases[] = {
      {"a\x80z", u"a\uFFFDz"},          // stray continuation byte
      {"a\xe3\x81", u"a\uFFFD"},        // truncated at the end
      {"\xe3\x81z", u"\uFFFDz"},        // truncated before an ASCII byte
      {"\xc0\xaf", u"\uFFFD\uFFFD"},    // overlong form
      {"\xed\xa0\x80", u"\uFFFD"},      // encoded surrogate
      {"\xf4\x90\x80\x80", u"\uFFFD"},  // beyond U+10FFFF
  };
  for (const Case& c : cases)
    EXPECT_EQ(FromUtf8(c.bytes), c.text) << c.bytes;
  EXPECT_EQ(ToUtf8(u"x\xD800y"), "x\xef\xbf\xbdy");
}

}  // namespace
}  // namespace vesk
