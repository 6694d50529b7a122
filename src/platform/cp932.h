#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace vesk {

// Whether CP932 text can be decoded here (the system converter is present).
bool Cp932Available();

// Decodes CP932 bytes (Microsoft's table, as Windows reads the ANSI code page of a Japanese
// system: 81 60 is U+FF5E) and appends the UTF-16 units to `out`. A byte or pair with no
// character becomes U+FFFD. Returns the number of bytes consumed: all of them, except a lead byte
// at the very end when `at_end` is false (its trail byte may come with the next piece).
std::size_t DecodeCp932(std::string_view bytes, bool at_end, std::u16string& out);

}  // namespace vesk
