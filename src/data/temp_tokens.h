#pragma once

// Splits one line of the exchange file into tokens: blanks and tabs separate, a double quote ends
// the splitting (and is dropped), "=" ends it too (and is kept), so the rest of the line — a text
// or a path — stays one token with its blanks. At most 400 tokens; the rest of a longer line is
// ignored.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace vesk {

class TempTokens {
 public:
  static constexpr int kMaxTokens = 400;

  void Split(std::u16string_view line);

  // The token count n, which counts t0. A line ending in blanks has an empty last token.
  int count() const { return count_; }
  // Token i; empty when i is not below count().
  std::u16string_view operator[](int i) const {
    if (i < 0 || i >= count_) return {};
    return std::u16string_view(text_.data() + start_[i], start_[i + 1] - start_[i]);
  }

 private:
  std::u16string text_;  // the tokens one after another
  std::array<std::uint32_t, kMaxTokens + 1> start_{};
  int count_ = 0;
};

}  // namespace vesk
