#pragma once

// Splits one line of the exchange file into tokens: blanks and tabs separate, a double quote ends
// the splitting (and is dropped), "=" ends it too (and is kept), so the rest of the line — a text
// or a path — stays one token with its blanks. At most 400 tokens; the rest of a longer line is
// ignored.

#include <array>
#include <string>
#include <string_view>

#include "data/text_helpers.h"

namespace vesk {

class TempTokens {
 public:
  static constexpr int kMaxTokens = 400;

  // Splits a decoded line. The tokens are views into `line` (or into this object), valid while
  // both are.
  void Split(std::u16string_view line);
  // Splits a line of ASCII bytes as it is: its numbers are read from the bytes, and a token is
  // widened to UTF-16 only when it is asked for as text. Valid while `ascii` is, until the next
  // split.
  void Split(std::string_view ascii);

  // The token count n, which counts t0. A line ending in blanks has an empty last token.
  int count() const { return count_; }
  // Token i as text; empty when i is not below count(). The view is valid until the next split.
  std::u16string_view operator[](int i) const;
  // The first unit of t0, 0 when t0 is empty: enough to pick the rules that may take the line.
  char16_t Lead() const {
    if (ascii_) return bytes_[0].empty() ? u'\0' : static_cast<unsigned char>(bytes_[0][0]);
    return tokens_[0].empty() ? u'\0' : tokens_[0][0];
  }
  // Token i read by ValReal and ValInt; 0 when i is not below count(). Inline: every number of
  // a file is read through here.
  double Real(int i) const {
    if (!InRange(i)) return 0;
    return ascii_ ? ValReal(bytes_[i]) : ValReal(tokens_[i]);
  }
  int Int(int i) const {
    if (!InRange(i)) return 0;
    return ascii_ ? ValInt(bytes_[i]) : ValInt(tokens_[i]);
  }

 private:
  bool InRange(int i) const { return i >= 0 && i < count_; }

  bool ascii_ = false;  // the last line was split as bytes
  int count_ = 0;
  std::array<std::u16string_view, kMaxTokens> tokens_;  // of a decoded line
  std::array<std::string_view, kMaxTokens> bytes_;      // of an ASCII line
  std::u16string joined_;        // a token that ran across a dropped double quote
  std::string joined_bytes_;     // the same in an ASCII line
  std::string_view line_;        // the last ASCII line
  mutable std::u16string wide_;  // tokens of the ASCII line widened, each at its place in it
};

}  // namespace vesk
