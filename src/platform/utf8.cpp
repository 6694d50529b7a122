/*
 * Converts between UTF-8, UTF-16 and filesystem paths without failing on malformed input. Text
 * conversions put U+FFFD where the input is broken, while EscapedUtf8 keeps the broken bytes
 * visible as hex. Both UTF-8 readers go through one strict decoder that returns 0 for a bad
 * sequence, and each then chooses how far to move on. The path functions pick their conversion by
 * platform, since native paths are wide on Windows and bytes elsewhere.
 */
#include "platform/utf8.h"

#include <algorithm>

namespace vesk {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

// Expects a code point that is no surrogate and at most 0x10FFFF; nothing is checked here, so
// callers replace lone surrogates first.
void AppendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

// The code point of the well-formed UTF-8 sequence at text[i], and its length; 0 when the bytes
// there are not one.
std::size_t DecodeUtf8(std::string_view text, std::size_t i, char32_t& cp) {
  const Utf8Lead lead = Utf8LeadOf(static_cast<unsigned char>(text[i]));
  const auto length = static_cast<std::size_t>(lead.length);
  if (length == 0) return 0;
  cp = lead.bits;
  std::size_t j = i + 1;
  for (; j < text.size() && j < i + length; ++j) {
    const auto b = static_cast<unsigned char>(text[j]);
    if ((b & 0xC0) != 0x80) break;
    cp = (cp << 6) | (b & 0x3F);
  }
  // Rejects a sequence cut short, by the end of the text or by another byte, and a value not valid
  // for its length. `cp` may already have changed, so callers must look at the returned length
  // first.
  if (j != i + length || !IsValidUtf8CodePoint(cp, lead.minimum)) return 0;
  return length;
}

// Where decoding resumes after a malformed sequence at text[i]: past its lead byte and the
// continuation bytes that follow it, so that one broken sequence gives one replacement.
std::size_t SkipMalformed(std::string_view text, std::size_t i) {
  const auto length =
      static_cast<std::size_t>(Utf8LeadOf(static_cast<unsigned char>(text[i])).length);
  std::size_t j = i + 1;
  // Stops at the first byte that is no continuation: for E3 81 41 it skips two bytes and the
  // letter A survives. A byte that cannot lead has length 0, yet `j` already stands one further,
  // so the caller's loop always advances.
  while (j < text.size() && j < i + length && (static_cast<unsigned char>(text[j]) & 0xC0) == 0x80)
    ++j;
  return j;
}

}  // namespace

std::string ToUtf8(std::u16string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char32_t u = text[i];
    if (IsSurrogatePair(text, i)) {
      // Each half carries ten bits: D83D DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600. The extra
      // step of `i` passes over the second half.
      AppendUtf8(out, 0x10000 + ((u - 0xD800) << 10) + (text[i + 1] - 0xDC00));
      ++i;
    } else if (IsSurrogate(u)) {
      AppendUtf8(out, kReplacement);
    } else {
      AppendUtf8(out, u);
    }
  }
  return out;
}

std::u16string FromUtf8(std::string_view text) {
  std::u16string out;
  out.reserve(text.size());
  std::size_t i = 0;
  while (i < text.size()) {
    // A run of ASCII, most paths whole, is widened as it stands.
    std::size_t ascii = i;
    while (ascii < text.size() && static_cast<unsigned char>(text[ascii]) < 0x80)
      ++ascii;
    if (ascii > i) {
      const std::size_t at = out.size();
      out.resize(at + (ascii - i));
      std::copy(text.begin() + i, text.begin() + ascii, out.begin() + at);
      i = ascii;
      // Goes back to the loop condition, since the run may have ended the text and text[i] must
      // not be read there.
      continue;
    }
    char32_t cp = 0;
    const std::size_t n = DecodeUtf8(text, i, cp);
    if (n == 0) {
      out += static_cast<char16_t>(kReplacement);
      i = SkipMalformed(text, i);
      continue;
    }
    AppendUtf16(out, cp);
    i += n;
  }
  return out;
}

std::string EscapedUtf8(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size());
  std::size_t i = 0;
  while (i < bytes.size()) {
    char32_t cp = 0;
    const std::size_t n = DecodeUtf8(bytes, i, cp);
    if (n > 0) {
      out.append(bytes.substr(i, n));
      i += n;
      continue;
    }
    constexpr char kHex[] = "0123456789abcdef";
    // Only one byte is escaped before decoding is tried again, so E3 81 41 becomes \xe3\x81A. A
    // backslash already in the input is copied unchanged, so the result is meant for reading, not
    // for converting back.
    const auto b = static_cast<unsigned char>(bytes[i++]);
    out += "\\x";
    out += kHex[b >> 4];
    out += kHex[b & 0xF];
  }
  return out;
}

std::string PathDisplayText(const std::filesystem::path& path) {
#ifdef _WIN32
  return ToUtf8(TextFromPath(path));
#else
  return EscapedUtf8(path.native());
#endif
}

std::filesystem::path PathFromText(std::u16string_view text) {
#ifdef _WIN32
  // Units are copied one by one, so even an unpaired surrogate reaches the path unchanged.
  return std::filesystem::path(std::wstring(text.begin(), text.end()));
#else
  return std::filesystem::path(ToUtf8(text));
#endif
}

std::u16string TextFromPath(const std::filesystem::path& path) {
#ifdef _WIN32
  const std::wstring& wide = path.native();
  return std::u16string(wide.begin(), wide.end());
#else
  // Bytes that are not UTF-8 become U+FFFD, so PathFromText gives the same path back only for a
  // well-formed name.
  return FromUtf8(path.native());
#endif
}

}  // namespace vesk
