#pragma once

#include <string>
#include <string_view>

namespace vesk {

// Upper-case form of a UTF-16 unit for comparing names the way Windows file systems and the
// registry do: ASCII, Latin-1, Greek, Cyrillic and full-width Latin letters.
char16_t FoldCase(char16_t c);

// True when both texts are equal under FoldCase.
bool EqualFolded(std::u16string_view a, std::u16string_view b);

std::u16string Folded(std::u16string_view text);

}  // namespace vesk
