// Setting a text on the canvas glyph by glyph: the cell of each glyph, its
// font request, and the fixed-pitch and proportional runs.
//
// Positions and sizes are in drawing units (y upwards), angles in radians
// counter-clockwise; H is the character height, W the width of a full-width
// character and D the spacing after it. Style bits: 1 bold, 2 italic,
// 4 underline, 8 strike-out.
#pragma once

#include <string>
#include <string_view>

#include "graphics/draw_target.h"

namespace vesk {

enum : int { kStyleBold = 1, kStyleItalic = 2, kStyleUnderline = 4, kStyleStrikeOut = 8 };

// Rounds halves to the even integer, as text metrics and positions do;
// values beyond 32 bits saturate and NaN gives 0.
int RoundHalfEven(double v);

// One character g (a surrogate pair together) with the bottom-left corner of
// its cell at (x, y); a negative H hangs the cell below (x, y). Nothing is
// drawn when all four corners of the cell lie outside the view. A face
// beginning with "@@" turns the glyph by half a turn inside its cell. The
// text colour is the pen colour.
void DrawRotatedText(TDrawTarget& t, int style, double x, double y, double H, double W, double a,
                     std::u16string_view font, std::u16string_view g);

// Every character advances W + D, a half-width one (W + D) / 2.
void DrawTextFixedPitch(TDrawTarget& t, int style, std::u16string_view font, double x, double y,
                        double a, double H, double W, double D, std::u16string_view text);

// Every character advances by its own width in the face, measured at a
// 400-pixel character height and scaled so that the cell height is W.
void DrawTextProportional(TDrawTarget& t, int style, std::u16string_view font, double x, double y,
                          double a, double H, double W, std::u16string_view text);

}  // namespace vesk
