// Fonts as the Windows font engine honours a logical font request, on Qt:
// the cell height is ascent plus descent, the width the face's average
// character width (the glyphs are scaled to it), the escapement turns the
// line, and a face beginning with "@" writes vertically. The faces drawings
// name map to the metric-compatible IPA fonts.
#pragma once

#include <QColor>
#include <QPainter>
#include <QString>
#include <string_view>

#include "graphics/canvas.h"

namespace vesk {

// The installed family that stands in for a face (without its "@"):
// "ＭＳ ゴシック" IPAGothic, "ＭＳ Ｐゴシック" IPAPGothic, "ＭＳ 明朝" IPAMincho,
// "ＭＳ Ｐ明朝" IPAPMincho (and their Latin names); any other face IPAGothic.
QString FamilyOfFace(std::u16string_view face);

// Writes the text with the top-left corner of its first cell at (x, y), on a
// transparent background. The painter's state is restored afterwards.
void DrawRequestedText(QPainter& painter, int x, int y, const FontRequest& font,
                       const QColor& color, std::u16string_view text);

// Width of the text along its line and the cell height, in pixels.
TextSize MeasureRequestedText(const FontRequest& font, std::u16string_view text);

}  // namespace vesk
