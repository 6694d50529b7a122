#include "render/text_units.h"

#include "data/text_helpers.h"

namespace vesk {

namespace {

bool IsHigh(char16_t c) {
  return c >= 0xD800 && c <= 0xDBFF;
}
bool IsLow(char16_t c) {
  return c >= 0xDC00 && c <= 0xDFFF;
}

}  // namespace

std::size_t CharLength(std::u16string_view text, std::size_t i) {
  return i + 1 < text.size() && IsHigh(text[i]) && IsLow(text[i + 1]) ? 2 : 1;
}

bool IsHalfWidthChar(std::u16string_view ch) {
  return ch.size() == 1 && IsHalfWidth(ch[0]);
}

int CountWidthUnits(std::u16string_view text) {
  int units = 0;
  for (std::size_t i = 0; i < text.size();) {
    const std::size_t n = CharLength(text, i);
    units += IsHalfWidthChar(text.substr(i, n)) ? 1 : 2;
    i += n;
  }
  return units;
}

int CountWidthUnitsButLast(std::u16string_view text) {
  int units = 0;
  for (std::size_t i = 0; i + 1 < text.size();) {
    const std::size_t n = CharLength(text, i);
    if (text[i] >= 0x20) units += IsHalfWidthChar(text.substr(i, n)) ? 1 : 2;
    i += n;
  }
  return units;
}

double GetTextRunLength(std::u16string_view text, double W, double D) {
  double length = 0.0;
  for (std::size_t i = 0; i < text.size();) {
    const std::size_t n = CharLength(text, i);
    const bool half = IsHalfWidthChar(text.substr(i, n));
    length += half ? W / 2 : W;
    i += n;
    if (i < text.size()) length += half ? D / 2 : D;
  }
  return length;
}

}  // namespace vesk
