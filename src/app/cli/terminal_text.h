#pragma once

// Text as vesk-cli prints it for people: UTF-8 in which the control characters (C0, DEL and C1,
// and the bidirectional controls such as U+202E) appear as visible escapes such as \x1b or
// \u202e, so that a drawing's texts can neither retitle, recolour, reorder nor otherwise drive
// the user's terminal.

#include <string>
#include <string_view>

namespace vesk::cli {

std::string TerminalText(std::u16string_view text);

// A name given by the system (a path as an argument holds it): bytes that are not UTF-8 appear as
// \xHH escapes, and control characters as in TerminalText.
std::string TerminalName(std::string_view name);

}  // namespace vesk::cli
