// Texts with inline control codes: "^" and one character switch style, colour
// or face for the text that follows, or place the next character as a
// superscript, a subscript or over the character before.
#pragma once

#include <string_view>

#include "graphics/draw_target.h"

namespace vesk {

// Lays the text out at fixed pitch from (x, y) along angle a, interpreting
// the codes; arguments as for DrawTextFixedPitch. The pen colour in force on
// entry is the text's own colour; colour codes leave theirs on the canvas.
void DrawCodedText(TDrawTarget& t, int style, std::u16string_view font, double x, double y,
                   double a, double H, double W, double D, std::u16string_view text);

}  // namespace vesk
