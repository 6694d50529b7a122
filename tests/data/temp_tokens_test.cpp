#include "data/temp_tokens.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/utf8.h"

namespace vesk {
namespace {

std::vector<std::u16string> TokensOf(const TempTokens& t) {
  std::vector<std::u16string> out;
  for (int i = 0; i < t.count(); ++i)
    out.emplace_back(t[i]);
  return out;
}

// The tokens of the decoded line; for an ASCII line also split as bytes, which must give the
// same tokens.
std::vector<std::u16string> Tokens(std::u16string_view line) {
  TempTokens t;
  t.Split(line);
  const std::vector<std::u16string> units = TokensOf(t);
  if (std::all_of(line.begin(), line.end(), [](char16_t c) { return c < 0x80; })) {
    const std::string bytes(line.begin(), line.end());
    t.Split(bytes);
    EXPECT_EQ(TokensOf(t), units) << bytes;
  }
  return units;
}

TEST(TempTokens, SplittingRules) {
  const struct {
    std::u16string line;
    std::vector<std::u16string> tokens;
  } cases[] = {
      {u" -5000 0 5000 0", {u"-5000", u"0", u"5000", u"0"}},
      {u"ci 10 20 5 ", {u"ci", u"10", u"20", u"5", u""}},
      {u"hcc      1      1      2", {u"hcc", u"1", u"1", u"2"}},
      {u"cn\"$<ＭＳ ゴシック>", {u"cn$<ＭＳ ゴシック>"}},
      {u"ch 0 0 1 0 \"a b c", {u"ch", u"0", u"0", u"1", u"0", u"a b c"}},
      {u"ch 0 0 1 0 a b c", {u"ch", u"0", u"0", u"1", u"0", u"a", u"b", u"c"}},
      {u"file=C:\\a b\\c.jww", {u"file=C:\\a b\\c.jww"}},
      {u"x=\"y z\"", {u"x=\"y z\""}},
      {u"ci\t1 2\t\t3", {u"ci", u"1", u"2", u"3"}},
      {u"ch 0 0 1 0 \"a\tb \"c", {u"ch", u"0", u"0", u"1", u"0", u"a\tb \"c"}},
      {u"ch 1 \U0001F600x ｱ", {u"ch", u"1", u"\U0001F600x", u"ｱ"}},
      {u"lgn一般\u3000図 2", {u"lgn一般\u3000図", u"2"}},
      // Long tokens, which are scanned four units at a time: characters below the double quote
      // that do not end a token, units above 0x8000, and a token end in every position of four.
      {u"abcdefg!hij\x01klmn opq", {u"abcdefg!hij\x01klmn", u"opq"}},
      {u"\u8000\uFFFF\u3000abc\tdefgh", {u"\u8000\uFFFF\u3000abc", u"defgh"}},
      {u"abcd=e f", {u"abcd=e f"}},
      {u"abcde\"f g", {u"abcdef g"}},
      {u"abcdef g", {u"abcdef", u"g"}},
      {u"abcdefg\th", {u"abcdefg", u"h"}},
      {u"", {u""}},
      {u"   ", {u""}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(Tokens(c.line), c.tokens) << ToUtf8(c.line);
}

// Lines are looked at in pieces of 16 and 64 units: a token, a blank or a quote at every place
// around the edges of those pieces.
TEST(TempTokens, TokensAcrossPieceEdges) {
  for (std::size_t length = 1; length <= 80; ++length) {
    const std::u16string first(length, u'x');
    EXPECT_EQ(Tokens(first + u" y  \"q r"), (std::vector<std::u16string>{first, u"y", u"q r"}));
    EXPECT_EQ(Tokens(u" " + first + u"\"q"), (std::vector<std::u16string>{first + u"q"}));
    EXPECT_EQ(Tokens(std::u16string(length, u' ') + u"z="), (std::vector<std::u16string>{u"z="}));
    EXPECT_EQ(Tokens(first + u"\t"), (std::vector<std::u16string>{first, u""}));
  }
}

TEST(TempTokens, AtMost400TokensRestIgnored) {
  std::u16string line = u"hrgb";
  for (int k = 1; k <= 450; ++k)
    line.append(u" ").push_back(static_cast<char16_t>(u'a' + k % 26));
  TempTokens t;
  t.Split(line);
  EXPECT_EQ(t.count(), 400);
  EXPECT_EQ(t[399], std::u16string(1, u'a' + 399 % 26));
  EXPECT_EQ(t[400], u"");
}

// Tokens of an ASCII line, taken as text in any order and as numbers, are those of the same line
// decoded; a view of one token stays valid while others are taken.
TEST(TempTokens, AsciiTokensAsTextAndNumbers) {
  const std::string line = "ch -1.5 2e3 $1F 0x10 \"a b\"c";
  TempTokens bytes;
  bytes.Split(line);
  TempTokens units;
  const std::u16string wide(line.begin(), line.end());
  units.Split(wide);
  const std::u16string_view joined = bytes[5];
  const std::u16string_view hex = bytes[4];
  const std::u16string_view first = bytes[0];
  EXPECT_EQ(bytes[2], u"2e3");
  EXPECT_EQ(joined, u"a b\"c");
  EXPECT_EQ(hex, u"0x10");
  EXPECT_EQ(first, u"ch");
  EXPECT_EQ(bytes[5], units[5]);
  EXPECT_EQ(bytes.count(), 6);
  for (int i = -1; i <= 6; ++i) {
    EXPECT_EQ(bytes.Real(i), units.Real(i)) << i;
    EXPECT_EQ(bytes.Int(i), units.Int(i)) << i;
  }
  EXPECT_EQ(bytes.Real(1), -1.5);
  EXPECT_EQ(bytes.Int(3), 31);
  EXPECT_EQ(bytes.Lead(), u'c');
  bytes.Split(std::string_view("   "));
  EXPECT_EQ(bytes.Lead(), u'\0');
}

}  // namespace
}  // namespace vesk
