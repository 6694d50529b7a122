#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <utility>

#include "data/solid_corners.h"
#include "jww/jww_parts.h"
#include "platform/utf8.h"

namespace vesk {
namespace {

constexpr double kDegreesPerRadian = 180.0 / std::numbers::pi;

// Where the base point lies on a text, by the base-point code 1 to 9: the fraction of the way
// from the start to the end of the baseline and the fraction of the height above it.
struct Anchor {
  double along, across;
};
constexpr Anchor kAnchors[9] = {{0, 0},   {0.5, 0}, {1, 0},     {0, 0.5}, {0.5, 0.5},
                                {1, 0.5}, {0, 1.0}, {0.5, 1.0}, {1, 1.0}};

// The line kind code of the exchange file's word for a text: "c2", "cz" and "ck" for the
// attribute bits seen with them, else "ch".
int TextWordCode(const JwwBase& b) {
  if (b.flags & 0x8000) return 9;
  if (b.flags & 0x80) return 8;
  if (b.flags & 0x40) return 7;
  return 0;
}

}  // namespace

// x' = a x + b y + e, y' = c x + d y + f.
struct JwwPlacer::Affine {
  double a = 1, b = 0, c = 0, d = 1, e = 0, f = 0;

  double X(double x, double y) const { return a * x + b * y + e; }
  double Y(double x, double y) const { return c * x + d * y + f; }
  // This map after `inner`.
  Affine After(const Affine& in) const {
    return {a * in.a + b * in.c, a * in.b + b * in.d, c * in.a + d * in.c,
            c * in.b + d * in.d, X(in.e, in.f),       Y(in.e, in.f)};
  }
  // Rotation and uniform scale only, without mirroring: circles stay circles.
  bool Similar() const {
    const double size = std::fabs(a) + std::fabs(b) + std::fabs(c) + std::fabs(d);
    return std::fabs(a - d) <= 1e-12 * size && std::fabs(b + c) <= 1e-12 * size;
  }
};

// How a stored shape reaches the container.
struct JwwPlacer::Frame {
  Affine m;          // stored paper millimetres to the exchange file's coordinates
  double group = 1;  // the layer-group scale within m: text sizes stay in paper millimetres
  const JwwBase* owner = nullptr;  // gives layer and visibility: the shape or its outermost block
  bool visible = true;
  const std::u16string* block = nullptr;  // the definition that holds the shape
};

std::u16string_view JwwContents::BlockOfText(int index) const {
  const auto found = std::lower_bound(
      blockTexts.begin(), blockTexts.end(), index,
      [](const std::pair<int, std::u16string>& entry, int i) { return entry.first < i; });
  if (found == blockTexts.end() || found->first != index) return {};
  return found->second;
}

void JwwPlacer::SetAttributes(const JwwBase& own, const Frame& frame) {
  att_ = TJwwEntAttr{};
  att_.LGrp = frame.owner->group;
  att_.Lay = frame.owner->layer;
  att_.Col = own.colour;
  att_.Ltp = own.style;
}

void JwwPlacer::Warn(std::string message) {
  if (!warned_.insert(message).second) return;
  contents_.warnings.push_back(std::move(message));
}

int JwwPlacer::Place(const JwwShape& shape, const JwwTextData* text) {
  if (Skips(shape)) return -1;
  const JwwBase& b = shape.base;
  const double g = jg_.LGrpScale[b.group];
  Frame frame{{g, 0, 0, g, 0, 0}, g, &b, false, nullptr};
  frame.visible =
      header_.groupState[b.group] != 0 && header_.layerState[b.group * 16 + b.layer] != 0;
  if (shape.kind != JwwClass::kBlock) {
    PlaceIn(shape, text, frame);
    return -1;
  }
  if (!frame.visible) return -1;
  SetAttributes(b, frame);
  TJwwEntBlk& block = jg_.AppendEnt(kKindBlock, jg_.EntBlk, jg_.EntBlkN, att_);
  block.px = g * shape.v[0], block.py = g * shape.v[1];
  return jg_.EntBlkN - 1;
}

void JwwPlacer::FillText(TJwwEntText& r, const JwwShape& s, const JwwTextData& t,
                         const Frame& frame) {
  const Affine& m = frame.m;
  const JwwBase& b = s.base;
  r.no = s.word >= 0 ? s.word : TextWordCode(b);
  const int code = b.style;
  const Anchor anchor = code >= 1 && code <= 9 ? kAnchors[code - 1] : kAnchors[0];
  r.cc = code >= 1 && code <= 9 ? code - 1 : 0;
  // The kind carries the style in its ten-thousands: 1 italic, 2 bold, 3 both.
  r.cn = static_cast<int>(t.kind % 10000);
  const std::uint32_t style = t.kind / 10000;
  if (!jg_.TakeTextKind(r)) r.mw = t.w, r.mh = t.h, r.md = t.d;
  const double dx = t.ex - t.sx, dy = t.ey - t.sy;
  const double length = std::hypot(dx, dy);
  // Unit normal of the baseline (to the left of its direction); the angle serves when the
  // baseline has no length.
  double nx = -std::sin(t.angle / kDegreesPerRadian), ny = std::cos(t.angle / kDegreesPerRadian);
  if (length > 0) nx = -dy / length, ny = dx / length;
  const double lift = anchor.across * r.mh;
  const double bx = t.sx + anchor.along * dx + lift * nx;
  const double by = t.sy + anchor.along * dy + lift * ny;
  r.x1 = m.X(bx, by), r.y1 = m.Y(bx, by);
  r.x2 = m.a * dx + m.b * dy, r.y2 = m.c * dx + m.d * dy;
  // A block's scale sizes its texts too.
  if (frame.block) {
    const double along = std::hypot(m.a, m.c) / frame.group;
    const double across = std::hypot(m.b, m.d) / frame.group;
    r.mw *= along, r.md *= along, r.mh *= across;
  }
  r.st = t.text;
  if (header_.placing != JwwPlacing::kEverything) return;
  r.fo = u"<" + t.font + u">";
  if (style & 2) r.fo += u"!";
  if (style & 1) r.fo += u"/";
}

void JwwPlacer::PlaceIn(const JwwShape& s, const JwwTextData* text, const Frame& frame) {
  const Affine& m = frame.m;
  const JwwBase& b = s.base;
  if (s.kind == JwwClass::kText) {
    if (!text) return;  // left out by the placing
    SetAttributes(b, frame);
    // The style byte of a text is its base-point code, not a line type.
    att_.Ltp = 1;
    TJwwEntText* r;
    if (!frame.visible) {
      r = &contents_.hiddenTexts.emplace_back();
      r->att = att_;
      contents_.hiddenTextBlocks.push_back(frame.block ? *frame.block : std::u16string());
    } else if (s.word == kDimensionWord) {
      TJwwEntDim& dim = jg_.AppendEnt(kKindDim, jg_.EntDim, jg_.EntDimN, att_);
      dim.lin = std::exchange(dimensionLine_, TJwwEntLine{});
      r = &dim.txt;
      r->att = att_;
    } else {
      r = &jg_.AppendEnt(kKindText, jg_.EntText, jg_.EntTextN, att_);
      if (frame.block) contents_.blockTexts.emplace_back(jg_.EntTextN - 1, *frame.block);
    }
    return FillText(*r, s, *text, frame);
  }
  if (!frame.visible || Skips(s)) return;
  switch (s.kind) {
    case JwwClass::kLine: {
      SetAttributes(b, frame);
      // A dimension's line waits for its value text, which makes the dimension record.
      const bool dimension = s.word == kDimensionWord;
      TJwwEntLine& line =
          dimension ? dimensionLine_ : jg_.AppendEnt(kKindLine, jg_.EntLine, jg_.EntLineN, att_);
      if (dimension) line.att = att_;
      line.CrvNo = dimension ? 0 : static_cast<int>(b.curve);
      line.x1 = m.X(s.v[0], s.v[1]), line.y1 = m.Y(s.v[0], s.v[1]);
      line.x2 = m.X(s.v[2], s.v[3]), line.y2 = m.Y(s.v[2], s.v[3]);
      return;
    }
    case JwwClass::kArc:
      SetAttributes(b, frame);
      return PlaceArc(s, m);
    case JwwClass::kPoint: {
      if (s.n != 0) return;  // temporary points are not part of the drawing
      SetAttributes(b, frame);
      const double x = m.X(s.v[0], s.v[1]), y = m.Y(s.v[0], s.v[1]);
      if (b.style != 100) {
        TJwwEntPnt& point = jg_.AppendEnt(kKindPoint, jg_.EntPnt, jg_.EntPntN, att_);
        point.px = x, point.py = y;
        return;
      }
      TJwwEntMark& mark = jg_.AppendEnt(kKindMark, jg_.EntMark, jg_.EntMarkN, att_);
      mark.px = x, mark.py = y;
      mark.bai = s.v[3];
      mark.ang = s.v[2] + (frame.block ? std::atan2(m.c, m.a) * kDegreesPerRadian : 0.0);
      mark.cod = static_cast<int>(s.code);
      return;
    }
    case JwwClass::kSolid: {
      // Styles from 101 reuse the corners for circular solids, whose layout is not known.
      if (b.style > 100) return;
      SetAttributes(b, frame);
      SolidCorner p[4];
      for (int k = 0; k < 4; ++k)
        p[k] = {m.X(s.v[2 * k], s.v[2 * k + 1]), m.Y(s.v[2 * k], s.v[2 * k + 1])};
      AppendSolidOf4(jg_, att_, static_cast<int>(s.n), p[0], p[1], p[2], p[3]);
      return;
    }
    case JwwClass::kText:
    case JwwClass::kDim:
    case JwwClass::kBlock:
    case JwwClass::kBlockDef:
      return;
  }
}

void JwwPlacer::PlaceArc(const JwwShape& s, const Affine& m) {
  const double cx = s.v[0], cy = s.v[1], r = s.v[2];
  const double start = s.v[3], sweep = s.v[4], tilt = s.v[5], flatness = s.v[6];
  const bool full = s.n != 0;
  const double x = m.X(cx, cy), y = m.Y(cx, cy);
  // A negative sweep runs clockwise: the same curve counter-clockwise from its other end.
  double from = sweep < 0 ? start + sweep : start;
  const double span = std::fabs(sweep);
  double radius, he, ka;
  if (m.Similar()) {
    radius = std::hypot(m.a, m.c) * r;
    he = flatness;
    ka = tilt + std::atan2(m.c, m.a);
    if (full && flatness == 1.0) {
      TJwwEntCircle& circle = jg_.AppendEnt(kKindCircle, jg_.EntCirc, jg_.EntCircN, att_);
      circle.cx = x, circle.cy = y, circle.cr = radius;
      return;
    }
  } else {
    // The ellipse's own axes under the map: A = m · rotation(tilt) · diag(r, r·flatness) is
    // split as rotation(phi) · diag(s1, s2) · rotation(theta), so a point at parameter t lands
    // at parameter t + theta of the new ellipse, mirrored when s2 < 0.
    const double ct = std::cos(tilt), st = std::sin(tilt);
    const double p = ct * r, q = -st * r * flatness, u = st * r, w = ct * r * flatness;
    const double a11 = m.a * p + m.b * u, a12 = m.a * q + m.b * w;
    const double a21 = m.c * p + m.d * u, a22 = m.c * q + m.d * w;
    const double e = (a11 + a22) / 2, f = (a11 - a22) / 2;
    const double g = (a21 + a12) / 2, h = (a21 - a12) / 2;
    const double qq = std::hypot(e, h), rr = std::hypot(f, g);
    const double s1 = qq + rr, s2 = qq - rr;
    const double a1 = std::atan2(g, f), a2 = std::atan2(h, e);
    const double theta = (a2 - a1) / 2;
    if (!(s1 > 0)) return;  // a block scaled to nothing
    radius = s1;
    he = std::fabs(s2) / s1;
    ka = (a2 + a1) / 2;
    from = s2 < 0 ? -(from + span + theta) : from + theta;
  }
  TJwwEntArc& arc = jg_.AppendEnt(kKindArc, jg_.EntArc, jg_.EntArcN, att_);
  arc.cx = x, arc.cy = y, arc.cr = radius;
  arc.sa = from * kDegreesPerRadian;
  arc.ea = full ? arc.sa + 360.0 : (from + span) * kDegreesPerRadian;
  arc.he = he;
  arc.ka = ka * kDegreesPerRadian;
}

void JwwPlacer::PlaceBlocks(const std::vector<JwwBlockDef>& defs,
                            const std::vector<JwwInsertion>& insertions) {
  for (std::size_t k = 0; k < defs.size(); ++k)
    byNumber_.insert_or_assign(defs[k].number, static_cast<int>(k));
  open_.assign(defs.size(), 0);
  for (const JwwInsertion& insertion : insertions) {
    const auto found = byNumber_.find(insertion.shape.n);
    if (insertion.record >= 0 && found != byNumber_.end()) {
      jg_.EntBlk[insertion.record].nam = defs[found->second].name;
    }
    const JwwBase& b = insertion.shape.base;
    const double g = jg_.LGrpScale[b.group];
    Frame frame{{g, 0, 0, g, 0, 0}, g, &b, insertion.record >= 0, nullptr};
    Expand(defs, insertion.shape, frame, 1);
  }
}

void JwwPlacer::Expand(const std::vector<JwwBlockDef>& defs, const JwwShape& insertion,
                       const Frame& outer, int depth) {
  const auto found = byNumber_.find(insertion.n);
  if (found == byNumber_.end()) return;
  const int index = found->second;
  const JwwBlockDef& def = defs[index];
  if (open_[index]) {
    Warn("block \"" + ToUtf8(def.name) +
         "\" contains itself: the insertion that repeats it is not drawn");
    return;
  }
  if (depth > kMaxBlockDepth) {
    Warn("block \"" + ToUtf8(def.name) + "\" is nested deeper than " +
         std::to_string(kMaxBlockDepth) + " levels: it is not drawn there");
    return;
  }
  const double x = insertion.v[0], y = insertion.v[1];
  const double sx = insertion.v[2], sy = insertion.v[3], angle = insertion.v[4];
  const double cs = std::cos(angle), sn = std::sin(angle);
  Frame inner = outer;
  inner.m = outer.m.After({cs * sx, -sn * sy, sn * sx, cs * sy, x, y});
  inner.block = &def.name;
  open_[index] = 1;
  for (const JwwShape& s : def.shapes) {
    if (++expanded_ > kMaxBlockEntities) {
      Warn("the blocks hold more than " + std::to_string(kMaxBlockEntities) +
           " entities in all: the rest is not drawn");
      break;
    }
    if (s.kind == JwwClass::kBlock) {
      Expand(defs, s, inner, depth + 1);
    } else {
      PlaceIn(s, s.text >= 0 ? &def.texts[s.text] : nullptr, inner);
    }
  }
  open_[index] = 0;
}

}  // namespace vesk
