#include "data/temp_tokens.h"

#include <cstdint>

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

}  // namespace

void TempTokens::Split(std::u16string_view line) {
  const std::size_t n = line.size();
  std::size_t j = 0;
  int completed = 0;
  while (j < n && IsBlank(line[j]))
    ++j;
  for (;;) {
    const std::size_t start = j;
    while (j < n && !EndsToken(line[j]))
      ++j;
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

}  // namespace vesk
