#include "app/cli/terminal_text.h"

#include <cstdio>

#include "platform/utf8.h"

namespace vesk::cli {

std::string TerminalText(std::u16string_view text) {
  std::string out;
  std::size_t start = 0;
  for (std::size_t i = 0; i <= text.size(); ++i) {
    const bool control =
        i < text.size() && (text[i] < 0x20 || (text[i] >= 0x7F && text[i] <= 0x9F));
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

}  // namespace vesk::cli
