#include "data/temp_tokens.h"

#include <bit>
#include <cstdint>
#include <cstring>
#include <type_traits>

#include "data/text_helpers.h"

namespace vesk {
namespace {

template <class Char>
bool IsBlank(Char c) {
  return c == ' ' || c == '\t';
}

// Blank, tab, double quote and "=": the characters that end a token while splitting. All four
// lie below 64, so one bit mask tells them apart from every other character without a branch.
constexpr std::uint64_t kTokenEnds = (std::uint64_t{1} << ' ') | (std::uint64_t{1} << '\t') |
                                     (std::uint64_t{1} << '"') | (std::uint64_t{1} << '=');

template <class Char>
bool EndsToken(Char c) {
  const auto unit = static_cast<std::make_unsigned_t<Char>>(c);
  return (unit < 64) & static_cast<bool>((kTokenEnds >> (unit & 63)) & 1);
}

// The first position from `j` that holds a character ending a token, or `n`. A word of eight
// bytes or four UTF-16 units at a time passes over everything above the double quote except "=",
// then the few candidates left (control characters, "!") are checked one by one.
template <class Char>
std::size_t TokenEnd(std::basic_string_view<Char> line, std::size_t j) {
  const std::size_t n = line.size();
  if constexpr (std::endian::native == std::endian::little) {
    constexpr std::size_t kLanes = sizeof(std::uint64_t) / sizeof(Char);
    constexpr int kLaneBits = 8 * sizeof(Char);
    constexpr std::uint64_t kOnes = ~std::uint64_t{0} / ((std::uint64_t{1} << kLaneBits) - 1);
    constexpr std::uint64_t kHigh = kOnes << (kLaneBits - 1);
    while (j + kLanes <= n) {
      std::uint64_t word;
      std::memcpy(&word, line.data() + j, sizeof word);
      // The top bit of a lane: the unit is at most 0x22, or it is "=" (a zero after the exclusive
      // or; lanes above a true zero may show false ones, which the check below passes over).
      const std::uint64_t at_most_quote = ~((word & ~kHigh) + (kHigh - 0x23 * kOnes)) & ~word;
      const std::uint64_t equals = word ^ ('=' * kOnes);
      const std::uint64_t candidates = (at_most_quote | ((equals - kOnes) & ~equals)) & kHigh;
      if (candidates == 0) {
        j += kLanes;
        continue;
      }
      j += static_cast<std::size_t>(std::countr_zero(candidates) / kLaneBits);
      if (EndsToken(line[j])) return j;
      ++j;
    }
  }
  while (j < n && !EndsToken(line[j]))
    ++j;
  return j;
}

// Splits `line` into `tokens`; a token joined across a dropped quote is built in `joined`.
// Returns the token count.
template <class Char>
int SplitLine(std::basic_string_view<Char> line, std::basic_string<Char>& joined,
              std::array<std::basic_string_view<Char>, TempTokens::kMaxTokens>& tokens) {
  const std::size_t n = line.size();
  std::size_t j = 0;
  int completed = 0;
  while (j < n && IsBlank(line[j]))
    ++j;
  for (;;) {
    const std::size_t start = j;
    j = TokenEnd(line, j);
    if (j == n || line[j] == '=') {
      // The line ends, or "=" ends the splitting and the rest of the line, quotes included,
      // stays in this token.
      tokens[completed] = line.substr(start);
      break;
    }
    if (line[j] == '"') {
      // The quote is dropped and the rest of the line joins this token.
      joined.assign(line.substr(start, j - start));
      joined.append(line.substr(j + 1));
      tokens[completed] = joined;
      break;
    }
    tokens[completed] = line.substr(start, j - start);
    if (++completed == TempTokens::kMaxTokens) return TempTokens::kMaxTokens;
    while (j < n && IsBlank(line[j]))
      ++j;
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

char16_t TempTokens::Lead() const {
  if (ascii_) return bytes_[0].empty() ? u'\0' : static_cast<unsigned char>(bytes_[0][0]);
  return tokens_[0].empty() ? u'\0' : tokens_[0][0];
}

double TempTokens::Real(int i) const {
  if (!InRange(i)) return 0;
  return ascii_ ? ValReal(bytes_[i]) : ValReal(tokens_[i]);
}

int TempTokens::Int(int i) const {
  if (!InRange(i)) return 0;
  return ascii_ ? ValInt(bytes_[i]) : ValInt(tokens_[i]);
}

}  // namespace vesk
