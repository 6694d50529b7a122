#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace vesk {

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
