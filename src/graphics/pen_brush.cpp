/*
 * Turns style codes, fill codes and colour numbers into canvas pen and brush settings, and paints
 * the view in the back colour. The order of calls matters: SetPenAttr and SetEntityPen clear the
 * brush, so a fill has to be chosen after them. Neither resets the pen mode; of the functions
 * here, only the two clearing ones put Copy back after SetXorPen.
 */
#include "graphics/pen_brush.h"

#include <algorithm>

namespace vesk {

BrushStyle BrushStyleOfFillCode(int fill) {
  switch (fill) {
    case 1:
      return BrushStyle::Solid;
    case 2:
      return BrushStyle::Horizontal;
    case 3:
      return BrushStyle::Vertical;
    case 4:
      return BrushStyle::FDiagonal;
    case 5:
      return BrushStyle::BDiagonal;
    case 6:
      return BrushStyle::Cross;
    case 7:
      return BrushStyle::DiagCross;
    default:
      return BrushStyle::Clear;
  }
}

namespace {

// Pen and brush get the same colour so that a rectangle's outline blends into its fill. Copy mode
// is needed because a leftover Xor would mix with the old pixels.
void SetBackColourFill(Canvas& c, const TgraAttribute& att) {
  c.SetPenMode(PenMode::Copy);
  c.SetPenWidth(1);
  c.SetPenColor(att.GetBackColor());
  c.SetBrushColor(att.GetBackColor());
  c.SetBrushStyle(BrushStyle::Solid);
}

}  // namespace

void ClearView(Canvas& c, const TgraAttribute& att, int width, int height) {
  SetBackColourFill(c, att);
  c.Rectangle(0, 0, width, height);
  c.SetBrushStyle(BrushStyle::Clear);
}

void ClearViewOutside(Canvas& c, const TgraAttribute& att, int width, int height, int x, int y,
                      int w, int h) {
  // The kept part of the area: [left, right) x [top, bottom).
  const auto clampTo = [](long long v, int hi) {
    // Callers add in 64 bits, so x + w cannot overflow before the clamp. With width 800, x = -50
    // and w = 200, the kept columns are 0 to 150.
    return static_cast<int>(std::clamp<long long>(v, 0, hi));
  };
  const int left = clampTo(x, width);
  const int right = clampTo(static_cast<long long>(x) + w, width);
  const int top = clampTo(y, height);
  const int bottom = clampTo(static_cast<long long>(y) + h, height);
  // Nothing is kept when the rectangle is empty or lies wholly outside the area.
  if (left >= right || top >= bottom) {
    ClearView(c, att, width, height);
    return;
  }
  SetBackColourFill(c, att);
  // The bands above and below the kept part, then its left and right.
  if (top > 0) c.Rectangle(0, 0, width, top);
  if (bottom < height) c.Rectangle(0, bottom, width, height);
  // The side bands run only from top to bottom, as the first two bands already took the full
  // width.
  if (left > 0) c.Rectangle(0, top, left, bottom);
  if (right < width) c.Rectangle(right, top, width, bottom);
  c.SetBrushStyle(BrushStyle::Clear);
}

void SetPenAttr(Canvas& c, Color color, int style, int width) {
  c.SetBrushStyle(BrushStyle::Clear);
  c.SetPenColor(color);
  c.SetPenWidth(width);
  switch (style) {
    case 1:
      c.SetPenStyle(PenStyle::Dash);
      break;
    case 2:
      c.SetPenStyle(PenStyle::Dot);
      break;
    case 3:
      c.SetPenStyle(PenStyle::DashDot);
      break;
    case 4:
      c.SetPenStyle(PenStyle::DashDotDot);
      break;
    case 5:
      c.SetPenStyle(PenStyle::Clear);
      break;
    default:
      c.SetPenStyle(PenStyle::Solid);
      break;
  }
}

void SetBrushAttr(Canvas& c, Color color, int fill) {
  c.SetBrushColor(color);
  c.SetBrushStyle(BrushStyleOfFillCode(fill));
}

void SetXorPen(Canvas& c) {
  c.SetPenMode(PenMode::Xor);
}

void SetEntityPen(Canvas& c, const TgraAttribute& att, int col, int ltp) {
  c.SetBrushStyle(BrushStyle::Clear);
  c.SetPenColor(att.GetAttrColcol(col));
  c.SetPenWidth(0);
  c.SetPenStyle(ltp == 1 || ltp == 31 ? PenStyle::Solid : PenStyle::Dot);
}

// A fill code outside 1 to 7 gives a clear brush, whatever the colour.
void SetEntityBrush(Canvas& c, const TgraAttribute& att, int col, int fill) {
  c.SetBrushColor(att.GetAttrColcol(col));
  c.SetBrushStyle(BrushStyleOfFillCode(fill));
}

}  // namespace vesk
