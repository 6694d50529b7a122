/*
 * Checks the helpers for reading and writing numbers, rounding, text positions, upper case,
 * surrogates, comma-separated lists and paths against tables of inputs and exact results.
 * RealBothWays reads a real number from 16-bit units and again from bytes, and compares the two
 * bit for bit before a test looks at the value. Malformed and too large numbers are expected as 0,
 * so a zero in a table is often a rejection and not a number read. The tests share no state; only
 * the one for FileFound writes to the disk, and it removes what it made.
 */
#include "data/text_helpers.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "platform/file_system.h"
#include "platform/utf8.h"

namespace vesk {
namespace {

using namespace std::string_literals;

// The text as bytes, one a unit: the form in which the reader hands over ASCII lines.
std::string Bytes(std::u16string_view text) {
  std::string bytes;
  // The cast keeps one byte of each unit, so U+00B3 becomes the single byte B3 and not the two
  // bytes of its UTF-8 form. The tests with non-ASCII units rely on this to get bytes with the top
  // bit set.
  for (char16_t c : text)
    bytes.push_back(static_cast<char>(c));
  return bytes;
}

// ValReal of the text, and of its bytes, bit for bit the same; the first of them.
double RealBothWays(std::u16string_view text) {
  const double units = ValReal(text);
  const double bytes = ValReal(Bytes(text));
  // Comparing the memory tells -0.0 from 0.0, which == would take as equal.
  EXPECT_EQ(std::memcmp(&units, &bytes, sizeof units), 0) << ToUtf8(text);
  return units;
}

// Blanks may lead, then one sign, then decimal digits or hexadecimal ones after $, 0x or X.
// Whatever else stands in the text, a blank at the end included, makes the whole result 0, as does
// a value outside the int range: $FFFFFFFF is 4294967295 and must not wrap to -1.
TEST(ValInt, Grammar) {
  const struct {
    std::u16string text;
    int value;
  } cases[] = {
      {u"12", 12},
      {u" 12", 12},
      {u"  -12", -12},
      {u"+7", 7},
      {u"$1F", 31},
      {u"0x1f", 31},
      {u"X1f", 31},
      {u"-$A", -10},
      {u"2147483647", INT_MAX},
      {u"-2147483648", INT_MIN},
      {u"12 ", 0},
      {u"1.5", 0},
      {u"", 0},
      {u"abc", 0},
      {u"2147483648", 0},
      {u"-2147483649", 0},
      {u"$FFFFFFFF", 0},
      {u"$", 0},
      {u"-", 0},
      {u"0x", 0},
      {u"\t1", 0},
      {u"１２", 0},
      {u"$G", 0},
      {u"1e3", 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ValInt(c.text), c.value) << ToUtf8(c.text);
    // As UTF-8 the full-width digits turn into sequences of bytes with the top bit set, which the
    // byte form has to reject as well.
    EXPECT_EQ(ValInt(ToUtf8(c.text)), c.value) << ToUtf8(c.text);
  }
}

// Digits may be missing on one side of the point but not on both, and an exponent needs at least
// one digit. Hexadecimal is no real number: 0x10 is 0 here, while ValInt accepts that prefix.
// Overflow as in 1e400 counts as malformed and does not become infinity.
TEST(ValReal, Grammar) {
  const struct {
    std::u16string text;
    double value;
  } cases[] = {
      {u"1.5", 1.5},
      {u"-2e3", -2000},
      {u" .5", 0.5},
      {u"5.", 5},
      {u"+3", 3},
      {u"1E-2", 0.01},
      {u"-16153.5156341698", -16153.5156341698},
      {u"1,5", 0},
      {u"1.5 ", 0},
      {u"", 0},
      {u".", 0},
      {u"-", 0},
      {u"1e", 0},
      {u"1e+", 0},
      {u"$10", 0},
      {u"0x10", 0},
      {u"inf", 0},
      {u"nan", 0},
      {u"1e400", 0},
      {u"-1e400", 0},
      {u"1.2.3", 0},
      {u"+-5", 0},
      {u"-+5", 0},
      {u"--5", 0},
      {u"++5", 0},
      {u"+ 5", 0},
      {u"1e5e5", 0},
      {u"1-2", 0},
      {u"-", 0},
  };
  for (const auto& c : cases)
    EXPECT_EQ(RealBothWays(c.text), c.value) << ToUtf8(c.text);
}

// A character that is no digit, at each place among the first nine, makes the number malformed;
// among them bytes just beyond the digits and bytes with the top bit set.
TEST(ValReal, NonDigitAtEachPlace) {
  for (char16_t bad : {u'/', u':', u'a', u'\u00B3', u'\u00FA', u'\u00FF'}) {
    // Place 0 keeps its digit, so the text begins like a valid number and the fault has to be
    // found further on. A point must not be added to the bad characters, since 1234.6789 is valid.
    for (int at = 1; at < 9; ++at) {
      std::u16string text = u"123456789";
      text[at] = bad;
      EXPECT_EQ(RealBothWays(text), 0) << ToUtf8(text);
      // The same digits now stand after the point, so the reading of the fraction is covered too.
      // EXPECT_EQ takes -0.0 as 0, so the sign of the rejected result does not matter here.
      EXPECT_EQ(RealBothWays(u"-0." + text), 0) << ToUtf8(text);
    }
  }
}

// Every valid number reads exactly as the C library reads it (correctly rounded).
TEST(ValReal, MatchesStrtodExactly) {
  // Values where a shortcut in the arithmetic would show: 9007199254740993 is 2^53 + 1, halfway
  // between two doubles, and goes to the even one, 9007199254740992. 1e22 is the largest power of
  // ten that a double holds exactly; 1e23 has to be rounded.
  std::vector<std::string> texts = {
      "9007199254740992",
      "9007199254740993",
      "9007199254740991.5",
      "12345678901234567890",
      "0.1234567890123456789012",
      "123456789012345678901234567890",
      "1e22",
      "1e23",
      "4.9e-324",
      "2.2250738585072014e-308",
      "1.7976931348623157e308",
      "0.000000000000000000000000001",
      "-0",
      "-0.0e5",
      "00000000000000000000001.5",
      "1e-22",
      "123.456e-20",
      "5e-30",
  };
  // Runs of 0 to 21 digits before and after the point, across every length that the digits are
  // taken in at once.
  for (int whole = 0; whole <= 21; ++whole) {
    // Each digit depends on its place and on the other run's length, so that a digit lost or
    // swapped changes the value. For whole = 3 and fraction = 2 the text is 318.36. Digits before
    // the point run from 1 to 9, so none of these texts has a leading zero there.
    for (int fraction = 0; fraction <= 21; ++fraction) {
      std::string text;
      for (int k = 0; k < whole; ++k)
        text.push_back(static_cast<char>('1' + (k * 7 + fraction) % 9));
      text.push_back('.');
      for (int k = 0; k < fraction; ++k)
        text.push_back(static_cast<char>('0' + (k * 3 + whole) % 10));
      // With both runs empty the text would be a lone point, which is no number.
      if (whole + fraction > 0) texts.push_back(text);
    }
  }
  std::mt19937_64 random(12345);
  for (int k = 0; k < 20000; ++k) {
    // The shift leaves 53 bits, which a double holds exactly, and the power of two runs from -60
    // to 59, so the scaling does not round. With the fixed seed, each run of the same build reads
    // the same numbers.
    const double v =
        std::ldexp(static_cast<double>(random() >> 11), static_cast<int>(random() % 120) - 60);
    char buffer[64];
    // 17 digits identify a double, while 15 usually name a decimal close to it. The remainders by
    // 2 and by 3 are independent, so both signs occur with both formats.
    std::snprintf(buffer, sizeof buffer, k % 2 ? "%.15g" : "%.17g", k % 3 ? v : -v);
    texts.emplace_back(buffer);
  }
  for (const std::string& text : texts) {
    // strtod takes its decimal point from the current C locale, so these texts need one that uses
    // a point.
    const double expected = std::strtod(text.c_str(), nullptr);
    const double actual = RealBothWays(std::u16string(text.begin(), text.end()));
    EXPECT_EQ(std::memcmp(&actual, &expected, sizeof actual), 0) << text << " " << actual;
  }
}

// Bit patterns at the edges of the double range and of the digit-run reading: subnormals and the
// halfway point below the smallest one, the largest value and just beyond it, 17 and 20
// significant digits, signed zero, and the short forms.
TEST(ValReal, EdgeCasesBitExact) {
  // Hexadecimal literals state the expected bits without any decimal conversion by the compiler.
  // The 0.0 results have two causes: 1e-400 and 2.4703282292062327e-324 round down to zero, while
  // 1e309 and 1.7976931348623159e308 are too large and are rejected.
  const struct {
    std::u16string text;
    double value;
  } cases[] = {
      {u"4.9e-324", 0x0.0000000000001p-1022},
      {u"2.4703282292062327e-324", 0.0},
      {u"2.4703282292062328e-324", 0x0.0000000000001p-1022},
      {u"2.2250738585072011e-308", 0x0.fffffffffffffp-1022},
      {u"1e-400", 0.0},
      {u"1.7976931348623158e308", 0x1.fffffffffffffp+1023},
      {u"1.7976931348623159e308", 0.0},
      {u"1e309", 0.0},
      {u"1e-99999999", 0.0},
      {u"0.30000000000000004", 0x1.3333333333334p-2},
      {u"-16153.515634169812", -0x1.f8cc2004cec05p+13},
      {u"9007199254740993", 0x1p+53},
      {u"12345678901234567890", 0x1.56a95319d63e1p+63},
      {u"-0", -0.0},
      {u"1.", 1.0},
      {u".5", 0.5},
      {u"+5", 5.0},
      {u"0x10", 0.0},
  };
  for (const auto& c : cases) {
    const double actual = RealBothWays(c.text);
    // Here the sign of zero counts: "-0" must keep its sign bit, and a rejected text must yield
    // positive zero.
    EXPECT_EQ(std::memcmp(&actual, &c.value, sizeof actual), 0) << ToUtf8(c.text) << " " << actual;
  }
}

TEST(IntText, Decimal) {
  EXPECT_EQ(IntText(0), u"0");
  EXPECT_EQ(IntText(-45), u"-45");
  // The magnitude 2147483648 does not fit an int, so negating the value as an int before taking
  // its digits would overflow.
  EXPECT_EQ(IntText(INT_MIN), u"-2147483648");
}

TEST(RealText, ShortestUpTo15DigitsFixedOrScientific) {
  const struct {
    double value;
    std::u16string text;
  } cases[] = {
      {0, u"0"},
      {100, u"100"},
      {-2.5, u"-2.5"},
      {0.1, u"0.1"},
      {0.1 + 0.2, u"0.3"},  // 0.30000000000000004 needs 17 digits: 15 are written
      {1.0 / 3, u"0.333333333333333"},
      {0.00001, u"0.00001"},
      {0.000015, u"0.000015"},
      {0.0000099, u"9.9E-6"},
      {123456789012345.0, u"123456789012345"},
      {1234567890123456.0, u"1.23456789012346E15"},
      {1e20, u"1E20"},
      {-1.5e-6, u"-1.5E-6"},
      {999999999999999.9, u"1E15"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(RealText(c.value), c.text) << c.value;
}

TEST(RealText, ReadsBackWhereFifteenDigitsSuffice) {
  // Each of these has at most 15 significant digits, so the text loses nothing. The sum 0.1 + 0.2
  // would not read back, as it is written 0.3.
  for (double v : {1.5, -16153.5156341698, 5873.51957036475, 1e-300, 6.02e23, 0.000123}) {
    EXPECT_EQ(ValReal(RealText(v)), v) << v;
  }
}

TEST(RoundHalfAway, HalvesAndSaturation) {
  EXPECT_EQ(RoundHalfAway(2.5), 3);
  EXPECT_EQ(RoundHalfAway(-2.5), -3);
  EXPECT_EQ(RoundHalfAway(2.4999), 2);
  EXPECT_EQ(RoundHalfAway(-0.4), 0);
  // Converting a double beyond the int range is undefined in C++, so the limits and NaN have to be
  // dealt with before the conversion.
  EXPECT_EQ(RoundHalfAway(1e12), INT_MAX);
  EXPECT_EQ(RoundHalfAway(-1e12), INT_MIN);
  EXPECT_EQ(RoundHalfAway(std::nan("")), 0);
}

TEST(RoundToStep, NearestMultiple) {
  EXPECT_EQ(RoundToStep(7.4, 5), 5);
  // -7.5 / 5 = -1.5 steps, and the half goes away from zero to -2 steps, which is -10. A step of 0
  // yields 0 instead of a division by zero.
  EXPECT_EQ(RoundToStep(-7.5, 5), -10);
  EXPECT_EQ(RoundToStep(7.5, 5), 10);
  EXPECT_EQ(RoundToStep(3, 0), 0);
}

TEST(TextPositions, ZeroBasedAndClamped) {
  EXPECT_EQ(TextLen(u""), 0);
  // Positions count 16-bit units, not characters: the letter is one unit and the emoji two.
  EXPECT_EQ(TextLen(u"a\U0001F600"), 3);
  EXPECT_EQ(CharAt(u"abc", 1), u"b");
  EXPECT_EQ(CharAt(u"abc", 3), u"");
  EXPECT_EQ(CharAt(u"abc", -1), u"");
  EXPECT_EQ(IndexOfText(u"ab", u"xaby"), 1);
  // An empty search text is not found, unlike with std::u16string::find, which would return 0.
  EXPECT_EQ(IndexOfText(u"", u"xaby"), -1);
  EXPECT_EQ(IndexOfText(u"AB", u"xaby"), -1);
  EXPECT_EQ(TextFrom(u"abc", 3), u"");
  EXPECT_EQ(TextFrom(u"abc", 1), u"bc");
  EXPECT_EQ(TextPart(u"abc", 1, 5), u"bc");
  // A start beyond the end yields an empty text, where std::u16string::substr would throw.
  EXPECT_EQ(TextPart(u"abc", 4, 1), u"");
  EXPECT_EQ(TextPart(u"abc", 0, 0), u"");
  EXPECT_EQ(TextPart(u"abc", 1, -2), u"");
}

TEST(UpperText, AsciiAndOtherLetters) {
  EXPECT_EQ(UpperText(u"abc.jpg"), u"ABC.JPG");
  EXPECT_EQ(UpperText(u"ａｂｃ"), u"ＡＢＣ");
  // The usual upper case of ß is the two letters SS; here it stays as it is, so the length does
  // not change.
  EXPECT_EQ(UpperText(u"éß"), u"Éß");
  EXPECT_EQ(UpperText(u"αω жё"), u"ΑΩ ЖЁ");
  EXPECT_EQ(UpperText(u"画像～"), u"画像～");
}

TEST(IsHalfWidth, PrintableAsciiAndHalfWidthKana) {
  // Both ranges are tested at their ends: the blank and ~ for ASCII, U+FF61 and U+FF9F for the
  // kana.
  for (std::u16string c : {u"A", u" ", u"~", u"ｱ", u"ﾟ", u"｡"})
    EXPECT_TRUE(IsHalfWidth(c)) << ToUtf8(c);
  // Not one half-width character: a text of two characters, and a pair (one character, not
  // half-width) even when a half-width character follows it.
  for (std::u16string c : {u"\t", u"あ", u"Ａ", u"\u007F", u"\u0000", u"", u"ab", u"a\U0001F600",
                           u"\U0001F600", u"ｱｲ"}) {
    EXPECT_FALSE(IsHalfWidth(c)) << ToUtf8(c);
  }
}

TEST(Surrogates, PairsAreRecognisedFromTheStart) {
  const std::u16string text = u"a\U0001F600\xDC00\xD800";  // a, pair, lone low, lone high
  // The result is 1 or 2 for the first or second half of a pair, 0 for any other unit, a lone half
  // included, and -1 outside the text.
  EXPECT_EQ(SurrogateAt(text, 0), 0);
  EXPECT_EQ(SurrogateAt(text, 1), 1);
  EXPECT_EQ(SurrogateAt(text, 2), 2);
  EXPECT_EQ(SurrogateAt(text, 3), 0);
  EXPECT_EQ(SurrogateAt(text, 4), 0);
  EXPECT_EQ(SurrogateAt(text, 5), -1);
  EXPECT_EQ(SurrogateAt(text, -1), -1);
  // A high half followed by a high half: only the second pairs with the low half after it.
  const std::u16string doubled = u"\xD800\xD801\xDC00";
  EXPECT_EQ(SurrogateAt(doubled, 0), 0);
  EXPECT_EQ(SurrogateAt(doubled, 1), 1);
  EXPECT_EQ(SurrogateAt(doubled, 2), 2);
  // SurrogateKind looks at the first unit alone, so a high half counts as 1 even without a
  // partner, where SurrogateAt would say 0.
  EXPECT_EQ(SurrogateKind(u"\xD83D"), 1);
  EXPECT_EQ(SurrogateKind(u"\xDE00x"), 2);
  EXPECT_EQ(SurrogateKind(u"x"), 0);
  EXPECT_EQ(SurrogateKind(u""), 0);
}

TEST(SplitCommaText, CommaTextRule) {
  // Outside quotes a blank separates items just as a comma does; inside them a doubled quote
  // stands for one. A comma at the end adds an empty item, but an empty text has no items at all.
  // The s suffix is needed for the text with a NUL, as a plain literal would already be cut there
  // when the string is built.
  const struct {
    std::u16string text;
    std::vector<std::u16string> items;
  } cases[] = {
      {u"a, b ,\"c d\",,e", {u"a", u"b", u"c d", u"", u"e"}},
      {u"C:\\My Folder\\x", {u"C:\\My", u"Folder\\x"}},
      {u"  x", {u"x"}},
      {u"a,", {u"a", u""}},
      {u"\"say \"\"hi\"\"\",z", {u"say \"hi\"", u"z"}},
      {u"\"unclosed, rest", {u"unclosed, rest"}},
      {u"", {}},
      {u"a\0b"s, {u"a"}},  // a NUL ends the text
  };
  for (const auto& c : cases) {
    // The old entry shows that the list is replaced and not appended to, even where the text has
    // no items.
    std::vector<std::u16string> items{u"old"};
    EXPECT_EQ(SplitCommaText(c.text, items), static_cast<int>(c.items.size())) << ToUtf8(c.text);
    EXPECT_EQ(items, c.items) << ToUtf8(c.text);
  }
}

TEST(AddPathDelimiter, AppendsBackslashUnlessPresent) {
  EXPECT_EQ(AddPathDelimiter(u"C:\\tmp"), u"C:\\tmp\\");
  EXPECT_EQ(AddPathDelimiter(u"C:\\tmp\\"), u"C:\\tmp\\");
  // A slash at the end counts as a delimiter too.
  EXPECT_EQ(AddPathDelimiter(u"C:/tmp/"), u"C:/tmp/");
  EXPECT_EQ(AddPathDelimiter(u""), u"\\");
}

TEST(FileFound, FilesOnlyNotFolders) {
  const std::filesystem::path dir = std::filesystem::temp_directory_path() / "vesk_filefound";
  std::filesystem::create_directories(dir);
  const std::filesystem::path file = dir / "画像.bmp";
  // The temporary stream is closed at the end of this statement, so the file is complete before it
  // is looked for.
  std::ofstream(file) << "x";
  EXPECT_TRUE(FileFound(FromUtf8(file.string())));
  EXPECT_FALSE(FileFound(FromUtf8(dir.string())));
  EXPECT_FALSE(FileFound(FromUtf8((dir / "missing.bmp").string())));
  EXPECT_FALSE(FileFound(u""));
  // The checks above are EXPECT and not ASSERT, so a failed one still lets the folder be removed.
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace vesk
