// Width units and run lengths of texts set in half- and full-width cells.
//
// A half-width character counts 1 unit and takes half a cell; any other
// character, a surrogate pair taken whole, counts 2.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "data/text_helpers.h"
#include "platform/utf8.h"

namespace vesk {

// Code units of the character at i: 2 for a surrogate pair, else 1.
inline std::size_t CharLength(std::u16string_view text, std::size_t i) {
  return IsSurrogatePair(text, i) ? 2 : 1;
}

int CountWidthUnits(std::u16string_view text);

// Units of every character that starts before the last code unit; control
// characters count 0.
int CountWidthUnitsButLast(std::u16string_view text);

// Length along the baseline: W per full-width character, W/2 per half-width
// one, and after every character but the last its spacing (D, or D/2 after a
// half-width character).
double GetTextRunLength(std::u16string_view text, double W, double D);

}  // namespace vesk
