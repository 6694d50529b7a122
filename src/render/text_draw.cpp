#include "render/text_draw.h"

#include <cmath>

#include "data/group_scale.h"
#include "data/text_helpers.h"
#include "graphics/geometry.h"
#include "graphics/pen_brush.h"
#include "graphics/world_draw.h"
#include "render/coded_text.h"
#include "render/shape_drawers.h"
#include "render/text_layout.h"
#include "render/text_units.h"

namespace vesk {

namespace {

bool IsImageReference(const std::u16string& st) {
  return st.starts_with(u"^@BM") && IndexOfText(u",", st) >= 0;
}

bool Unreadable(double size, double scale) {
  const double a = std::abs(size);
  return a < 1e-12 || a * scale < 6 || a * scale > 1000;
}

// Layout markers at the end of a text: "･" spreads the characters over one
// more half cell, a closing run of "・" over that many more cells, and "^"
// with a digit n shrinks the text to leave n half cells free.
struct Markers {
  double Q = 0;  // spacing of every character but the last
  bool E = false;
  int k = 0;
  int N = 0;
};

Markers ScanMarkers(std::u16string_view text, double D) {
  Markers m;
  bool caret = false;
  for (std::size_t i = 0; i < text.size();) {
    const std::size_t n = CharLength(text, i);
    const std::u16string_view ch = text.substr(i, n);
    const bool last = i + n >= text.size();
    if (!last) m.Q += IsHalfWidthChar(ch) ? D / 2 : D;
    if (ch == u"･" && last) {
      m.E = true;
      caret = false;
    } else if (ch == u"・") {
      ++m.k;
      caret = false;
    } else if (ch == u"^") {
      m.N = 0;
      caret = true;
    } else if (caret && ch.size() == 1 && ch[0] >= u'1' && ch[0] <= u'9') {
      m.N = ch[0] - u'0';
      caret = false;
    } else {
      m.E = false;
      m.k = 0;
      m.N = 0;
      caret = false;
    }
    i += n;
  }
  return m;
}

void DrawTextEntity(const TJGdata& jg, TDrawTarget& t, const TextVarContext& vars,
                    const TJwwEntText& e) {
  const double f = GroupScale(jg, e.att.LGrp);
  SetEntityPen(t.canvas, t.GraAtt, e.att.Col, 1);
  const bool vertical = e.no == 1;
  double L = GetTextRunLength(e.st, e.mw, e.md);
  double T = e.mh;
  if (vertical) std::swap(L, T);
  double dx = 0, dy = 0;
  switch (e.cc) {
    case 1:
      dx = -L / 2;
      break;
    case 2:
      dx = -L;
      break;
    case 3:
      dy = -T / 2;
      break;
    case 4:
      dx = -L / 2;
      dy = -T / 2;
      break;
    case 5:
      dx = -L;
      dy = -T / 2;
      break;
    case 6:
      dy = -T;
      break;
    case 7:
      dx = -L / 2;
      dy = -T;
      break;
    case 8:
      dx = -L;
      dy = -T;
      break;
    default:
      break;
  }
  const double a = GetAngle(e.x2, e.y2);
  const double bx = e.x1 / f + RotateX(dx, dy, 0, 0, a);
  const double by = e.y1 / f + RotateY(dx, dy, 0, 0, a);
  const double ex = bx + e.x2 / f;
  const double ey = by + e.y2 / f;
  const double H = vertical ? e.mw : e.mh;
  const double W = vertical ? e.mh : e.mw;
  FontField field = ReadFontField(e.fo);
  if (vertical) field.face.insert(0, u"@");
  DrawTextString(t, vars, field.style, field.face, bx, by, ex, ey, H, W, e.md, e.st);
}

}  // namespace

FontField ReadFontField(std::u16string_view n) {
  FontField field;
  if (n.ends_with(u"!/") || n.ends_with(u"/!")) {
    n.remove_suffix(2);
    field.style = kStyleBold | kStyleItalic;
  } else if (n.ends_with(u"/")) {
    n.remove_suffix(1);
    field.style = kStyleItalic;
  } else if (n.ends_with(u"!")) {
    n.remove_suffix(1);
    field.style = kStyleBold;
  }
  if (n.starts_with(u"<")) n.remove_prefix(1);
  if (n.ends_with(u">")) n.remove_suffix(1);
  field.face = n;
  return field;
}

void GLDrawText(const TJGdata& jg, TDrawTarget& t, const TextVarContext& vars,
                const TJwwEntText& e) {
  if (IsImageReference(e.st)) return;
  DrawTextEntity(jg, t, vars, e);
}

void GLDrawText2(const TJGdata& jg, TDrawTarget& t, const TextVarContext& vars,
                 const TJwwEntText& e) {
  DrawTextEntity(jg, t, vars, e);
}

void GLDrawDim(const TJGdata& jg, TDrawTarget& t, const TextVarContext& vars, const TJwwEntDim& e) {
  GLDrawLine(jg, t, e.lin);
  GLDrawText(jg, t, vars, e.txt);
}

void DrawTextString(TDrawTarget& t, const TextVarContext& vars, int style, std::u16string_view font,
                    double bx, double by, double ex, double ey, double H, double W, double D,
                    std::u16string text) {
  const int U0 = CountWidthUnits(text);
  if (U0 == 0) return;
  const double scale = t.view.DispScale;
  if (Unreadable(H, scale) || Unreadable(W, scale)) {
    t.canvas.SetPenWidth(3);
    DrawWorldLine(t, bx, by, ex, ey);
    return;
  }
  double a = GetAngle(ex - bx, ey - by);
  if (W < 0) {
    W = -W;
    D = -D;
    a += kPi;
    std::swap(bx, ex);
    std::swap(by, ey);
  }
  Markers m = ScanMarkers(text, D);
  // Units of the text without its last code unit.
  const auto unitsButLastUnit = [&] {
    return text.empty() ? 0 : CountWidthUnits(std::u16string_view(text).substr(0, text.size() - 1));
  };
  if (m.E) {
    text.pop_back();
    const int U = unitsButLastUnit();
    if (U > 0) {
      D = 2 * (W / 2 + m.Q) / U;
      m.Q = W / 2 + m.Q;
    }
  }
  if (m.k > 0) {
    text.erase(text.size() - std::min<std::size_t>(m.k, text.size()));
    const int U = unitsButLastUnit();
    if (U > 0) D = 2 * (m.k * W + m.Q) / U;
  }
  if (m.N > 0) {
    text.erase(text.size() - std::min<std::size_t>(2, text.size()));
    if (U0 - m.N >= 2) {
      const double r = static_cast<double>(U0 - m.N) / U0;
      W *= r;
      D *= r;
    }
  }
  const ExpandedText expanded = ExpandTextVariable(text, W, D, vars);
  if (D >= 0.0009999999 && D <= 0.0100000001) {
    DrawTextProportional(t, style, font, bx, by, a, H, W, expanded.text);
  } else if (expanded.isVariable || expanded.text.find(u'^') == std::u16string::npos) {
    DrawTextFixedPitch(t, style, font, bx, by, a, H, W, D, expanded.text);
  } else {
    DrawCodedText(t, style, font, bx, by, a, H, W, D, expanded.text);
  }
}

}  // namespace vesk
