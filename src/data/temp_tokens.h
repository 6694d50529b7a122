#pragma once

// Splits one line of the exchange file into tokens: blanks and tabs separate, a double quote ends
// the splitting (and is dropped), "=" ends it too (and is kept), so the rest of the line — a text
// or a path — stays one token with its blanks. At most 400 tokens; the rest of a longer line is
// ignored.

#include <array>
#include <string>
#include <string_view>

namespace vesk {

class TempTokens {
 public:
  static constexpr int kMaxTokens = 400;

  // The tokens are views into `line` (or into this object), valid while both are.
  void Split(std::u16string_view line);
  // The same for a line of ASCII bytes, taken unit for unit; the tokens are views into this
  // object, valid until the next split.
  void Split(std::string_view ascii);

  // The token count n, which counts t0. A line ending in blanks has an empty last token.
  int count() const { return count_; }
  // Token i; empty when i is not below count().
  std::u16string_view operator[](int i) const {
    return (i >= 0 && i < count_) ? tokens_[i] : std::u16string_view();
  }

 private:
  std::array<std::u16string_view, kMaxTokens> tokens_;
  std::u16string joined_;  // a token that ran across a dropped double quote
  std::u16string wide_;    // the last ASCII line, as units; only grows
  int count_ = 0;
};

}  // namespace vesk
