// Drawing text and dimension entities: where the text lands (anchor,
// direction, vertical writing), how its font field reads, and which layout
// sets it. Texts too small or too large to read are drawn as a thick line.
#pragma once

#include <string>

#include "data/jgdata.h"
#include "graphics/draw_target.h"
#include "render/text_vars.h"

namespace vesk {

// Draws the text unless it is an image reference ("^@BM" with a ","), which
// is drawn with its image by GLDrawText2.
void GLDrawText(const TJGdata& jg, TDrawTarget& t, const TextVarContext& vars,
                const TJwwEntText& e);
void GLDrawText2(const TJGdata& jg, TDrawTarget& t, const TextVarContext& vars,
                 const TJwwEntText& e);
// The dimension line, then its text.
void GLDrawDim(const TJGdata& jg, TDrawTarget& t, const TextVarContext& vars, const TJwwEntDim& e);

// The face and style bits of a font field: a trailing "!/" or "/!" is bold
// and italic, "/" italic, "!" bold; angle brackets around the face go.
struct FontField {
  std::u16string face;
  int style = 0;
};
FontField ReadFontField(std::u16string_view fo);

// What a text entity can put on the drawing, in drawing units: the line it
// is drawn as when too small or too large to read, and, when its sizes are
// not zero, the four corners of the band of glyph cells it is set in. An
// empty text draws nothing. The band is measured at fixed pitch; fixedLayout
// is false when the drawn length depends on the fonts (a proportional text)
// or on the text variables.
struct TextCover {
  bool drawn = false;
  bool glyphs = false;
  bool fixedLayout = true;
  TGraph_Point lineFrom, lineTo;
  TGraph_Point corners[4];
};
TextCover GetTextCover(const TJGdata& jg, const TJwwEntText& e);

// A whole text from its bottom-left corner (bx, by) towards (ex, ey): the
// size check, the layout markers at its end, variable expansion and the
// choice of layout.
void DrawTextString(TDrawTarget& t, const TextVarContext& vars, int style, std::u16string_view font,
                    double bx, double by, double ex, double ey, double H, double W, double D,
                    std::u16string_view text);

}  // namespace vesk
