#include "data/temp_tokens.h"

#include <bit>
#include <cstdint>
#include <cstring>

namespace vesk {
namespace {

bool IsBlank(char16_t c) {
  return c == u' ' || c == u'\t';
}

// Blank, tab, double quote and "=": the characters that end a token while splitting. All four
// lie below 64, so one bit mask tells them apart from every other character without a branch.
constexpr std::uint64_t kTokenEnds = (std::uint64_t{1} << u' ') | (std::uint64_t{1} << u'\t') |
                                     (std::uint64_t{1} << u'"') | (std::uint64_t{1} << u'=');

bool EndsToken(char16_t c) {
  return (c < 64) & static_cast<bool>((kTokenEnds >> (c & 63)) & 1);
}

// The first position from `j` that holds a character ending a token, or `n`. Four units at a
// time pass over everything above the double quote except "=", then the few candidates left
// (control characters, "!") are checked one by one.
std::size_t TokenEnd(std::u16string_view line, std::size_t j) {
  const std::size_t n = line.size();
  if constexpr (std::endian::native == std::endian::little) {
    constexpr std::uint64_t kHigh = 0x8000800080008000;
    constexpr std::uint64_t kOnes = 0x0001000100010001;
    while (j + 4 <= n) {
      std::uint64_t word;
      std::memcpy(&word, line.data() + j, sizeof word);
      // Bit 15 of a lane: the unit is at most 0x22, or it is "=" (a zero after the exclusive or;
      // lanes above a true zero may show false ones, which the check below passes over).
      const std::uint64_t at_most_quote = ~((word & ~kHigh) + (0x8000 - 0x23) * kOnes) & ~word;
      const std::uint64_t equals = word ^ (u'=' * kOnes);
      const std::uint64_t candidates = (at_most_quote | ((equals - kOnes) & ~equals)) & kHigh;
      if (candidates == 0) {
        j += 4;
        continue;
      }
      j += static_cast<std::size_t>(std::countr_zero(candidates) >> 4);
      if (EndsToken(line[j])) return j;
      ++j;
    }
  }
  while (j < n && !EndsToken(line[j]))
    ++j;
  return j;
}

}  // namespace

void TempTokens::Split(std::u16string_view line) {
  const std::size_t n = line.size();
  std::size_t j = 0;
  int completed = 0;
  while (j < n && IsBlank(line[j]))
    ++j;
  for (;;) {
    const std::size_t start = j;
    j = TokenEnd(line, j);
    if (j == n || line[j] == u'=') {
      // The line ends, or "=" ends the splitting and the rest of the line, quotes included,
      // stays in this token.
      tokens_[completed] = line.substr(start);
      break;
    }
    if (line[j] == u'"') {
      // The quote is dropped and the rest of the line joins this token.
      joined_.assign(line.substr(start, j - start));
      joined_.append(line.substr(j + 1));
      tokens_[completed] = joined_;
      break;
    }
    tokens_[completed] = line.substr(start, j - start);
    if (++completed == kMaxTokens) {
      count_ = kMaxTokens;
      return;
    }
    while (j < n && IsBlank(line[j]))
      ++j;
  }
  count_ = completed + 1;
}

void TempTokens::Split(std::string_view ascii) {
  if (wide_.size() < ascii.size()) wide_.resize(ascii.size());
  char16_t* units = wide_.data();
  for (std::size_t k = 0; k < ascii.size(); ++k)
    units[k] = static_cast<unsigned char>(ascii[k]);
  Split(std::u16string_view(units, ascii.size()));
}

}  // namespace vesk
