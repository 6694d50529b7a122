// A spatial index over the entity lists, so that a redraw visits only the
// entities whose drawn bounds meet the view, still in list order.
//
// Each list gets a packed R-tree built once after reading: the entities are
// sorted by the Z-order value of their box centres and taken four at a time
// as leaves; sixteen nodes make the node above. Only node boxes are stored
// (as floats rounded outwards), so a leaf that meets the view hands all four
// of its entities to the drawers, whose own clipping decides the rest. A
// uniform grid would need a cell size that suits both a dense plan and a
// sparse site, and would store entities that span many cells many times.
#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

#if defined(__SSE2__) || defined(_M_X64)
#include <emmintrin.h>
#endif

#include "attributes/gra_attribute.h"
#include "data/jgdata.h"

namespace vesk {

// A rectangle in drawing units; x1 <= x2 and y1 <= y2.
struct TWorldBox {
  double x1 = 0.0, y1 = 0.0, x2 = 0.0, y2 = 0.0;
};

class TListIndex {
  struct Box {
    float x1, y1, x2, y2;
  };

 public:
  // Room for the working arrays of a build, kept from one list's build to the next so that
  // building all the lists of a selection touches fresh memory once.
  class Scratch {
   public:
    // Grows to hold n entities.
    void Reserve(std::size_t n);

   private:
    friend class TListIndex;
    std::unique_ptr<Box[]> boxes_;
    // Sort keys with the entity index in their low half, and the same after the first pass.
    std::unique_ptr<std::uint64_t[]> keys_, sorted_;
    std::size_t size_ = 0;
  };

  // boxOf(i) bounds what entity i of count can draw; a box with a value that
  // is not a finite number meets every view, an empty one (x1 > x2) none.
  template <class BoxOf>
  void Build(int count, BoxOf boxOf) {
    Scratch scratch;
    Build(count, boxOf, scratch);
  }
  template <class BoxOf>
  void Build(int count, BoxOf boxOf, Scratch& scratch) {
    const std::size_t n = static_cast<std::size_t>(std::max(count, 0));
    scratch.Reserve(n);
    Box* const boxes = scratch.boxes_.get();
    Box all = kNothing;
    for (std::size_t i = 0; i < n; ++i) {
      boxes[i] = ToFloats(boxOf(static_cast<int>(i)));
      if (Finite(boxes[i])) Unite(all, boxes[i]);
    }
    Pack(scratch, n, all);
  }
  int Count() const { return count_; }
  std::size_t Bytes() const;

  // Calls visit(i) for every entity whose box meets r, in ascending i, while
  // visit returns true. False when visit stopped it.
  template <class Visit>
  bool ForEach(const TWorldBox& r, Visit visit) const {
    if (Covers(r)) {
      for (int i = 0; i < count_; ++i) {
        if (!visit(i)) return false;
      }
      return true;
    }
    Mark(r);
    for (std::size_t w = 0; w < marks_.size(); ++w) {
      for (std::uint64_t bits = marks_[w]; bits != 0; bits &= bits - 1) {
        const int i = static_cast<int>(w * 64 + static_cast<unsigned>(__builtin_ctzll(bits)));
        if (!visit(i)) return false;
      }
    }
    return true;
  }

 private:
  static constexpr float kInfinity = std::numeric_limits<float>::infinity();
  static constexpr Box kNothing{kInfinity, kInfinity, -kInfinity, -kInfinity};
  [[gnu::always_inline]] static Box ToFloats(const TWorldBox& b) {
    if (std::isnan(b.x1) || std::isnan(b.y1) || std::isnan(b.x2) || std::isnan(b.y2))
      return {-kInfinity, -kInfinity, kInfinity, kInfinity};
    if (b.x1 > b.x2 || b.y1 > b.y2) return kNothing;
    return Outwards(b);
  }
  // The box in floats, x1 and y1 moved to the nearest float at or below
  // them, x2 and y2 to the nearest at or above. Without branches: the
  // coordinates are random enough that a branch on whether the conversion
  // rounded the wrong way is mispredicted half the time. The step is taken on
  // the floats' bits read as signed integers in value order (both zeros are
  // 0), where the next float up or down is one more or one less.
  [[gnu::always_inline]] static Box Outwards(const TWorldBox& b) {
#if defined(__SSE2__) || defined(_M_X64)
    // All four at once.
    const __m128d low = _mm_set_pd(b.y1, b.x1), high = _mm_set_pd(b.y2, b.x2);
    const __m128 f = _mm_movelh_ps(_mm_cvtpd_ps(low), _mm_cvtpd_ps(high));
    const __m128d lowBack = _mm_cvtps_pd(f), highBack = _mm_cvtps_pd(_mm_movehl_ps(f, f));
    const __m128i wrong = _mm_castps_si128(
        _mm_shuffle_ps(_mm_castpd_ps(_mm_cmpgt_pd(lowBack, low)),
                       _mm_castpd_ps(_mm_cmplt_pd(highBack, high)), _MM_SHUFFLE(2, 0, 2, 0)));
    const __m128i step = _mm_and_si128(wrong, _mm_set_epi32(1, 1, -1, -1));
    const __m128i bits = _mm_castps_si128(f);
    const __m128i sign = _mm_srai_epi32(bits, 31);
    const __m128i ordered =
        _mm_sub_epi32(_mm_xor_si128(_mm_and_si128(bits, _mm_set1_epi32(0x7FFFFFFF)), sign), sign);
    const __m128i moved = _mm_add_epi32(ordered, step);
    const __m128i below = _mm_srai_epi32(moved, 31);
    const __m128i out = _mm_or_si128(
        _mm_sub_epi32(_mm_xor_si128(moved, below), below),
        _mm_and_si128(below, _mm_set1_epi32(std::numeric_limits<std::int32_t>::min())));
    alignas(16) Box r;
    _mm_store_ps(&r.x1, _mm_castsi128_ps(out));
    return r;
#else
    const auto outwards = [](double v, bool down) {
      const float f = static_cast<float>(v);
      const std::int32_t bits = std::bit_cast<std::int32_t>(f);
      const std::int32_t sign = bits >> 31;
      const std::int32_t ordered = ((bits & 0x7FFFFFFF) ^ sign) - sign;
      const bool wrong = down ? static_cast<double>(f) > v : static_cast<double>(f) < v;
      const std::int32_t moved = ordered + static_cast<std::int32_t>(wrong) * (down ? -1 : 1);
      const std::int32_t below = moved >> 31;
      return std::bit_cast<float>(((moved ^ below) - below) |
                                  (below & std::numeric_limits<std::int32_t>::min()));
    };
    return {outwards(b.x1, true), outwards(b.y1, true), outwards(b.x2, false),
            outwards(b.y2, false)};
#endif
  }
  // Whether all four values are finite: their sum in doubles, which no four
  // finite floats overflow, is then finite, and otherwise infinite or NaN.
  [[gnu::always_inline]] static bool Finite(const Box& b) {
    return std::isfinite((static_cast<double>(b.x1) + b.x2) + (static_cast<double>(b.y1) + b.y2));
  }
  [[gnu::always_inline]] static void Unite(Box& a, const Box& b) {
    a.x1 = std::min(a.x1, b.x1);
    a.y1 = std::min(a.y1, b.y1);
    a.x2 = std::max(a.x2, b.x2);
    a.y2 = std::max(a.y2, b.y2);
  }
  // Sorts the n entities whose boxes the scratch holds and builds the levels;
  // all is the union of the finite boxes.
  void Pack(Scratch& scratch, std::size_t n, const Box& all);
  // Whether r holds every finite box: then every entity is visited, as those
  // that meet every view would be anyway.
  bool Covers(const TWorldBox& r) const;
  // Sets the bit of every entity of every leaf that meets r.
  void Mark(const TWorldBox& r) const;
  void MarkNode(const Box& r, int level, int node) const;

  int count_ = 0;
  // Entity indices in the order of the leaves, count_ of them.
  std::unique_ptr<std::uint32_t[]> order_;
  // levels_[0] holds one box per leaf; each level above one per sixteen nodes.
  std::vector<std::vector<Box>> levels_;
  // The union of the finite boxes.
  Box all_{};
  mutable std::vector<std::uint64_t> marks_;
};

// One index per drawn entity list. The texts' boxes hold the image areas too.
struct TDrawIndex {
  // Indexes every list of jg but the blocks, which are never drawn; points and marks are sized
  // by att.
  void Build(const TJGdata& jg, const TgraAttribute& att);
  // Whether it was built for lists of the lengths jg has now.
  bool Fits(const TJGdata& jg) const;
  std::size_t Bytes() const;

  // The index of the list of kind code `kind`.
  TListIndex& Of(int kind) { return lists[kind]; }
  const TListIndex& Of(int kind) const { return lists[kind]; }

  std::array<TListIndex, kKindSldG + 1> lists;  // by kind code; 0 and kKindBlock stay empty
};

}  // namespace vesk
