#include "render/draw_index.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "data/group_scale.h"
#include "render/text_draw.h"
#include "search/image_ref.h"

namespace vesk {

namespace {

constexpr int kLeaf = 4;
constexpr int kFanout = 16;
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr TWorldBox kEverywhere{-kInf, -kInf, kInf, kInf};

// Grows b to hold (x, y); a value that is not finite makes it meet everything.
void Add(TWorldBox& b, double x, double y) {
  if (!std::isfinite(x) || !std::isfinite(y)) {
    b = kEverywhere;
    return;
  }
  b.x1 = std::min(b.x1, x);
  b.y1 = std::min(b.y1, y);
  b.x2 = std::max(b.x2, x);
  b.y2 = std::max(b.y2, y);
}

TWorldBox Empty() {
  return {kInf, kInf, -kInf, -kInf};
}

TWorldBox Around(double x, double y, double r) {
  TWorldBox b = Empty();
  Add(b, x - r, y - r);
  Add(b, x + r, y + r);
  if (!std::isfinite(r)) b = kEverywhere;
  return b;
}

// Every point of an ellipse with semi-axes r and r * he, however tilted,
// lies within the larger of them from its centre.
double EllipseReach(double r, double he) {
  return std::max(std::abs(r), std::abs(r * he));
}

float Down(double v) {
  float f = static_cast<float>(v);
  if (static_cast<double>(f) > v) f = std::nextafter(f, -std::numeric_limits<float>::infinity());
  return f;
}

float Up(double v) {
  float f = static_cast<float>(v);
  if (static_cast<double>(f) < v) f = std::nextafter(f, std::numeric_limits<float>::infinity());
  return f;
}

// Position of (x, y) on the Hilbert curve through a 65536 x 65536 grid.
std::uint32_t HilbertKey(std::uint32_t x, std::uint32_t y) {
  std::uint32_t d = 0;
  for (std::uint32_t s = 1u << 15; s > 0; s >>= 1) {
    const std::uint32_t rx = (x & s) ? 1 : 0;
    const std::uint32_t ry = (y & s) ? 1 : 0;
    d += s * s * ((3 * rx) ^ ry);
    if (ry == 0) {
      if (rx == 1) {
        x = 0xFFFF - x;
        y = 0xFFFF - y;
      }
      std::swap(x, y);
    }
  }
  return d;
}

// What a text can draw: its glyph band and its line, and its image area.
TWorldBox TextBox(const TJGdata& jg, const TJwwEntText& e) {
  TWorldBox b = Empty();
  const TextCover c = GetTextCover(jg, e);
  if (c.drawn) {
    if (!c.fixedLayout) return kEverywhere;
    Add(b, c.lineFrom.x, c.lineFrom.y);
    Add(b, c.lineTo.x, c.lineTo.y);
    if (c.glyphs) {
      for (const TGraph_Point& p : c.corners)
        Add(b, p.x, p.y);
    }
  }
  if (IsDrawableImageRef(e.st)) {
    const TImageRef ref = ParseImageRef(e.st);
    const double f = GroupScale(jg, e.att.LGrp);
    Add(b, e.x1 / f, e.y1 / f);
    Add(b, e.x1 / f + ref.width, e.y1 / f + ref.height);
  }
  return b;
}

TWorldBox LineBox(const TJGdata& jg, const TJwwEntLine& e) {
  const double f = GroupScale(jg, e.att.LGrp);
  TWorldBox b = Empty();
  Add(b, e.x1 / f, e.y1 / f);
  Add(b, e.x2 / f, e.y2 / f);
  return b;
}

template <class T>
TWorldBox CornerBox(const TJGdata& jg, const T& e, std::initializer_list<double> xy) {
  const double f = GroupScale(jg, e.att.LGrp);
  TWorldBox b = Empty();
  for (auto it = xy.begin(); it != xy.end(); it += 2)
    Add(b, it[0] / f, it[1] / f);
  return b;
}

// A point or mark symbol: at most 7.6 times its size from its position
// (the arrowheads), or a circle of the colour's width or point radius.
TWorldBox SymbolBox(const TJGdata& jg, const TgraAttribute& att, const TJwwEntAttr& a, double x,
                    double y, double size, bool mark) {
  const double f = GroupScale(jg, a.LGrp);
  const double s = size <= 1e-10 ? 1.0 : size;
  double r = std::abs(att.EntityWidth(a.Col, a.Wid) / 2.0 + att.GetAttrColten(a.Col));
  if (mark) r = std::max({r, 7.61 * std::abs(s), std::abs(att.GetAttrColwid(a.Col) * s)});
  return Around(x / f, y / f, r);
}

template <class T, class BoxOf>
std::vector<TWorldBox> BoxesOf(const EntArray<T>& list, int count, BoxOf boxOf) {
  std::vector<TWorldBox> boxes(static_cast<std::size_t>(std::max(count, 0)));
  for (int i = 0; i < count; ++i)
    boxes[i] = boxOf(list[i]);
  return boxes;
}

// The brush is the one canvas state that a drawer uses without setting it
// (the open arrowhead mark fills with whatever brush is in force). Drawing
// every entity that sets a brush and might be the last to do so before such
// a mark keeps that state as a full redraw leaves it: the last entity of each
// solid list, the last image area, and the marks that fill.
void KeepLastBrush(std::vector<TWorldBox>& boxes) {
  if (!boxes.empty()) boxes.back() = kEverywhere;
}

}  // namespace

void TListIndex::Build(const std::vector<TWorldBox>& boxes) {
  count_ = static_cast<int>(boxes.size());
  levels_.clear();
  order_.clear();
  marks_.clear();
  if (count_ == 0) return;
  // Boxes as floats, rounded outwards; a box with a value that is not a
  // number or not finite meets everything.
  std::vector<Box> fbox(boxes.size());
  TWorldBox frame = Empty();
  const float inf = std::numeric_limits<float>::infinity();
  for (std::size_t i = 0; i < boxes.size(); ++i) {
    const TWorldBox& b = boxes[i];
    if (std::isnan(b.x1) || std::isnan(b.y1) || std::isnan(b.x2) || std::isnan(b.y2)) {
      fbox[i] = {-inf, -inf, inf, inf};
    } else if (b.x1 > b.x2 || b.y1 > b.y2) {
      fbox[i] = {inf, inf, -inf, -inf};  // draws nothing: met by no view
    } else if (!std::isfinite(b.x1) || !std::isfinite(b.y1) || !std::isfinite(b.x2) ||
               !std::isfinite(b.y2)) {
      fbox[i] = {-inf, -inf, inf, inf};
    } else {
      fbox[i] = {Down(b.x1), Down(b.y1), Up(b.x2), Up(b.y2)};
      Add(frame, (b.x1 + b.x2) / 2, (b.y1 + b.y2) / 2);
    }
  }
  // Sort by the Hilbert value of the centre; entities that meet everything
  // or nothing go last, so that they share as few leaves as possible.
  std::vector<std::uint64_t> keys(boxes.size());
  const double w = frame.x2 > frame.x1 ? frame.x2 - frame.x1 : 1.0;
  const double h = frame.y2 > frame.y1 ? frame.y2 - frame.y1 : 1.0;
  for (std::size_t i = 0; i < boxes.size(); ++i) {
    const Box& b = fbox[i];
    std::uint64_t key = 0xFFFFFFFFull;
    if (std::isfinite(b.x1) && std::isfinite(b.x2) && std::isfinite(b.y1) && std::isfinite(b.y2)) {
      const double cx = ((b.x1 + static_cast<double>(b.x2)) / 2 - frame.x1) / w;
      const double cy = ((b.y1 + static_cast<double>(b.y2)) / 2 - frame.y1) / h;
      const auto cell = [](double v) {
        return static_cast<std::uint32_t>(std::clamp(v, 0.0, 1.0) * 65535.0);
      };
      key = HilbertKey(cell(cx), cell(cy));
    }
    keys[i] = key << 32 | i;
  }
  std::sort(keys.begin(), keys.end());
  order_.resize(boxes.size());
  for (std::size_t i = 0; i < keys.size(); ++i)
    order_[i] = static_cast<std::uint32_t>(keys[i] & 0xFFFFFFFFu);

  const auto unite = [](Box& a, const Box& b) {
    a.x1 = std::min(a.x1, b.x1);
    a.y1 = std::min(a.y1, b.y1);
    a.x2 = std::max(a.x2, b.x2);
    a.y2 = std::max(a.y2, b.y2);
  };
  std::vector<Box> leaves((order_.size() + kLeaf - 1) / kLeaf);
  for (std::size_t j = 0; j < leaves.size(); ++j) {
    leaves[j] = fbox[order_[j * kLeaf]];
    for (std::size_t k = j * kLeaf + 1; k < std::min(order_.size(), (j + 1) * kLeaf); ++k)
      unite(leaves[j], fbox[order_[k]]);
  }
  levels_.push_back(std::move(leaves));
  while (levels_.back().size() > 1) {
    const std::vector<Box>& below = levels_.back();
    std::vector<Box> up((below.size() + kFanout - 1) / kFanout);
    for (std::size_t j = 0; j < up.size(); ++j) {
      up[j] = below[j * kFanout];
      for (std::size_t k = j * kFanout + 1; k < std::min(below.size(), (j + 1) * kFanout); ++k)
        unite(up[j], below[k]);
    }
    levels_.push_back(std::move(up));
  }
  all_ = levels_.back()[0];
}

std::size_t TListIndex::Bytes() const {
  std::size_t n = order_.size() * sizeof(std::uint32_t);
  for (const std::vector<Box>& level : levels_)
    n += level.size() * sizeof(Box);
  return n + (static_cast<std::size_t>(count_) + 63) / 64 * sizeof(std::uint64_t);
}

bool TListIndex::Covers(const TWorldBox& r) const {
  return count_ == 0 || (r.x1 <= all_.x1 && r.y1 <= all_.y1 && r.x2 >= all_.x2 && r.y2 >= all_.y2);
}

void TListIndex::Mark(const TWorldBox& r) const {
  marks_.assign((static_cast<std::size_t>(count_) + 63) / 64, 0);
  const Box q{Down(r.x1), Down(r.y1), Up(r.x2), Up(r.y2)};
  const int top = static_cast<int>(levels_.size()) - 1;
  for (int node = 0; node < static_cast<int>(levels_[top].size()); ++node)
    MarkNode(q, top, node);
}

void TListIndex::MarkNode(const Box& r, int level, int node) const {
  const Box& b = levels_[level][node];
  if (b.x1 > r.x2 || b.x2 < r.x1 || b.y1 > r.y2 || b.y2 < r.y1) return;
  if (level == 0) {
    const int end = std::min(count_, (node + 1) * kLeaf);
    for (int k = node * kLeaf; k < end; ++k) {
      const std::uint32_t i = order_[k];
      marks_[i / 64] |= std::uint64_t{1} << (i % 64);
    }
    return;
  }
  const int end = std::min(static_cast<int>(levels_[level - 1].size()), (node + 1) * kFanout);
  for (int child = node * kFanout; child < end; ++child)
    MarkNode(r, level - 1, child);
}

void TDrawIndex::Build(const TJGdata& jg, const TgraAttribute& att) {
  std::vector<TWorldBox> texts =
      BoxesOf(jg.EntText, jg.EntTextN, [&](const TJwwEntText& e) { return TextBox(jg, e); });
  for (int i = jg.EntTextN - 1; i >= 0; --i) {
    if (IsDrawableImageRef(jg.EntText[i].st)) {
      texts[i] = kEverywhere;
      break;
    }
  }
  Text.Build(texts);

  const auto solids = [&](TListIndex& index, const auto& list, int count, auto boxOf) {
    std::vector<TWorldBox> boxes = BoxesOf(list, count, boxOf);
    KeepLastBrush(boxes);
    index.Build(boxes);
  };
  solids(Sld2, jg.EntSld2, jg.EntSld2N, [&](const TJwwEntSld2& e) {
    return CornerBox(jg, e, {e.x1, e.y1, e.x2, e.y2});
  });
  solids(Sld3, jg.EntSld3, jg.EntSld3N, [&](const TJwwEntSld3& e) {
    return CornerBox(jg, e, {e.x1, e.y1, e.x2, e.y2, e.x3, e.y3});
  });
  solids(Sld4, jg.EntSld4, jg.EntSld4N, [&](const TJwwEntSld4& e) {
    return CornerBox(jg, e, {e.x1, e.y1, e.x2, e.y2, e.x3, e.y3, e.x4, e.y4});
  });
  // A solid with a corner fillet reaches the meeting point of its end
  // tangents, which can lie anywhere: it is always visited.
  solids(SldC, jg.EntSldC, jg.EntSldCN, [&](const TJwwEntSldC& e) {
    if (e.fl != 0 && e.fl != 5 && e.fl != 100) return kEverywhere;
    const double f = GroupScale(jg, e.att.LGrp);
    return Around(e.cx / f, e.cy / f, EllipseReach(e.cr / f, e.he));
  });
  solids(SldE, jg.EntSldE, jg.EntSldEN, [&](const TJwwEntSldC& e) {
    const double f = GroupScale(jg, e.att.LGrp);
    return Around(e.cx / f, e.cy / f, EllipseReach(e.cr / f, e.he));
  });
  // Rings: the outer curve, and an inner one of radius ri whose flatness is
  // he, or (offset rings) one that keeps its distance from the outer curve.
  const auto ring = [&](const TJwwEntSldD& e, bool offset) {
    const double f = GroupScale(jg, e.att.LGrp);
    const double r = e.cr / f;
    const double ri = e.ri / f;
    const double h2 = !offset ? e.he : ri != 0.0 ? (e.he * r - r) / ri + 1 : 0.0;
    return Around(e.cx / f, e.cy / f, std::max(EllipseReach(r, e.he), EllipseReach(ri, h2)));
  };
  solids(SldO, jg.EntSldO, jg.EntSldON, [&](const TJwwEntSldD& e) { return ring(e, false); });
  solids(SldG, jg.EntSldG, jg.EntSldGN, [&](const TJwwEntSldD& e) { return ring(e, true); });

  Line.Build(
      BoxesOf(jg.EntLine, jg.EntLineN, [&](const TJwwEntLine& e) { return LineBox(jg, e); }));
  Circ.Build(BoxesOf(jg.EntCirc, jg.EntCircN, [&](const TJwwEntCircle& e) {
    const double f = GroupScale(jg, e.att.LGrp);
    return Around(e.cx / f, e.cy / f, std::abs(e.cr / f));
  }));
  Arc.Build(BoxesOf(jg.EntArc, jg.EntArcN, [&](const TJwwEntArc& e) {
    const double f = GroupScale(jg, e.att.LGrp);
    return Around(e.cx / f, e.cy / f, EllipseReach(e.cr / f, e.he));
  }));
  Pnt.Build(BoxesOf(jg.EntPnt, jg.EntPntN, [&](const TJwwEntPnt& e) {
    return SymbolBox(jg, att, e.att, e.px, e.py, 1.0, false);
  }));
  Mark.Build(BoxesOf(jg.EntMark, jg.EntMarkN, [&](const TJwwEntMark& e) {
    if (e.cod == 1 || e.cod == 2 || e.cod == 5 || e.cod == 6) return kEverywhere;
    return SymbolBox(jg, att, e.att, e.px, e.py, e.bai, e.cod != 0);
  }));
  Dim.Build(BoxesOf(jg.EntDim, jg.EntDimN, [&](const TJwwEntDim& e) {
    TWorldBox b = LineBox(jg, e.lin);
    const TWorldBox t = TextBox(jg, e.txt);
    if (t.x1 <= t.x2) {
      Add(b, t.x1, t.y1);
      Add(b, t.x2, t.y2);
    }
    return b;
  }));
}

bool TDrawIndex::Fits(const TJGdata& jg) const {
  return Text.Count() == jg.EntTextN && Sld2.Count() == jg.EntSld2N &&
         Sld3.Count() == jg.EntSld3N && Sld4.Count() == jg.EntSld4N &&
         SldC.Count() == jg.EntSldCN && SldE.Count() == jg.EntSldEN &&
         SldO.Count() == jg.EntSldON && SldG.Count() == jg.EntSldGN &&
         Line.Count() == jg.EntLineN && Circ.Count() == jg.EntCircN && Arc.Count() == jg.EntArcN &&
         Pnt.Count() == jg.EntPntN && Mark.Count() == jg.EntMarkN && Dim.Count() == jg.EntDimN;
}

std::size_t TDrawIndex::Bytes() const {
  std::size_t n = 0;
  for (const TListIndex* l : {&Text, &Sld2, &Sld3, &Sld4, &SldC, &SldE, &SldO, &SldG, &Line, &Circ,
                              &Arc, &Pnt, &Mark, &Dim})
    n += l->Bytes();
  return n;
}

}  // namespace vesk
