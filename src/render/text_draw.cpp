#include "render/text_draw.h"

#include <bit>
#include <cmath>
#include <cstdint>

#include "data/group_scale.h"
#include "data/text_helpers.h"
#include "graphics/geometry.h"
#include "graphics/pen_brush.h"
#include "graphics/world_draw.h"
#include "render/coded_text.h"
#include "render/shape_drawers.h"
#include "render/text_layout.h"
#include "render/text_units.h"
#include "search/image_ref.h"

namespace vesk {

namespace {

bool Unreadable(double size, double scale) {
  const double a = std::abs(size);
  return a < 1e-12 || a * scale < 6 || a * scale > 1000;
}

// Layout markers at the end of a text: "･" spreads the characters over one
// more half cell, a closing run of "・" over that many more cells, and "^"
// with a digit n shrinks the text to leave n half cells free.
struct Markers {
  double Q = 0;  // spacing of every character but the last; 0 without markers
  bool E = false;
  int k = 0;
  int N = 0;
};

Markers ScanMarkers(std::u16string_view text, double D) {
  Markers m;
  // A text that ends in anything but a marker, or in a digit without its
  // caret, has none (the last character clears them all). Q only matters
  // with a marker, so such a text (nearly every one) is not walked.
  const std::size_t size = text.size();
  const char16_t last = size > 0 ? text[size - 1] : u'\0';
  const bool digit = last >= u'1' && last <= u'9';
  if (!(last == u'･' || last == u'・' || last == u'^' ||
        (digit && size >= 2 && text[size - 2] == u'^')))
    return m;
  bool caret = false;
  for (std::size_t i = 0; i < text.size();) {
    const std::size_t n = CharLength(text, i);
    // A surrogate pair is none of the one-unit characters below.
    const char16_t c = n == 1 ? text[i] : u'\0';
    const bool last = i + n >= text.size();
    if (!last) m.Q += n == 1 && IsHalfWidth(c) ? D / 2 : D;
    if (c == u'･' && last) {
      m.E = true;
      caret = false;
    } else if (c == u'・') {
      ++m.k;
      caret = false;
    } else if (c == u'^') {
      m.N = 0;
      caret = true;
    } else if (caret && c >= u'1' && c <= u'9') {
      m.N = c - u'0';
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

// The share of its size that a closing "^" and digit n leave a text of U0
// units: (U0 - n) / U0, or 1 when there is no such pair or fewer than two
// units would remain.
double CondenseRatio(std::u16string_view text) {
  const int N = ScanMarkers(text, 0).N;
  if (N <= 0) return 1.0;
  const int U0 = CountWidthUnits(text);
  if (U0 - N < 2) return 1.0;
  return static_cast<double>(U0 - N) / U0;
}

// The drawn run of a text condensed by a closing "^n" (the text without the
// pair, shrunk) as a share of its stored run; 1 for any other text.
double CondensedRunShare(std::u16string_view text, double W, double D) {
  const double r = CondenseRatio(text);
  if (r == 1.0) return 1.0;
  const double stored = GetTextRunLength(text, W, D);
  if (stored == 0.0) return 1.0;
  return r * GetTextRunLength(text.substr(0, text.size() - 2), W, D) / stored;
}

// Where the drawer puts a text entity: its bottom-left corner (bx, by) after
// the anchor offset, the end of its direction vector (ex, ey), and its sizes.
struct TextPlacement {
  double bx = 0, by = 0, ex = 0, ey = 0;
  double H = 0, W = 0, D = 0;
  double run = 0;  // the stored run: GetTextRunLength(e.st, e.mw, e.md)
};

TextPlacement PlaceText(const TJGdata& jg, const TJwwEntText& e) {
  const double f = GroupScale(jg, e.att.LGrp);
  const bool vertical = e.no == 1;
  const double run = GetTextRunLength(e.st, e.mw, e.md);
  double L = run;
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
  // A condensed text is drawn shorter than it is stored: the offset along it
  // follows the drawn run, so that a centred or right-aligned text stays
  // centred on or ends at its base point.
  dx *= CondensedRunShare(e.st, e.mw, e.md);
  const double a = GetAngle(e.x2, e.y2);
  TextPlacement p;
  p.bx = e.x1 / f + RotateX(dx, dy, 0, 0, a);
  p.by = e.y1 / f + RotateY(dx, dy, 0, 0, a);
  p.ex = p.bx + e.x2 / f;
  p.ey = p.by + e.y2 / f;
  p.H = vertical ? e.mw : e.mh;
  p.W = vertical ? e.mh : e.mw;
  p.D = e.md;
  p.run = run;
  return p;
}

void DrawTextEntity(const TJGdata& jg, TDrawTarget& t, const TextVarContext& vars,
                    const TJwwEntText& e) {
  SetEntityPen(t.canvas, t.GraAtt, e.att.Col, 1);
  const TextPlacement p = PlaceText(jg, e);
  FontField field = ReadFontField(e.fo);
  if (e.no == 1) field.face.insert(0, u"@");
  DrawTextString(t, vars, field.style, field.face, p.bx, p.by, p.ex, p.ey, p.H, p.W, p.D, e.st);
}

// Spacings this small set the text proportionally.
bool IsProportional(double D) {
  return D >= 0.0009999999 && D <= 0.0100000001;
}

// A text ready to set: its start, direction and sizes after writing a
// negative width backwards, and its characters and sizes after the layout
// markers at its end.
struct LaidOutText {
  double x = 0, y = 0, a = 0, W = 0, D = 0;
  std::u16string_view text;
};

LaidOutText LayOut(double bx, double by, double ex, double ey, double W, double D,
                   std::u16string_view text) {
  const double shrink = CondenseRatio(text);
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
    return text.empty() ? 0 : CountWidthUnits(text.substr(0, text.size() - 1));
  };
  if (m.E) {
    text.remove_suffix(1);
    const int U = unitsButLastUnit();
    if (U > 0) {
      D = 2 * (W / 2 + m.Q) / U;
      m.Q = W / 2 + m.Q;
    }
  }
  if (m.k > 0) {
    text.remove_suffix(std::min<std::size_t>(m.k, text.size()));
    const int U = unitsButLastUnit();
    if (U > 0) D = 2 * (m.k * W + m.Q) / U;
  }
  if (m.N > 0) {
    text.remove_suffix(std::min<std::size_t>(2, text.size()));
    W *= shrink;
    D *= shrink;
  }
  return {bx, by, a, W, D, text};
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
  if (IsDrawableImageRef(e.st)) return;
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
                    std::u16string_view text) {
  if (CountWidthUnits(text) == 0) return;
  const double scale = t.view.DispScale;
  if (Unreadable(H, scale) || Unreadable(W, scale)) {
    t.canvas.SetPenWidth(3);
    DrawWorldLine(t, bx, by, ex, ey);
    return;
  }
  LaidOutText l = LayOut(bx, by, ex, ey, W, D, text);
  const ExpandedText expanded = ExpandTextVariable(std::u16string(l.text), l.W, l.D, vars);
  if (IsProportional(l.D)) {
    DrawTextProportional(t, style, font, l.x, l.y, l.a, H, l.W, expanded.text);
  } else if (expanded.isVariable || expanded.text.find(u'^') == std::u16string::npos) {
    DrawTextFixedPitch(t, style, font, l.x, l.y, l.a, H, l.W, l.D, expanded.text);
  } else {
    DrawCodedText(t, style, font, l.x, l.y, l.a, H, l.W, l.D, expanded.text);
  }
}

TextCover GetTextCover(const TJGdata& jg, const TJwwEntText& e) {
  TextCover c;
  // Every character counts at least one unit: only an empty text has none.
  if (e.st.empty()) return c;
  const TextPlacement p = PlaceText(jg, e);
  c.drawn = true;
  c.lineFrom = {p.bx, p.by};
  c.lineTo = {p.ex, p.ey};
  if (std::abs(p.H) < 1e-12 || std::abs(p.W) < 1e-12) return c;
  const LaidOutText l = LayOut(p.bx, p.by, p.ex, p.ey, p.W, p.D, e.st);
  c.fixedLayout = !IsProportional(l.D) && !MayNameVariable(l.text);
  // Most texts are laid out as stored: then the run is the one placing measured.
  const bool asStored = l.text.size() == e.st.size() &&
                        std::bit_cast<std::uint64_t>(l.W) == std::bit_cast<std::uint64_t>(e.mw) &&
                        std::bit_cast<std::uint64_t>(l.D) == std::bit_cast<std::uint64_t>(e.md);
  const double run = asStored ? p.run : GetTextRunLength(l.text, l.W, l.D);
  const double ux = CosOf(l.a), uy = SinOf(l.a);
  // The cells stand on the baseline, or hang below it for a negative height.
  const double h = p.H;
  const double nx = -h * uy, ny = h * ux;
  c.glyphs = true;
  c.corners[0] = {l.x, l.y};
  c.corners[1] = {l.x + run * ux, l.y + run * uy};
  c.corners[2] = {l.x + nx, l.y + ny};
  c.corners[3] = {l.x + run * ux + nx, l.y + run * uy + ny};
  return c;
}

}  // namespace vesk
