#include "render/draw_index.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <memory>
#include <string_view>

#include "data/group_scale.h"
#include "graphics/ellipse.h"
#include "platform/vector_state.h"
#include "render/image_drawer.h"
#include "render/text_draw.h"
#include "search/image_ref.h"

namespace vesk {

namespace {

constexpr int kLeaf = 4;
constexpr int kFanout = 16;
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr TWorldBox kEverywhere{-kInf, -kInf, kInf, kInf};

// Grows b to hold (x, y); a value that is not finite makes it meet everything.
[[gnu::always_inline]] inline void Add(TWorldBox& b, double x, double y) {
  if (!std::isfinite(x) || !std::isfinite(y)) {
    b = kEverywhere;
    return;
  }
  b.x1 = std::min(b.x1, x);
  b.y1 = std::min(b.y1, y);
  b.x2 = std::max(b.x2, x);
  b.y2 = std::max(b.y2, y);
}

[[gnu::always_inline]] inline TWorldBox Empty() {
  return {kInf, kInf, -kInf, -kInf};
}

[[gnu::always_inline]] inline TWorldBox Around(double x, double y, double r) {
  TWorldBox b = Empty();
  Add(b, x - r, y - r);
  Add(b, x + r, y + r);
  if (!std::isfinite(r)) b = kEverywhere;
  return b;
}

// Every point of an ellipse with semi-axes r and r * he, however tilted,
// lies within the larger of them from its centre.
[[gnu::always_inline]] inline double EllipseReach(double r, double he) {
  return std::max(std::abs(r), std::abs(r * he));
}

// The bits of a 10-bit value spread to the even positions of 20.
constexpr std::uint32_t Spread(std::uint32_t v) {
  v = (v | (v << 8)) & 0x00FF00FFu;
  v = (v | (v << 4)) & 0x0F0F0F0Fu;
  v = (v | (v << 2)) & 0x33333333u;
  v = (v | (v << 1)) & 0x55555555u;
  return v;
}

// Spread of every 10-bit value: two loads instead of twenty steps a key.
constexpr std::array<std::uint32_t, 1024> kSpread = [] {
  std::array<std::uint32_t, 1024> table{};
  for (std::uint32_t v = 0; v < table.size(); ++v)
    table[v] = Spread(v);
  return table;
}();

// Position of the cell (x, y) of a 1024 x 1024 grid on the Z-order curve.
std::uint32_t ZOrderKey(std::uint32_t x, std::uint32_t y) {
  return kSpread[x] | (kSpread[y] << 1);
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
  if (const std::optional<TImageArea> area = ImageArea(jg, e)) {
    Add(b, area->x1, area->y1);
    Add(b, area->x2, area->y2);
  }
  return b;
}

[[gnu::always_inline]] inline TWorldBox LineBox(const TJGdata& jg, const TJwwEntLine& e) {
  const double f = GroupScale(jg, e.att.LGrp);
  TWorldBox b = Empty();
  Add(b, e.x1 / f, e.y1 / f);
  Add(b, e.x2 / f, e.y2 / f);
  return b;
}

template <class T>
[[gnu::always_inline]] inline TWorldBox CornerBox(const TJGdata& jg, const T& e,
                                                  std::initializer_list<double> xy) {
  const double f = GroupScale(jg, e.att.LGrp);
  TWorldBox b = Empty();
  for (auto it = xy.begin(); it != xy.end(); it += 2)
    Add(b, it[0] / f, it[1] / f);
  return b;
}

// A point or mark symbol: at most 7.6 times its size from its position
// (the arrowheads), or a circle of the colour's width or point radius.
[[gnu::always_inline]] inline TWorldBox SymbolBox(const TJGdata& jg, const TgraAttribute& att,
                                                  const TJwwEntAttr& a, double x, double y,
                                                  double size, bool mark) {
  const double f = GroupScale(jg, a.LGrp);
  const double s = size <= 1e-10 ? 1.0 : size;
  double r = std::abs(att.EntityWidth(a.Col, a.Wid) / 2.0 + att.GetAttrColten(a.Col));
  if (mark) r = std::max({r, 7.61 * std::abs(s), std::abs(att.GetAttrColwid(a.Col) * s)});
  return Around(x / f, y / f, r);
}

// Indexes the records of list; the one at `always`, if any, meets every view.
template <class T, class BoxOf>
void BuildList(TListIndex& index, TListIndex::Scratch& scratch, const EntArray<T>& list, int count,
               BoxOf boxOf, int always) {
  // The records are read once, in order, and the hardware does not fetch
  // them ahead well enough across the list's blocks: asking for the one eight
  // places on took a third off the line boxes of a 10^6 list.
  index.Build(
      count,
      [&](int i) {
        if (i + 8 < count) __builtin_prefetch(&list[i + 8]);
        return i == always ? kEverywhere : boxOf(list[i]);
      },
      scratch);
}

}  // namespace

void TListIndex::Scratch::Reserve(std::size_t n) {
  if (n <= size_) return;
  boxes_ = std::make_unique_for_overwrite<Box[]>(n);
  keys_ = std::make_unique_for_overwrite<std::uint64_t[]>(n);
  sorted_ = std::make_unique_for_overwrite<std::uint64_t[]>(n);
  size_ = n;
}

void TListIndex::Pack(Scratch& scratch, std::size_t n, const Box& all) {
  count_ = static_cast<int>(n);
  levels_.clear();
  order_.reset();
  marks_.clear();
  all_ = all;
  if (count_ == 0) return;
  const Box* const fbox = scratch.boxes_.get();
  // Sort by the Z-order value of the centre on a 1024 x 1024 grid over the
  // drawing (two stable passes of ten bits, so equal cells keep list order);
  // entities that meet everything or nothing go last, so that they share as
  // few leaves as possible. Both passes count their digits in the pass that
  // makes the keys; the second pass writes the entity indices in place.
  constexpr std::uint64_t kLast = 1u << 20;
  constexpr std::size_t kBuckets = 1025;
  const double x0 = all_.x1, y0 = all_.y1;
  const double w = all_.x2 > all_.x1 ? static_cast<double>(all_.x2) - x0 : 1.0;
  const double h = all_.y2 > all_.y1 ? static_cast<double>(all_.y2) - y0 : 1.0;
  const double sx = 1023.0 / w, sy = 1023.0 / h;
  const auto cell = [](double v) { return static_cast<std::uint32_t>(std::clamp(v, 0.0, 1023.0)); };
  // The low ten bits of the key, and the rest: 0 … 1023, or 1024 for the last.
  const auto low = [](std::uint64_t p) { return static_cast<std::uint32_t>(p >> 32) & 1023u; };
  const auto high = [](std::uint64_t p) { return static_cast<std::uint32_t>(p >> 42); };
  std::uint64_t* const keys = scratch.keys_.get();
  std::uint64_t* const sorted = scratch.sorted_.get();
  std::array<std::uint32_t, kBuckets + 1> lowStart{}, highStart{};
  for (std::size_t i = 0; i < n; ++i) {
    // Fetched ahead by hand as well: this took a tenth off the build.
    if (i + 16 < n) __builtin_prefetch(&fbox[i + 16]);
    const Box& b = fbox[i];
    std::uint64_t key = kLast;
    const double sumX = static_cast<double>(b.x1) + b.x2;
    const double sumY = static_cast<double>(b.y1) + b.y2;
    if (std::isfinite(sumX + sumY)) {
      key = ZOrderKey(cell((sumX * 0.5 - x0) * sx), cell((sumY * 0.5 - y0) * sy));
    }
    keys[i] = key << 32 | i;
    ++lowStart[low(keys[i]) + 1];
    ++highStart[high(keys[i]) + 1];
  }
  const auto starts = [](std::array<std::uint32_t, kBuckets + 1>& start) {
    for (std::size_t d = 1; d < start.size(); ++d)
      start[d] += start[d - 1];
  };
  starts(lowStart);
  for (std::size_t i = 0; i < n; ++i)
    sorted[lowStart[low(keys[i])]++] = keys[i];
  starts(highStart);
  order_ = std::make_unique_for_overwrite<std::uint32_t[]>(n);
  for (std::size_t i = 0; i < n; ++i)
    order_[highStart[high(sorted[i])]++] = static_cast<std::uint32_t>(sorted[i]);

  // Each leaf unites the boxes of its four entities, read in the sorted order,
  // scattered in memory.
  // Each node unites the boxes below it in a local, so that the union is not
  // kept in memory between steps. Each leaf unites the boxes of its four
  // entities, read in the sorted order, scattered in memory.
  constexpr std::size_t leafSize = kLeaf;
  std::vector<Box> leaves((n + leafSize - 1) / leafSize);
  for (std::size_t k = 0; k < n; k += leafSize) {
    if (k + 32 + leafSize <= n) {
      for (std::size_t j = 0; j < leafSize; ++j)
        __builtin_prefetch(&fbox[order_[k + 32 + j]]);
    }
    Box leaf = fbox[order_[k]];
    const std::size_t end = std::min(n, k + leafSize);
    for (std::size_t j = k + 1; j < end; ++j)
      Unite(leaf, fbox[order_[j]]);
    leaves[k / leafSize] = leaf;
  }
  levels_.push_back(std::move(leaves));
  while (levels_.back().size() > 1) {
    const std::vector<Box>& below = levels_.back();
    std::vector<Box> up((below.size() + kFanout - 1) / kFanout);
    for (std::size_t j = 0; j < up.size(); ++j) {
      Box node = below[j * kFanout];
      for (std::size_t k = j * kFanout + 1; k < std::min(below.size(), (j + 1) * kFanout); ++k)
        Unite(node, below[k]);
      up[j] = node;
    }
    levels_.push_back(std::move(up));
  }
}

std::size_t TListIndex::Bytes() const {
  std::size_t n = static_cast<std::size_t>(count_) * sizeof(std::uint32_t);
  for (const std::vector<Box>& level : levels_)
    n += level.size() * sizeof(Box);
  return n + (static_cast<std::size_t>(count_) + 63) / 64 * sizeof(std::uint64_t);
}

bool TListIndex::Covers(const TWorldBox& r) const {
  return count_ == 0 || (r.x1 <= all_.x1 && r.y1 <= all_.y1 && r.x2 >= all_.x2 && r.y2 >= all_.y2);
}

void TListIndex::Mark(const TWorldBox& r) const {
  marks_.assign((static_cast<std::size_t>(count_) + 63) / 64, 0);
  const Box q = Outwards(r);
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
  ClearUpperVectorState();
  // The brush is the one canvas state that a drawer uses without setting it
  // (the open arrowhead mark fills with whatever brush is in force). Drawing
  // every entity that sets a brush and might be the last to do so before such
  // a mark keeps that state as a full redraw leaves it: the last entity of each
  // solid list, the last image area, and the marks that fill.
  int lastImage = -1;
  for (int i = jg.EntTextN - 1; i >= 0 && lastImage < 0; --i) {
    if (IsDrawableImageRef(jg.EntText[i].st)) lastImage = i;
  }
  // Rings: the outer curve, and an inner one of radius ri whose flatness is
  // he, or (offset rings) one that keeps its distance from the outer curve.
  const auto ring = [&](const TJwwEntSldD& e, bool offset) {
    const double f = GroupScale(jg, e.att.LGrp);
    const double r = e.cr / f;
    const double ri = e.ri / f;
    const double h2 = offset ? OffsetRingInnerFlatness(e.he, r, ri) : e.he;
    return Around(e.cx / f, e.cy / f, std::max(EllipseReach(r, e.he), EllipseReach(ri, h2)));
  };
  const auto boxOf = [&](auto kind, const auto& e) -> TWorldBox {
    if constexpr (kind == kKindText) {
      return TextBox(jg, e);
    } else if constexpr (kind == kKindSld2) {
      return CornerBox(jg, e, {e.x1, e.y1, e.x2, e.y2});
    } else if constexpr (kind == kKindSld3) {
      return CornerBox(jg, e, {e.x1, e.y1, e.x2, e.y2, e.x3, e.y3});
    } else if constexpr (kind == kKindSld4) {
      return CornerBox(jg, e, {e.x1, e.y1, e.x2, e.y2, e.x3, e.y3, e.x4, e.y4});
    } else if constexpr (kind == kKindSldC || kind == kKindSldE) {
      // A solid with a corner fillet reaches the meeting point of its end
      // tangents, which can lie anywhere: it is always visited.
      if (kind == kKindSldC && e.FilletCorner()) return kEverywhere;
      const double f = GroupScale(jg, e.att.LGrp);
      return Around(e.cx / f, e.cy / f, EllipseReach(e.cr / f, e.he));
    } else if constexpr (kind == kKindSldO || kind == kKindSldG) {
      return ring(e, kind == kKindSldG);
    } else if constexpr (kind == kKindLine) {
      return LineBox(jg, e);
    } else if constexpr (kind == kKindCircle) {
      const double f = GroupScale(jg, e.att.LGrp);
      return Around(e.cx / f, e.cy / f, std::abs(e.cr / f));
    } else if constexpr (kind == kKindArc) {
      const double f = GroupScale(jg, e.att.LGrp);
      return Around(e.cx / f, e.cy / f, EllipseReach(e.cr / f, e.he));
    } else if constexpr (kind == kKindPoint) {
      return SymbolBox(jg, att, e.att, e.px, e.py, 1.0, false);
    } else if constexpr (kind == kKindMark) {
      if (e.cod == 1 || e.cod == 2 || e.cod == 5 || e.cod == 6) return kEverywhere;
      return SymbolBox(jg, att, e.att, e.px, e.py, e.bai, e.cod != 0);
    } else {
      static_assert(kind == kKindDim);
      TWorldBox b = LineBox(jg, e.lin);
      const TWorldBox t = TextBox(jg, e.txt);
      if (t.x1 <= t.x2) {
        Add(b, t.x1, t.y1);
        Add(b, t.x2, t.y2);
      }
      return b;
    }
  };
  int most = 0;
  ForEachList(jg, [&](int kind, std::string_view, const auto&, int count) {
    if (kind != kKindBlock) most = std::max(most, count);
  });
  TListIndex::Scratch scratch;
  scratch.Reserve(static_cast<std::size_t>(most));
  ForEachList(jg, [&](auto kind, std::string_view, const auto& list, int count) {
    if constexpr (kind != kKindBlock) {
      const bool solid = kind >= kKindSld2;
      BuildList(
          Of(kind), scratch, list, count, [&](const auto& e) { return boxOf(kind, e); },
          kind == kKindText ? lastImage
          : solid           ? count - 1
                            : -1);
    }
  });
}

bool TDrawIndex::Fits(const TJGdata& jg) const {
  bool fits = true;
  ForEachList(jg, [&](int kind, std::string_view, const auto&, int count) {
    if (kind != kKindBlock) fits = fits && Of(kind).Count() == count;
  });
  return fits;
}

std::size_t TDrawIndex::Bytes() const {
  std::size_t n = 0;
  for (const TListIndex& l : lists)
    n += l.Bytes();
  return n;
}

}  // namespace vesk
