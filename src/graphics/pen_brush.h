// Setting up the canvas pen and brush: for a redraw, by style codes, and for
// an entity by its colour number and line type.
#pragma once

#include "attributes/gra_attribute.h"
#include "graphics/canvas.h"

namespace vesk {

// Brush style of a fill code: 1 solid, 2 horizontal, 3 vertical, 4 forward
// diagonal, 5 backward diagonal, 6 cross, 7 diagonal cross, else clear.
BrushStyle BrushStyleOfFillCode(int fill);

// Copy mode, then the whole width x height area filled with the back colour;
// the brush is left clear.
void ClearView(Canvas& c, const TgraAttribute& att, int width, int height);
// The same, except for the w x h rectangle at (x, y) that is about to be covered: the pixels
// outside it are what ClearView would leave, at the cost of the uncovered part only.
void ClearViewOutside(Canvas& c, const TgraAttribute& att, int width, int height, int x, int y,
                      int w, int h);
// Clear brush; pen colour and width; pen style by code: 1 dash, 2 dot,
// 3 dash-dot, 4 dash-dot-dot, 5 clear, anything else solid.
void SetPenAttr(Canvas& c, Color color, int style, int width);
void SetBrushAttr(Canvas& c, Color color, int fill);
void SetXorPen(Canvas& c);

// Clear brush and the thinnest pen in the colour of the colour number: solid
// for line types 1 and 31, dotted for every other line type. The pen mode is
// left as it is.
void SetEntityPen(Canvas& c, const TgraAttribute& att, int col, int ltp);
// Brush in the colour of the colour number, styled by the fill code.
void SetEntityBrush(Canvas& c, const TgraAttribute& att, int col, int fill);

}  // namespace vesk
