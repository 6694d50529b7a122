// Unicode in one place: UTF-16 surrogates, the lead bytes of UTF-8, and conversion between UTF-8,
// UTF-16 and host paths.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace vesk {

inline constexpr bool IsHighSurrogate(char32_t c) {
  return c >= 0xD800 && c <= 0xDBFF;
}
inline constexpr bool IsLowSurrogate(char32_t c) {
  return c >= 0xDC00 && c <= 0xDFFF;
}
inline constexpr bool IsSurrogate(char32_t c) {
  return c >= 0xD800 && c <= 0xDFFF;
}
// Whether the units at i and i + 1 form a surrogate pair.
inline bool IsSurrogatePair(std::u16string_view text, std::size_t i) {
  return i + 1 < text.size() && IsHighSurrogate(text[i]) && IsLowSurrogate(text[i + 1]);
}

// What the lead byte of a UTF-8 sequence says: the sequence's length in bytes (0 for a byte that
// cannot lead one, 1 for ASCII), the code point bits it carries, and the smallest code point that
// length may encode (anything below is an overlong form).
struct Utf8Lead {
  int length;
  char32_t bits;
  char32_t minimum;
};
inline constexpr Utf8Lead Utf8LeadOf(unsigned char lead) {
  if (lead < 0x80) return {1, lead, 0};
  if (lead >= 0xC2 && lead <= 0xDF) return {2, char32_t(lead & 0x1F), 0x80};
  if (lead >= 0xE0 && lead <= 0xEF) return {3, char32_t(lead & 0x0F), 0x800};
  if (lead >= 0xF0 && lead <= 0xF4) return {4, char32_t(lead & 0x07), 0x10000};
  return {0, 0, 0};
}
// Whether a decoded code point may stand in UTF-8: at least the minimum of its length, at most
// U+10FFFF, and no surrogate.
inline constexpr bool IsValidUtf8CodePoint(char32_t cp, char32_t minimum) {
  return cp >= minimum && cp <= 0x10FFFF && !IsSurrogate(cp);
}

// Appends a code point (no surrogate, at most U+10FFFF) as one unit or a surrogate pair.
inline void AppendUtf16(std::u16string& out, char32_t cp) {
  if (cp < 0x10000) {
    out.push_back(static_cast<char16_t>(cp));
  } else {
    out.push_back(static_cast<char16_t>(0xD800 + ((cp - 0x10000) >> 10)));
    out.push_back(static_cast<char16_t>(0xDC00 + ((cp - 0x10000) & 0x3FF)));
  }
}

// UTF-16 to UTF-8; a lone surrogate becomes U+FFFD.
std::string ToUtf8(std::u16string_view text);

// UTF-8 to UTF-16; every malformed or truncated sequence becomes U+FFFD.
std::u16string FromUtf8(std::string_view text);

// The bytes with every byte that is not part of a well-formed UTF-8 sequence written as "\xHH"
// (lower-case hex): file names of any encoding as valid UTF-8 text.
std::string EscapedUtf8(std::string_view bytes);
// A host path as UTF-8 text for people and data files: on POSIX its bytes by EscapedUtf8, so that
// a name in another encoding is shown, not replaced.
std::string PathDisplayText(const std::filesystem::path& path);

// The host path for a path held as text: UTF-16 on Windows, UTF-8 elsewhere. Never throws.
std::filesystem::path PathFromText(std::u16string_view text);
// And back; bytes of a host path that are not UTF-8 become U+FFFD. Never throws.
std::u16string TextFromPath(const std::filesystem::path& path);

}  // namespace vesk
