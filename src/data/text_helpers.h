#pragma once

// Text and number helpers shared by the readers, the search and the drawers. Their rules are part
// of the file formats: how a malformed number reads, how positions count (UTF-16 code units,
// 0-based, -1 for "not found") and which characters are half-width.

#include <string>
#include <string_view>
#include <vector>

namespace vesk {

// The integer the whole text spells: leading blanks, optional sign, decimal digits or a
// hexadecimal form ("$", "x", "X", "0x", "0X" and hex digits). 0 for anything else, including a
// value outside the signed 32-bit range.
int ValInt(std::u16string_view text);
// The same for text of single bytes, each read as the unit of its value.
int ValInt(std::string_view text);

// The number the whole text spells: leading blanks, optional sign, digits with an optional "."
// fraction, optional exponent. 0 for anything else, including a value too large for a double.
double ValReal(std::u16string_view text);
// The same for text of single bytes, each read as the unit of its value.
double ValReal(std::string_view text);

std::u16string IntText(int value);

// Shortest text with at most 15 significant digits: fixed notation for values with at most 15
// integer digits and not below 0.00001 in magnitude, otherwise scientific ("1.5E-6", "1E20").
std::u16string RealText(double value);

// Rounds halves away from zero; values beyond the 32-bit range saturate, NaN gives 0.
int RoundHalfAway(double x);

// Nearest multiple of `step`, halves away from zero; 0 when step is 0.
double RoundToStep(double value, double step);

int TextLen(std::u16string_view text);
std::u16string CharAt(std::u16string_view text, int pos);
std::u16string UpperText(std::u16string_view text);

// Positions out of range are clamped, never an error: malformed input that yields a wild position
// or length reads as a shorter or empty text.
// Position of the first occurrence of `part` in `text`; -1 when absent or when `part` is empty.
int IndexOfText(std::u16string_view part, std::u16string_view text);
// The text from `start` to the end: a negative start counts as 0, a start at or past the end
// gives "".
std::u16string TextFrom(std::u16string_view text, int start);
// `count` units from `start`: a negative start counts as 0 (the count is not shortened for it), a
// count reaching past the end stops at the end, and a count of 0 or less or a start at or past the
// end gives "".
std::u16string TextPart(std::u16string_view text, int start, int count);

// U+0020..U+007E and U+FF61..U+FF9F are half-width; control characters are not.
inline bool IsHalfWidth(char16_t c) {
  return (c >= 0x20 && c <= 0x7E) || (c >= 0xFF61 && c <= 0xFF9F);
}
// Whether the text is one half-width character: false for an empty text, a surrogate pair and a
// text of more than one character.
inline bool IsHalfWidth(std::u16string_view one_char) {
  return one_char.size() == 1 && IsHalfWidth(one_char[0]);
}

// -1 outside the text; 1 or 2 for the first or second unit of a valid surrogate pair; else 0.
int SurrogateAt(std::u16string_view text, int pos);

// Kind of the first code unit: 1 high surrogate, 2 low surrogate, 0 otherwise.
int SurrogateKind(std::u16string_view text);

// Splits by the comma-text rule (blanks and commas separate items, double quotes group) into
// `items`, replacing what it held; returns the number of items.
int SplitCommaText(std::u16string_view text, std::vector<std::u16string>& items);

std::u16string AddPathDelimiter(std::u16string_view folder);

}  // namespace vesk
