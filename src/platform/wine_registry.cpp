/*
 * Reads the text of a Wine prefix's registry files and answers look-ups from it. WalkRegistry
 * splits the text into lines, and its two users, ParseClasses and KeyStringValues, remember which
 * key the current line belongs to, since a value line does not name its key. A WineClassesRoot
 * parses both texts when constructed and then searches two maps by folded key, whereas
 * KeyStringValues scans its text on each call. A file that gives no text leads to empty results,
 * not to an error.
 */
#ifndef _WIN32

#include "platform/wine_registry.h"

#include "platform/case_fold.h"
#include "platform/regular_file.h"
#include "platform/utf8.h"
#include "platform/wine_path.h"

namespace vesk {

namespace {

// In capitals because it is compared with the result of Folded.
constexpr std::u16string_view kClassesKey = u"SOFTWARE\\CLASSES";

std::string ReadBytes(const std::filesystem::path& file) {
  return ReadRegularFile(file, kHostFileLimit).value_or(std::string());
}

int HexDigit(char16_t c) {
  if (c >= u'0' && c <= u'9') return c - u'0';
  if (c >= u'a' && c <= u'f') return c - u'a' + 10;
  if (c >= u'A' && c <= u'F') return c - u'A' + 10;
  return -1;
}

// Reads an escaped string from text[pos] up to the unescaped closing character; pos ends after
// it. Nothing when the string is not closed on the line.
std::optional<std::u16string> Unescape(std::u16string_view text, std::size_t& pos, char16_t close) {
  std::u16string out;
  while (pos < text.size()) {
    char16_t c = text[pos++];
    if (c == close) return out;
    // A backslash that ends the text is kept as it is; the loop then stops and the string counts
    // as not closed.
    if (c != u'\\' || pos == text.size()) {
      out += c;
      continue;
    }
    c = text[pos++];
    switch (c) {
      case u'a':
        out += u'\a';
        break;
      case u'b':
        out += u'\b';
        break;
      case u'e':
        out += u'\x1b';
        break;
      case u'f':
        out += u'\f';
        break;
      case u'n':
        out += u'\n';
        break;
      case u'r':
        out += u'\r';
        break;
      case u't':
        out += u'\t';
        break;
      case u'v':
        out += u'\v';
        break;
      case u'x': {
        unsigned value = 0;
        int digits = 0;
        // At most four digits are taken, so the value fits one UTF-16 unit: "\x00e9z" gives U+00E9
        // and then 'z'. Without a digit the 'x' stands for itself.
        for (; digits < 4 && pos < text.size() && HexDigit(text[pos]) >= 0; ++digits) {
          value = value * 16 + static_cast<unsigned>(HexDigit(text[pos++]));
        }
        out += digits > 0 ? static_cast<char16_t>(value) : u'x';
        break;
      }
      default:
        // Up to three octal digits, the first already read: "\101" is 1 * 64 + 0 * 8 + 1 = 65,
        // 'A'. Other characters stand for themselves, which covers an escaped backslash, quote or
        // bracket.
        if (c >= u'0' && c <= u'7') {
          unsigned value = c - u'0';
          for (int digits = 1;
               digits < 3 && pos < text.size() && text[pos] >= u'0' && text[pos] <= u'7';
               ++digits) {
            value = value * 8 + (text[pos++] - u'0');
          }
          out += static_cast<char16_t>(value);
        } else {
          out += c;
        }
    }
  }
  return std::nullopt;
}

// The key path below Software\Classes, folded; nothing for keys outside it.
std::optional<std::u16string> ClassesPath(std::u16string_view keyPath) {
  std::u16string folded = Folded(keyPath);
  if (!folded.starts_with(kClassesKey)) return std::nullopt;
  // The Classes key itself has the empty path, which differs from nothing, the answer for a key
  // outside it.
  if (folded.size() == kClassesKey.size()) return std::u16string();
  // Without this check a sibling whose name merely begins with "Classes" would pass as a key below
  // it.
  if (folded[kClassesKey.size()] != u'\\') return std::nullopt;
  return folded.substr(kClassesKey.size() + 1);
}

// Calls onLine with every line after the header "WINE REGISTRY Version 2", without its line end;
// a file with another header gives no lines.
template <typename OnLine>
void WalkRegistry(std::string_view regText, OnLine&& onLine) {
  // The lines passed to onLine are views into this local text, so a callback must copy what it
  // keeps.
  const std::u16string text = FromUtf8(regText);
  bool first = true;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find(u'\n', start);
    if (end == std::u16string::npos) end = text.size();
    std::u16string_view line = std::u16string_view(text).substr(start, end - start);
    start = end + 1;
    if (line.ends_with(u'\r')) line.remove_suffix(1);
    if (first) {
      if (line.starts_with(u'\xFEFF')) line.remove_prefix(1);
      if (line != u"WINE REGISTRY Version 2") return;
      first = false;
      continue;
    }
    onLine(line);
  }
}

// The string of a value's data: "text" or str(2):"text" (an expandable string); nothing for
// other types.
std::optional<std::u16string> StringData(std::u16string_view data) {
  if (data.starts_with(u"str(2):")) data.remove_prefix(7);
  if (!data.starts_with(u'"')) return std::nullopt;
  std::size_t pos = 1;
  return Unescape(data, pos, u'"');
}

}  // namespace

WineClassesRoot::WineClassesRoot(const std::filesystem::path& prefix)
    : WineClassesRoot(prefix.empty() ? std::string() : ReadBytes(prefix / "system.reg"),
                      prefix.empty() ? std::string() : ReadBytes(prefix / "user.reg")) {}

WineClassesRoot::WineClassesRoot(std::string_view systemReg, std::string_view userReg)
    : machine_(ParseClasses(systemReg)), user_(ParseClasses(userReg)) {}

std::optional<std::u16string> WineClassesRoot::DefaultValue(std::u16string_view key) const {
  const std::u16string folded = Folded(key);
  // A key found in the user's map decides even when it has no default value; the machine's map is
  // asked only when the user's lacks the key.
  if (const auto found = user_.find(folded); found != user_.end()) return found->second;
  if (const auto found = machine_.find(folded); found != machine_.end()) return found->second;
  return std::nullopt;
}

WineClassesRoot::Keys WineClassesRoot::ParseClasses(std::string_view regText) {
  Keys keys;
  std::optional<std::u16string>* current = nullptr;
  WalkRegistry(regText, [&](std::u16string_view line) {
    std::size_t pos = 1;
    if (line.starts_with(u'[')) {
      // Cleared first, so that values below an unclosed or foreign key name are not stored under
      // the key before it.
      current = nullptr;
      const std::optional<std::u16string> name = Unescape(line, pos, u']');
      if (!name) return;
      // The key gets its entry here, before any value is seen, so a key without a string default
      // is still found. A key that occurs twice shares one entry, and its later default replaces
      // the earlier.
      if (std::optional<std::u16string> path = ClassesPath(*name)) current = &keys[*path];
    } else if (current != nullptr && line.starts_with(u"@=")) {
      if (std::optional<std::u16string> value = StringData(line.substr(2)))
        *current = std::move(value);
    }
  });
  return keys;
}

std::vector<std::u16string> KeyStringValues(std::string_view regText, std::u16string_view key) {
  std::vector<std::u16string> values;
  const std::u16string wanted = Folded(key);
  bool inKey = false;
  WalkRegistry(regText, [&](std::u16string_view line) {
    std::size_t pos = 1;
    if (line.starts_with(u'[')) {
      const std::optional<std::u16string> name = Unescape(line, pos, u']');
      // The whole name must match, so values of subkeys are left out.
      inKey = name && Folded(*name) == wanted;
      return;
    }
    if (!inKey) return;
    if (line.starts_with(u"@=")) {
      // Both branches leave pos at the '=': index 1 in "@=", and for a named value the place after
      // its closing quote. The data then starts at pos + 1.
      pos = 1;
    } else if (!line.starts_with(u'"') || !Unescape(line, pos, u'"') ||
               !line.substr(pos).starts_with(u'=')) {
      return;
    }
    if (std::optional<std::u16string> value = StringData(line.substr(pos + 1)))
      values.push_back(std::move(*value));
  });
  return values;
}

std::unique_ptr<ClassesRoot> OpenClassesRoot() {
  return std::make_unique<WineClassesRoot>(WinePrefix());
}

std::vector<std::u16string> HostSettingsValues() {
  const std::filesystem::path prefix = WinePrefix();
  // Without this return, the path below would be a bare "user.reg" in the current folder.
  if (prefix.empty()) return {};
  return KeyStringValues(ReadBytes(prefix / "user.reg"), kHostSettingsKey);
}

}  // namespace vesk

#endif
