/*
 * Folds case one UTF-16 unit at a time by fixed distances between letter ranges, so a text keeps
 * its length and no locale plays a part.
 */
#include "platform/case_fold.h"

#include <algorithm>

namespace vesk {

char16_t FoldCase(char16_t c) {
  const auto shifted = [c](int by) { return static_cast<char16_t>(c - by); };
  if (c >= u'a' && c <= u'z') return shifted(0x20);
  if (c < 0x80) return c;
  // F7 is the division sign, and FF is left out because its capital, U+0178, does not lie 0x20
  // below it.
  if ((c >= 0x00E0 && c <= 0x00FE && c != 0x00F7)) return shifted(0x20);
  // 03C2, the final sigma, has no capital 0x20 below it: U+03A2 is unassigned.
  if (c >= 0x03B1 && c <= 0x03C9 && c != 0x03C2) return shifted(0x20);
  if (c >= 0x0430 && c <= 0x044F) return shifted(0x20);
  if (c >= 0x0450 && c <= 0x045F) return shifted(0x50);
  if (c >= 0xFF41 && c <= 0xFF5A) return shifted(0x20);
  return c;
}

bool EqualFolded(std::u16string_view a, std::u16string_view b) {
  return std::ranges::equal(a, b,
                            [](char16_t x, char16_t y) { return FoldCase(x) == FoldCase(y); });
}

std::u16string Folded(std::u16string_view text) {
  std::u16string out(text);
  for (char16_t& c : out)
    c = FoldCase(c);
  return out;
}

}  // namespace vesk
