#include "data/text_helpers.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>

#include "platform/utf8.h"

namespace vesk {
namespace {

bool IsDigit(char16_t c) {
  return c >= u'0' && c <= u'9';
}

int HexValue(char16_t c) {
  if (c >= u'0' && c <= u'9') return c - u'0';
  if (c >= u'a' && c <= u'f') return c - u'a' + 10;
  if (c >= u'A' && c <= u'F') return c - u'A' + 10;
  return -1;
}

// The value of a text already known to be a valid number (digits, an optional fraction and an
// optional exponent, no sign); 0 when it lies beyond the range of a double.
template <class Char>
double ValidRealText(bool negative, std::basic_string_view<Char> number) {
  char small[64];
  std::string large;
  char* ascii = small;
  if (number.size() + 1 > sizeof small) {
    large.resize(number.size() + 1);
    ascii = large.data();
  }
  std::size_t n = 0;
  if (negative) ascii[n++] = '-';
  for (Char c : number)
    ascii[n++] = static_cast<char>(c);
  double value = 0;
  const auto result = std::from_chars(ascii, ascii + n, value);
  if (result.ec != std::errc() || result.ptr != ascii + n) return 0;
  return value;
}

// How many of the eight bytes of `word`, read in little-endian order, are ASCII digits before the
// first other byte (0 to 8), and in `value` the number that those digits spell.
int LeadingDigits(std::uint64_t word, std::uint64_t& value) {
  constexpr std::uint64_t kOnes = 0x0101010101010101;
  // A byte is a digit when its high half is 3, and still 3 after adding 6 to it. A carry out of
  // a byte of 0xFA or more can spoil only the bytes after it, which do not count.
  constexpr std::uint64_t kHighHalves = 0xF0 * kOnes;
  const std::uint64_t other = ((word & kHighHalves) ^ 0x30 * kOnes) |
                              (((word + 0x06 * kOnes) & kHighHalves) ^ 0x30 * kOnes);
  // The top bit of each byte of `other` that is not zero.
  const std::uint64_t tops = (other | ((other & 0x7F * kOnes) + 0x7F * kOnes)) & 0x80 * kOnes;
  const int count = tops == 0 ? 8 : std::countr_zero(tops) / 8;
  // The digits' values, moved to the top of the word so that zeros lead them; none when count is
  // 0 (the shift by 64 is avoided).
  word = count == 0 ? 0 : (word - 0x30 * kOnes) << (64 - 8 * count);
  word = word * 10 + (word >> 8);  // pairs of digits in every other byte
  constexpr std::uint64_t kPairs = 0x000000FF000000FF;
  value = (((word & kPairs) * (100 + (1000000ULL << 32))) +
           (((word >> 16) & kPairs) * (1 + (10000ULL << 32)))) >>
          32;
  return count;
}

// Reads the digits from `p` on into `mantissa`, ten times over for each, and returns where they
// end; the mantissa wraps around beyond 19 digits, which the caller tells by their count. Bytes
// are taken eight at a time, the last few of a text of at least eight as its last eight. Always
// inlined: called twice for every number read, it is where reading spends most of its time.
template <class Char>
[[gnu::always_inline]] inline const Char* TakeDigits(const Char* p, const Char* begin,
                                                     const Char* end, std::uint64_t& mantissa) {
  if constexpr (sizeof(Char) == 1 && std::endian::native == std::endian::little) {
    static constexpr std::uint64_t kScales[] = {1,      10,      100,      1000,     10000,
                                                100000, 1000000, 10000000, 100000000};
    while (p < end) {
      std::uint64_t word;
      if (end - p >= 8) {
        std::memcpy(&word, p, sizeof word);
      } else if (end - begin >= 8) {
        // Shifted so that zeros, which are no digits, follow the bytes that are left.
        std::memcpy(&word, end - 8, sizeof word);
        word >>= 8 * (8 - (end - p));
      } else {
        break;
      }
      std::uint64_t value = 0;
      const int count = LeadingDigits(word, value);
      mantissa = mantissa * kScales[count] + value;
      p += count;
      if (count < 8) return p;
    }
  }
  for (; p < end; ++p) {
    const unsigned d = *p - u'0';
    if (d > 9) break;
    mantissa = mantissa * 10 + d;
  }
  return p;
}

std::u16string Widen(std::string_view ascii) {
  return std::u16string(ascii.begin(), ascii.end());
}

// Decimal digits and exponent of a finite non-zero magnitude, rounded to at most 15 significant
// digits and as short as still reads back when that fits: value = 0.d1d2... * 10^(exp10 + 1).
void DecimalDigits(double magnitude, std::string& digits, int& exp10) {
  char buffer[64];
  auto result =
      std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific);
  std::string_view text(buffer, result.ptr - buffer);
  std::size_t e = text.find('e');
  std::size_t mantissa_digits = text.substr(0, e).size() - (text.find('.') < e ? 1 : 0);
  if (mantissa_digits > 15) {
    result =
        std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific, 14);
    text = std::string_view(buffer, result.ptr - buffer);
    e = text.find('e');
  }
  digits.clear();
  for (char c : text.substr(0, e)) {
    if (c != '.') digits.push_back(c);
  }
  while (digits.size() > 1 && digits.back() == '0')
    digits.pop_back();
  const std::string_view exponent = text.substr(e + 1);
  const bool negative = exponent.front() == '-';
  std::from_chars(exponent.data() + 1, exponent.data() + exponent.size(), exp10);
  if (negative) exp10 = -exp10;
}

char32_t UpperCodePoint(char16_t c) {
  if (c < 0x80) return (c >= u'a' && c <= u'z') ? c - 0x20 : c;
  if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return c - 0x20;
  if (c == 0xFF) return 0x178;
  if (c >= 0x100 && c <= 0x137 && c != 0x131) return c & ~1u;
  if ((c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E)) return (c & 1) ? c : c - 1;
  if (c >= 0x14A && c <= 0x177) return c & ~1u;
  if (c >= 0x3B1 && c <= 0x3C9 && c != 0x3C2) return c - 0x20;
  if (c == 0x3C2) return 0x3A3;
  if (c >= 0x430 && c <= 0x44F) return c - 0x20;
  if (c >= 0x450 && c <= 0x45F) return c - 0x50;
  if (c >= 0xFF41 && c <= 0xFF5A) return c - 0x20;
  return c;
}

template <class Char>
int IntOf(std::basic_string_view<Char> text) {
  std::size_t i = 0;
  while (i < text.size() && text[i] == u' ')
    ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) negative = text[i++] == u'-';
  int base = 10;
  if (i < text.size() && (text[i] == u'$' || text[i] == u'x' || text[i] == u'X')) {
    base = 16, i += 1;
  } else if (i + 1 < text.size() && text[i] == u'0' &&
             (text[i + 1] == u'x' || text[i + 1] == u'X')) {
    base = 16, i += 2;
  }
  if (i >= text.size()) return 0;
  const std::int64_t limit = negative ? std::int64_t{INT_MAX} + 1 : INT_MAX;
  std::int64_t value = 0;
  for (; i < text.size(); ++i) {
    const int digit = base == 16 ? HexValue(text[i]) : (IsDigit(text[i]) ? text[i] - u'0' : -1);
    if (digit < 0) return 0;
    value = value * base + digit;
    if (value > limit) return 0;
  }
  return static_cast<int>(negative ? -value : value);
}

template <class Char>
double RealOf(std::basic_string_view<Char> text) {
  const Char* p = text.data();
  const Char* const end = p + text.size();
  while (p < end && *p == u' ')
    ++p;
  const bool negative = p < end && *p == u'-';
  p += negative || (p < end && *p == u'+');
  const Char* const number = p;

  // All digits as one integer and a power of ten.
  std::uint64_t mantissa = 0;
  p = TakeDigits(p, text.data(), end, mantissa);
  std::ptrdiff_t digits = p - number;
  std::ptrdiff_t exp10 = 0;
  if (p < end && *p == u'.') {
    const Char* const fraction = ++p;
    p = TakeDigits(p, text.data(), end, mantissa);
    exp10 = fraction - p;
    digits += p - fraction;
  }
  if (digits == 0) return 0;
  if (p < end && (*p == u'e' || *p == u'E')) {
    ++p;
    bool exponent_negative = false;
    if (p < end && (*p == u'+' || *p == u'-')) exponent_negative = *p++ == u'-';
    if (p == end || !IsDigit(*p)) return 0;
    int exponent = 0;
    for (; p < end && IsDigit(*p); ++p) {
      if (exponent < 100000) exponent = exponent * 10 + (*p - u'0');
    }
    exp10 += exponent_negative ? -exponent : exponent;
  }
  if (p != end) return 0;

  // Exact fast path: with at most 19 significant digits (zeros before the first other digit do
  // not count) the mantissa holds them all; when it and the power of ten are both exact doubles,
  // one correctly rounded multiplication or division gives the correctly rounded value.
  if (digits > 19) {
    for (const Char* q = number; q < end && (*q == u'0' || *q == u'.'); ++q)
      digits -= *q == u'0';
  }
  static constexpr double kPowers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                       1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                       1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
  if (digits <= 19 && mantissa <= (std::uint64_t{1} << 53) && exp10 >= -22 && exp10 <= 22) {
    double value = static_cast<double>(mantissa);
    value = exp10 < 0 ? value / kPowers[-exp10] : value * kPowers[exp10];
    // The sign set without a branch, which the signs of a file's numbers would mislead.
    return std::bit_cast<double>(std::bit_cast<std::uint64_t>(value) | std::uint64_t{negative}
                                                                           << 63);
  }

  // Other valid numbers, which also tells a value too large for a double.
  return ValidRealText<Char>(negative, std::basic_string_view<Char>(number, end - number));
}

}  // namespace

int ValInt(std::u16string_view text) {
  return IntOf(text);
}

int ValInt(std::string_view text) {
  return IntOf(text);
}

double ValReal(std::u16string_view text) {
  return RealOf(text);
}

double ValReal(std::string_view text) {
  return RealOf(text);
}

std::u16string IntText(int value) {
  char buffer[16];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return Widen(std::string_view(buffer, result.ptr - buffer));
}

std::u16string RealText(double value) {
  if (std::isnan(value)) return u"NAN";
  if (std::isinf(value)) return value < 0 ? u"-INF" : u"INF";
  if (value == 0) return u"0";
  std::string digits;
  int exp10 = 0;
  DecimalDigits(std::fabs(value), digits, exp10);
  std::string out = value < 0 ? "-" : "";
  const int count = static_cast<int>(digits.size());
  if (exp10 >= -5 && exp10 < 15) {
    if (exp10 >= 0) {
      for (int k = 0; k <= exp10; ++k)
        out.push_back(k < count ? digits[k] : '0');
      if (count > exp10 + 1) out.append(".").append(digits, exp10 + 1);
    } else {
      out.append("0.").append(-exp10 - 1, '0').append(digits);
    }
  } else {
    out.push_back(digits[0]);
    if (count > 1) out.append(".").append(digits, 1);
    out.append("E").append(std::to_string(exp10));
  }
  return Widen(out);
}

int RoundHalfAway(double x) {
  if (std::isnan(x)) return 0;
  const double shifted = x >= 0 ? x + 0.5 : x - 0.5;
  // Within the range of int the conversion drops the fraction, as std::trunc
  // would, without a library call: this runs for every pixel coordinate.
  if (shifted >= static_cast<double>(INT_MAX)) return INT_MAX;
  if (shifted <= static_cast<double>(INT_MIN)) return INT_MIN;
  return static_cast<int>(shifted);
}

double RoundToStep(double value, double step) {
  if (step == 0) return 0;
  const double n = std::trunc(std::fabs(value) / step + 0.5);
  return value < 0 ? -(step * n) : step * n;
}

int TextLen(std::u16string_view text) {
  return static_cast<int>(text.size());
}

std::u16string CharAt(std::u16string_view text, int pos) {
  if (pos < 0 || pos >= TextLen(text)) return {};
  return std::u16string(1, text[pos]);
}

std::u16string UpperText(std::u16string_view text) {
  std::u16string out(text);
  for (char16_t& c : out)
    c = static_cast<char16_t>(UpperCodePoint(c));
  return out;
}

int IndexOfText(std::u16string_view part, std::u16string_view text) {
  if (part.empty()) return -1;
  const std::size_t pos = text.find(part);
  return pos == std::u16string_view::npos ? -1 : static_cast<int>(pos);
}

std::u16string TextFrom(std::u16string_view text, int start) {
  if (start < 0) start = 0;
  if (start >= TextLen(text)) return {};
  return std::u16string(text.substr(start));
}

std::u16string TextPart(std::u16string_view text, int start, int count) {
  if (start < 0) start = 0;
  if (count <= 0 || start >= TextLen(text)) return {};
  return std::u16string(text.substr(start, count));
}

int SurrogateAt(std::u16string_view text, int pos) {
  if (pos < 0 || pos >= TextLen(text)) return -1;
  for (int i = 0; i <= pos;) {
    if (!IsSurrogatePair(text, static_cast<std::size_t>(i))) {
      ++i;
      continue;
    }
    if (pos == i) return 1;
    if (pos == i + 1) return 2;
    i += 2;
  }
  return 0;
}

int SurrogateKind(std::u16string_view text) {
  if (text.empty()) return 0;
  if (IsHighSurrogate(text[0])) return 1;
  if (IsLowSurrogate(text[0])) return 2;
  return 0;
}

int SplitCommaText(std::u16string_view text, std::vector<std::u16string>& items) {
  items.clear();
  text = text.substr(0, text.find(u'\0'));  // a NUL ends the text, as in a C string
  const auto is_space = [](char16_t c) { return c >= 0x01 && c <= 0x20; };
  std::size_t i = 0;
  while (i < text.size() && is_space(text[i]))
    ++i;
  while (i < text.size()) {
    std::u16string item;
    if (text[i] == u'"') {
      for (++i; i < text.size(); ++i) {
        if (text[i] == u'"') {
          if (i + 1 < text.size() && text[i + 1] == u'"') {
            item.push_back(u'"');
            ++i;
          } else {
            ++i;
            break;
          }
        } else {
          item.push_back(text[i]);
        }
      }
    } else {
      while (i < text.size() && text[i] > 0x20 && text[i] != u',')
        item.push_back(text[i++]);
    }
    items.push_back(std::move(item));
    while (i < text.size() && is_space(text[i]))
      ++i;
    if (i < text.size() && text[i] == u',') {
      if (i + 1 == text.size()) items.emplace_back();
      for (++i; i < text.size() && is_space(text[i]);)
        ++i;
    }
  }
  return static_cast<int>(items.size());
}

std::u16string AddPathDelimiter(std::u16string_view folder) {
  std::u16string out(folder);
  if (out.empty() || (out.back() != u'\\' && out.back() != u'/')) out.push_back(u'\\');
  return out;
}

}  // namespace vesk
