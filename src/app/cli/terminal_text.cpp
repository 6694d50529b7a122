#include "app/cli/terminal_text.h"

#include <cstdio>

#include "platform/utf8.h"

namespace vesk::cli {

namespace {

// C0, DEL and C1 controls, and the bidirectional controls, which reorder what follows them on
// the line: a name could show "gpj.exe" as "exe.jpg".
bool IsControl(char16_t c) {
  return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0x061C || c == 0x200E || c == 0x200F ||
         (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069);
}

}  // namespace

std::string TerminalText(std::u16string_view text) {
  std::string out;
  std::size_t start = 0;
  for (std::size_t i = 0; i <= text.size(); ++i) {
    const bool control = i < text.size() && IsControl(text[i]);
    if (!control && i < text.size()) continue;
    out += ToUtf8(text.substr(start, i - start));
    if (control) {
      char escape[8];
      std::snprintf(escape, sizeof escape, text[i] < 0x80 ? "\\x%02x" : "\\u%04x",
                    static_cast<unsigned>(text[i]));
      out += escape;
    }
    start = i + 1;
  }
  return out;
}

std::string TerminalName(std::string_view name) {
  return TerminalText(FromUtf8(EscapedUtf8(name)));
}

}  // namespace vesk::cli
