#pragma once

// Text as vesk-cli prints it for people: UTF-8 in which the control characters (C0, DEL and C1)
// appear as visible escapes such as \x1b, so that a drawing's texts can neither retitle, recolour
// nor otherwise drive the user's terminal.

#include <string>
#include <string_view>

namespace vesk::cli {

std::string TerminalText(std::u16string_view text);

}  // namespace vesk::cli
