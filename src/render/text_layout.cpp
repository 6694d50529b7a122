/*
 * Places the characters of a text one at a time along its baseline. Both run functions split the
 * text with CharLength, hand each character to DrawRotatedText and then move the pen by (cos a,
 * sin a) times the advance. Positions stay in unrounded drawing units along the run;
 * DrawRotatedText rounds to pixels only for the canvas call, so rounding errors do not add up from
 * character to character.
 */
#include "render/text_layout.h"

#include <cmath>

#include "data/text_helpers.h"
#include "graphics/clip.h"
#include "graphics/geometry.h"
#include "render/text_units.h"

namespace vesk {

namespace {

// The face field of a font request holds 31 characters.
constexpr std::size_t kMaxFaceLength = 31;

bool Outside(const TViewWindow& v, double x, double y) {
  return ClipPoint(x, y, v.DispX1, v.DispY1, v.DispX2, v.DispY2) != 0;
}

}  // namespace

int RoundHalfEven(double v) {
  if (std::isnan(v)) return 0;
  if (v >= 2147483647.0) return 2147483647;
  if (v <= -2147483648.0) return -2147483647 - 1;
  return static_cast<int>(std::nearbyint(v));
}

void DrawRotatedText(TDrawTarget& t, int style, double x, double y, double H, double W, double a,
                     std::u16string_view font, std::u16string_view g) {
  if (g.empty()) return;
  const double c = std::cos(a);
  const double s = std::sin(a);
  // The glyph is anchored at the top-left of its cell, H away from the baseline at a right angle:
  // for a = 0 that is (x, y + H). A cell with negative H already has that corner at (x, y).
  double x0 = x - H * s;
  double y0 = y + H * c;
  if (H < 0) {
    H = -H;
    x0 = x;
    y0 = y;
  }
  const double w = g.size() == 1 ? std::abs(W) / 2 : std::abs(W);
  const TViewWindow& v = t.view;
  const double x1 = x0 + w * c, y1 = y0 + w * s;
  if (Outside(v, x0, y0) && Outside(v, x1, y1) && Outside(v, x0 + H * s, y0 - H * c) &&
      Outside(v, x1 + H * s, y1 - H * c)) {
    return;
  }
  FontRequest request;
  request.height = RoundHalfEven(H * v.DispScale);
  request.width = RoundHalfEven(std::abs(W) * v.DispScale / 2);
  request.escapement = RoundHalfEven(a / kPi * 1800);
  // The half turn pivots on the anchor, so the anchor moves to the opposite corner, at a = 0 to
  // (x0 + W, y0 - H), and the turned glyph covers the same cell.
  if (font.starts_with(u"@@")) {
    font.remove_prefix(2);
    request.escapement += 1800;
    if (request.escapement >= 3600) request.escapement -= 3600;
    x0 += std::abs(W) * c + H * s;
    y0 += std::abs(W) * s - H * c;
  }
  request.weight = (style & kStyleBold) ? 700 : 400;
  request.italic = (style & kStyleItalic) != 0;
  request.underline = (style & kStyleUnderline) != 0;
  request.strikeOut = (style & kStyleStrikeOut) != 0;
  request.charset = IsHalfWidth(g) ? 1 : 77;
  request.face = font.substr(0, kMaxFaceLength);
  t.canvas.SetBrushStyle(BrushStyle::Clear);
  t.canvas.TextOut(RoundHalfEven((x0 - v.DispX1) * v.DispScale),
                   v.DispH - RoundHalfEven((y0 - v.DispY1) * v.DispScale), request,
                   t.canvas.PenColor(), g);
}

void DrawTextFixedPitch(TDrawTarget& t, int style, std::u16string_view font, double x, double y,
                        double a, double H, double W, double D, std::u16string_view text) {
  const double c = std::cos(a);
  const double s = std::sin(a);
  for (std::size_t i = 0; i < text.size();) {
    const std::u16string_view ch = text.substr(i, CharLength(text, i));
    DrawRotatedText(t, style, x, y, H, W, a, font, ch);
    const double advance = IsHalfWidth(ch) ? (W + D) / 2 : W + D;
    x += c * advance;
    y += s * advance;
    i += ch.size();
  }
}

// A glyph measured 200 wide and 400 high with W = 10 advances 5. The advance also goes to
// DrawRotatedText as the cell width, so the requested font width scales with it.
void DrawTextProportional(TDrawTarget& t, int style, std::u16string_view font, double x, double y,
                          double a, double H, double W, std::u16string_view text) {
  FontRequest measure;
  measure.height = -400;
  measure.charset = 1;
  measure.face = (font.starts_with(u"@@") ? font.substr(2) : font).substr(0, kMaxFaceLength);
  const double c = std::cos(a);
  const double s = std::sin(a);
  for (std::size_t i = 0; i < text.size();) {
    const std::u16string_view ch = text.substr(i, CharLength(text, i));
    const TextSize size = t.canvas.TextExtent(measure, ch);
    // A face that cannot be measured keeps the fixed-pitch cell width.
    const double advance = size.height > 0   ? static_cast<double>(size.width) / size.height * W
                           : IsHalfWidth(ch) ? W / 2
                                             : W;
    DrawRotatedText(t, style, x, y, H, advance, a, font, ch);
    x += c * advance;
    y += s * advance;
    i += ch.size();
  }
}

}  // namespace vesk
