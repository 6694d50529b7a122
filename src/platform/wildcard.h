#pragma once

#include <string_view>

namespace vesk {

// Whether a file name matches a Windows wildcard mask: '*' stands for any run of characters, '?'
// for one character, letters compare case-insensitively, and a mask ending in ".*" also matches
// names without an extension, so "20240131-*.*" matches the folder "20240131-024041-182".
bool MatchesWildcard(std::u16string_view mask, std::u16string_view name);

}  // namespace vesk
