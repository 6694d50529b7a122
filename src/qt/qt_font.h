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

// What DrawRequestedText last gave a painter, so that the glyphs of a text set it up once: one
// per painter, starting empty. Whoever else sets the painter's pen or brush clears `pen`;
// nothing else may set its font.
struct PainterTextState {
  quint64 font = 0;
  bool pen = false;
  QColor penColor;
};

// Writes the text with the top-left corner of its first cell at (x, y), on a
// transparent background. Afterwards the painter has the identity transform, no brush, a pen
// of the text's colour and the text's font, which `state` remembers.
void DrawRequestedText(QPainter& painter, PainterTextState& state, int x, int y,
                       const FontRequest& font, const QColor& color, std::u16string_view text);

// Draws the text with its baseline starting at `position`, with the pixels that
// painter.drawText gives when `font` is the painter's font. Texts of one character, as the
// drawers write them, are drawn from glyph runs kept per font and text, which skips the shaping
// of the text: the larger part of the cost of a glyph.
void DrawTextLikeQt(QPainter& painter, const QFont& font, QPointF position, const QString& text);

// Width of the text along its line and the cell height, in pixels.
TextSize MeasureRequestedText(const FontRequest& font, std::u16string_view text);

}  // namespace vesk
