/*
 * Measures texts by walking them character by character with CharLength, so that a surrogate pair
 * counts as one full-width character.
 */
#include "render/text_units.h"

namespace vesk {

int CountWidthUnits(std::u16string_view text) {
  int units = 0;
  for (std::size_t i = 0; i < text.size();) {
    const std::size_t n = CharLength(text, i);
    units += n == 1 && IsHalfWidth(text[i]) ? 1 : 2;
    i += n;
  }
  return units;
}

int CountWidthUnitsButLast(std::u16string_view text) {
  int units = 0;
  for (std::size_t i = 0; i + 1 < text.size();) {
    const std::size_t n = CharLength(text, i);
    if (text[i] >= 0x20) units += n == 1 && IsHalfWidth(text[i]) ? 1 : 2;
    i += n;
  }
  return units;
}

// With W = 10 and D = 2, a half-width character followed by a full-width one gives 5 + 1 + 10 =
// 16.
double GetTextRunLength(std::u16string_view text, double W, double D) {
  double length = 0.0;
  for (std::size_t i = 0; i < text.size();) {
    const std::size_t n = CharLength(text, i);
    const bool half = n == 1 && IsHalfWidth(text[i]);
    length += half ? W / 2 : W;
    i += n;
    if (i < text.size()) length += half ? D / 2 : D;
  }
  return length;
}

}  // namespace vesk
