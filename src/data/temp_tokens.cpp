#include "data/temp_tokens.h"

#include <algorithm>
#include <bit>
#include <cstdint>

#if defined(__SSE2__) || defined(_M_X64)
#include <emmintrin.h>
#define VESK_TOKENS_SSE2 1
#endif

namespace vesk {
namespace {

template <class Char>
bool IsBlank(Char c) {
  return c == ' ' || c == '\t';
}

template <class Char>
bool IsStop(Char c) {
  return c == '"' || c == '=';
}

// Bits for the 16 units from `p` on (bit k for p[k]): in `blank` the blanks and tabs, which
// separate tokens; in `stop` the double quotes and "=", which end the splitting.
template <class Char>
void Classify16(const Char* p, unsigned& blank, unsigned& stop) {
#ifdef VESK_TOKENS_SSE2
  const auto equal = [](__m128i v, Char c) {
    if constexpr (sizeof(Char) == 1) {
      return _mm_cmpeq_epi8(v, _mm_set1_epi8(static_cast<char>(c)));
    } else {
      return _mm_cmpeq_epi16(v, _mm_set1_epi16(static_cast<short>(c)));
    }
  };
  const auto bits = [&equal](__m128i v, Char a, Char b) {
    return _mm_or_si128(equal(v, a), equal(v, b));
  };
  if constexpr (sizeof(Char) == 1) {
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    blank = static_cast<unsigned>(_mm_movemask_epi8(bits(v, ' ', '\t')));
    stop = static_cast<unsigned>(_mm_movemask_epi8(bits(v, '"', '=')));
  } else {
    const __m128i low = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    const __m128i high = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 8));
    blank = static_cast<unsigned>(
        _mm_movemask_epi8(_mm_packs_epi16(bits(low, ' ', '\t'), bits(high, ' ', '\t'))));
    stop = static_cast<unsigned>(
        _mm_movemask_epi8(_mm_packs_epi16(bits(low, '"', '='), bits(high, '"', '='))));
  }
#else
  blank = stop = 0;
  for (int k = 0; k < 16; ++k) {
    blank |= unsigned{IsBlank(p[k])} << k;
    stop |= unsigned{IsStop(p[k])} << k;
  }
#endif
}

// Bits for the units of `line` from `base` on, at most 64 (bit k for line[base + k]): blanks and
// tabs in `blank`, double quotes and "=" in `stop`. Returns how many units the bits cover.
template <class Char>
std::size_t Classify64(std::basic_string_view<Char> line, std::size_t base, std::uint64_t& blank,
                       std::uint64_t& stop) {
  const std::size_t n = line.size();
  const std::size_t units = std::min<std::size_t>(64, n - base);
  blank = stop = 0;
  std::size_t k = 0;
  for (; k + 16 <= units; k += 16) {
    unsigned b, s;
    Classify16(line.data() + base + k, b, s);
    blank |= std::uint64_t{b} << k;
    stop |= std::uint64_t{s} << k;
  }
  if (k == units) return units;
  if (n >= 16) {
    // The last units of the line, as its last 16 shifted past those already seen.
    unsigned b, s;
    const std::size_t seen = base + k - (n - 16);
    Classify16(line.data() + n - 16, b, s);
    blank |= std::uint64_t{b >> seen} << k;
    stop |= std::uint64_t{s >> seen} << k;
    return units;
  }
  for (; k < units; ++k) {
    blank |= std::uint64_t{IsBlank(line[base + k])} << k;
    stop |= std::uint64_t{IsStop(line[base + k])} << k;
  }
  return units;
}

// Splits `line` into `tokens`; a token joined across a dropped quote is built in `joined`.
// Returns the token count. The line is looked at 64 units at a time, as bit masks: a token starts
// where a blank is followed by another unit and ends where another unit is followed by a blank,
// up to the first double quote or "=", which ends the splitting.
template <class Char>
int SplitLine(std::basic_string_view<Char> line, std::basic_string<Char>& joined,
              std::array<std::basic_string_view<Char>, TempTokens::kMaxTokens>& tokens) {
  const std::size_t n = line.size();
  std::size_t end = n;             // where the splitting ends: a stop, or the end of the line
  std::size_t open = n;            // the start of a token whose end is not seen yet; n for none
  std::uint64_t before_blank = 1;  // a blank stands before the line
  int completed = 0;
  for (std::size_t base = 0; base < end; base += 64) {
    std::uint64_t blank, stop;
    const std::size_t units = Classify64(line, base, blank, stop);
    std::uint64_t inside = units == 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << units) - 1;
    if (stop != 0) {
      end = base + std::countr_zero(stop);
      inside = (std::uint64_t{1} << std::countr_zero(stop)) - 1;
    }
    const std::uint64_t after_blank = (blank << 1) | before_blank;
    std::uint64_t starts = ~blank & after_blank & inside;
    std::uint64_t ends = blank & ~after_blank & inside;
    before_blank = blank >> 63;
    for (;;) {
      if (open == n) {
        if (starts == 0) break;
        open = base + std::countr_zero(starts);
        starts &= starts - 1;
      }
      if (ends == 0) break;
      tokens[completed] = line.substr(open, base + std::countr_zero(ends) - open);
      ends &= ends - 1;
      open = n;
      if (++completed == TempTokens::kMaxTokens) return TempTokens::kMaxTokens;
    }
  }
  // The last token: the one still open, else the one at the end of the splitting.
  const std::size_t start = open != n ? open : end;
  if (end == n || line[end] == '=') {
    // The line ends, or "=" ends the splitting and the rest of the line, quotes included, stays
    // in this token.
    tokens[completed] = line.substr(start);
  } else {
    // A double quote is dropped and the rest of the line joins this token.
    joined.assign(line.substr(start, end - start));
    joined.append(line.substr(end + 1));
    tokens[completed] = joined;
  }
  return completed + 1;
}

}  // namespace

void TempTokens::Split(std::u16string_view line) {
  ascii_ = false;
  count_ = SplitLine(line, joined_, tokens_);
}

void TempTokens::Split(std::string_view ascii) {
  ascii_ = true;
  line_ = ascii;
  count_ = SplitLine(ascii, joined_bytes_, bytes_);
  // Room for every token at its place in the line, and for a joined one after the line, so that
  // widening one token never moves another already handed out.
  if (wide_.size() < 2 * ascii.size()) wide_.resize(2 * ascii.size());
}

std::u16string_view TempTokens::operator[](int i) const {
  if (!InRange(i)) return {};
  if (!ascii_) return tokens_[i];
  const std::string_view token = bytes_[i];
  const std::size_t at =
      token.data() == joined_bytes_.data() ? line_.size() : token.data() - line_.data();
  char16_t* const units = wide_.data() + at;
  for (std::size_t k = 0; k < token.size(); ++k)
    units[k] = static_cast<unsigned char>(token[k]);
  return {units, token.size()};
}

}  // namespace vesk
