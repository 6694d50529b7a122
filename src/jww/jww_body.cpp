#include <cmath>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

#include "data/solid_corners.h"
#include "jww/jww_parts.h"

namespace vesk {
namespace {

constexpr double kDegreesPerRadian = 180.0 / std::numbers::pi;

enum class JwwClass { kLine, kArc, kPoint, kText, kSolid, kDim, kBlock, kBlockDef };

struct ClassName {
  std::string_view name;
  JwwClass kind;
};
constexpr ClassName kClasses[] = {
    {"CDataSen", JwwClass::kLine},    {"CDataEnko", JwwClass::kArc},
    {"CDataTen", JwwClass::kPoint},   {"CDataMoji", JwwClass::kText},
    {"CDataSolid", JwwClass::kSolid}, {"CDataSunpou", JwwClass::kDim},
    {"CDataBlock", JwwClass::kBlock}, {"CDataList", JwwClass::kBlockDef},
};

// The smallest object: a two-byte tag.
constexpr std::size_t kMinObjectSize = 2;

// The record every entity starts with.
struct Base {
  std::uint32_t curve = 0;
  std::uint8_t style = 0;  // line type; a point's marker flag; a text's base-point code
  std::uint16_t colour = 0;
  std::uint16_t width = 0;
  std::uint16_t layer = 0;
  std::uint16_t group = 0;
  std::uint16_t flags = 0;  // attribute bits
};

struct TextData {
  double sx = 0, sy = 0, ex = 0, ey = 0;
  std::uint32_t kind = 0;
  double w = 0, h = 0, d = 0, angle = 0;
  std::u16string font, text;
};

struct BlockDef {
  std::uint32_t number = 0;
  std::u16string name;
};

// Where the base point lies on a text, by the base-point code 1 to 9: the fraction of the way
// from the start to the end of the baseline and the fraction of the height above it.
struct Anchor {
  double along, across;
};
constexpr Anchor kAnchors[9] = {{0, 0},   {0.5, 0}, {1, 0},     {0, 0.5}, {0.5, 0.5},
                                {1, 0.5}, {0, 1.0}, {0.5, 1.0}, {1, 1.0}};

class BodyReader {
 public:
  BodyReader(ByteCursor& c, const JwwHeader& header, TJGdata& jg, JwwContents& contents)
      : c_(c), header_(header), jg_(jg), contents_(contents) {}

  void ReadEntities() { ReadObjectList(false); }

  // The block definitions with a creation time of `timeSize` bytes, then the packed pictures and
  // the end of the file. False when they do not read to the end.
  bool ReadRest(std::size_t timeSize) {
    timeSize_ = timeSize;
    ReadObjectList(false, true);
    if (header_.version >= 700) ReadPictures();
    if (c_.ok() && c_.left() != 0) {
      c_.Fail(c_.offset(), std::to_string(c_.left()) + " bytes follow the end of the drawing");
    }
    return c_.ok();
  }

  // Gives every block record the name of its definition.
  void NameBlocks() {
    for (const auto& [record, number] : blockRefs_) {
      for (const BlockDef& def : defs_) {
        if (def.number == number) jg_.EntBlk[record].nam = def.name;
      }
    }
  }

  // The state to restore before a second reading of the block definitions.
  struct Mark {
    std::size_t classes;
    std::uint32_t nextIndex;
    std::size_t pictures;
    std::size_t defs;
  };
  Mark Save() const {
    return {classes_.size(), nextIndex_, contents_.pictures.size(), defs_.size()};
  }
  void Restore(const Mark& m) {
    classes_.resize(m.classes);
    nextIndex_ = m.nextIndex;
    contents_.pictures.resize(m.pictures);
    defs_.resize(m.defs);
  }

 private:
  // An object list: a count, then the objects with their tags. Entities inside a block
  // definition (`nested`) are read but not added. Block definitions belong only in the list
  // after the entities (`definitions`).
  void ReadObjectList(bool nested, bool definitions = false) {
    const std::size_t at = c_.offset();
    std::uint32_t count = c_.U16();
    if (count == 0xFFFF) count = c_.U32();
    if (!c_.ok()) return;
    if (count > c_.left() / kMinObjectSize) {
      c_.Fail(at, "a list of " + std::to_string(count) + " objects cannot fit in the " +
                      std::to_string(c_.left()) + " bytes left");
      return;
    }
    for (std::uint32_t k = 0; k < count && c_.ok(); ++k) {
      const std::size_t objectAt = c_.offset();
      JwwClass kind;
      if (!ReadTag(kind)) continue;
      if ((kind == JwwClass::kBlockDef) != definitions) {
        c_.Fail(objectAt, definitions ? "an entity among the block definitions"
                                      : "a block definition among the entities");
        return;
      }
      ReadObject(kind, nested);
    }
  }

  // The tag of the next object. False when no object data follows (a null object or a reference
  // to an object read before) or the tag is malformed.
  bool ReadTag(JwwClass& kind) {
    const std::size_t at = c_.offset();
    const std::uint16_t tag = c_.U16();
    if (!c_.ok()) return false;
    std::uint32_t classIndex;
    if (tag == 0xFFFF) {
      c_.U16();  // schema
      const std::uint16_t length = c_.U16();
      const std::string_view name = c_.Bytes(length, "a class name");
      if (!c_.ok()) return false;
      bool known = false;
      for (const ClassName& entry : kClasses) {
        if (entry.name == name) kind = entry.kind, known = true;
      }
      if (!known) {
        c_.Fail(at, "unknown object class \"" + std::string(name) + "\"");
        return false;
      }
      classes_.push_back({nextIndex_++, kind});
      ++nextIndex_;
      return true;
    }
    if (tag == 0x7FFF) {
      const std::uint32_t big = c_.U32();
      if (!(big & 0x80000000u)) return false;
      classIndex = big & 0x7FFFFFFFu;
    } else if (tag & 0x8000) {
      classIndex = tag & 0x7FFFu;
    } else {
      return false;
    }
    for (const auto& [index, known] : classes_) {
      if (index == classIndex) {
        kind = known;
        ++nextIndex_;
        return c_.ok();
      }
    }
    c_.Fail(at, "reference to class " + std::to_string(classIndex) + ", which was not announced");
    return false;
  }

  void ReadBase(Base& b) {
    const std::size_t at = c_.offset();
    b.curve = c_.U32();
    b.style = c_.U8();
    b.colour = c_.U16();
    b.width = header_.version >= 351 ? c_.U16() : 0;
    b.layer = c_.U16();
    b.group = c_.U16();
    b.flags = c_.U16();
    if (c_.ok() && (b.layer > 15 || b.group > 15)) {
      c_.Fail(at, "layer " + std::to_string(b.group) + "-" + std::to_string(b.layer) +
                      " outside 0..15");
    }
  }

  void ReadTextData(TextData& t) {
    t.sx = c_.F64(), t.sy = c_.F64(), t.ex = c_.F64(), t.ey = c_.F64();
    t.kind = c_.U32();
    t.w = c_.F64(), t.h = c_.F64(), t.d = c_.F64(), t.angle = c_.F64();
    t.font = c_.CString();
    t.text = c_.CString();
  }

  bool Visible(const Base& b) const {
    return header_.groupState[b.group] != 0 && header_.layerState[b.group * 16 + b.layer] != 0;
  }
  double Scale(const Base& b) const { return jg_.LGrpScale[b.group]; }

  // The reader state that AppendEnt copies into a record.
  void SetState(const Base& b) {
    jg_.w_LGrp = b.group;
    jg_.w_Lay = b.layer;
    jg_.w_Col = b.colour;
    jg_.w_Ltp = b.style;
    jg_.w_Wid = 0;
    jg_.w_Attr = 0;
    jg_.w_IPNo = 0;
  }

  void ReadObject(JwwClass kind, bool nested) {
    switch (kind) {
      case JwwClass::kLine:
        return ReadLine(nested);
      case JwwClass::kArc:
        return ReadArc(nested);
      case JwwClass::kPoint:
        return ReadPoint(nested);
      case JwwClass::kText:
        return ReadText(nested, -1);
      case JwwClass::kSolid:
        return ReadSolid(nested);
      case JwwClass::kDim:
        return ReadDimension(nested);
      case JwwClass::kBlock:
        return ReadBlock(nested);
      case JwwClass::kBlockDef:
        return ReadBlockDef();
    }
  }

  void ReadLine(bool nested) {
    Base b;
    ReadBase(b);
    const double x1 = c_.F64(), y1 = c_.F64(), x2 = c_.F64(), y2 = c_.F64();
    if (!c_.ok() || nested || !Visible(b)) return;
    SetState(b);
    TJwwEntLine& line = jg_.AppendEnt(kKindLine, jg_.EntLine, jg_.EntLineN);
    const double s = Scale(b);
    line.CrvNo = static_cast<int>(b.curve);
    line.x1 = s * x1, line.y1 = s * y1, line.x2 = s * x2, line.y2 = s * y2;
  }

  void ReadArc(bool nested) {
    Base b;
    ReadBase(b);
    const double cx = c_.F64(), cy = c_.F64(), r = c_.F64();
    const double start = c_.F64(), sweep = c_.F64(), tilt = c_.F64(), flatness = c_.F64();
    const bool full = c_.U32() != 0;
    if (!c_.ok() || nested || !Visible(b)) return;
    SetState(b);
    const double s = Scale(b);
    if (full && flatness == 1.0) {
      TJwwEntCircle& circle = jg_.AppendEnt(kKindCircle, jg_.EntCirc, jg_.EntCircN);
      circle.cx = s * cx, circle.cy = s * cy, circle.cr = s * r;
      return;
    }
    TJwwEntArc& arc = jg_.AppendEnt(kKindArc, jg_.EntArc, jg_.EntArcN);
    arc.cx = s * cx, arc.cy = s * cy, arc.cr = s * r;
    // A negative sweep runs clockwise: the same curve counter-clockwise from its other end.
    const double from = sweep < 0 ? start + sweep : start;
    arc.sa = from * kDegreesPerRadian;
    arc.ea = full ? arc.sa + 360.0 : (from + std::fabs(sweep)) * kDegreesPerRadian;
    arc.he = flatness;
    arc.ka = tilt * kDegreesPerRadian;
  }

  void ReadPoint(bool nested) {
    Base b;
    ReadBase(b);
    const double x = c_.F64(), y = c_.F64();
    const bool temporary = c_.U32() != 0;
    const bool marker = b.style == 100;
    std::uint32_t code = 0;
    double angle = 0, size = 0;
    if (marker) code = c_.U32(), angle = c_.F64(), size = c_.F64();
    if (!c_.ok() || nested || temporary || !Visible(b)) return;
    SetState(b);
    const double s = Scale(b);
    if (!marker) {
      TJwwEntPnt& point = jg_.AppendEnt(kKindPoint, jg_.EntPnt, jg_.EntPntN);
      point.px = s * x, point.py = s * y;
      return;
    }
    TJwwEntMark& mark = jg_.AppendEnt(kKindMark, jg_.EntMark, jg_.EntMarkN);
    mark.px = s * x, mark.py = s * y;
    mark.bai = size;
    mark.ang = angle;
    mark.cod = static_cast<int>(code);
  }

  // A text record as the exchange reader fills it from the text's "ch" line.
  void FillText(const Base& b, const TextData& t, int no, TJwwEntText& r) {
    jg_.SetEntAttr(r.att);
    r.no = no;
    const int code = b.style;
    const Anchor anchor = code >= 1 && code <= 9 ? kAnchors[code - 1] : kAnchors[0];
    r.cc = code >= 1 && code <= 9 ? code - 1 : 0;
    // The kind carries the style in its ten-thousands: 1 italic, 2 bold, 3 both.
    r.cn = static_cast<int>(t.kind % 10000);
    const std::uint32_t style = t.kind / 10000;
    if (r.cn >= 1 && r.cn <= 10) {
      const TMojisyu& k = jg_.Mojisyu[r.cn];
      r.mw = k.w, r.mh = k.h, r.md = k.d;
      r.att.Col = k.c;
    } else {
      r.mw = t.w, r.mh = t.h, r.md = t.d;
    }
    const double s = Scale(b);
    const double dx = t.ex - t.sx, dy = t.ey - t.sy;
    const double length = std::hypot(dx, dy);
    // Unit normal of the baseline (to the left of its direction); the angle serves when the
    // baseline has no length.
    double nx = -std::sin(t.angle / kDegreesPerRadian), ny = std::cos(t.angle / kDegreesPerRadian);
    if (length > 0) nx = -dy / length, ny = dx / length;
    const double lift = anchor.across * r.mh;
    r.x1 = s * (t.sx + anchor.along * dx + lift * nx);
    r.y1 = s * (t.sy + anchor.along * dy + lift * ny);
    r.x2 = s * dx, r.y2 = s * dy;
    r.fo = u"<" + t.font + u">";
    if (style & 2) r.fo += u"!";
    if (style & 1) r.fo += u"/";
    r.st = t.text;
  }

  // The line kind code of the exchange file's word for a text: "c2", "cz" and "ck" for the
  // attribute bits seen with them, else "ch".
  static int TextWordCode(const Base& b) {
    if (b.flags & 0x8000) return 9;
    if (b.flags & 0x80) return 8;
    if (b.flags & 0x40) return 7;
    return 0;
  }

  // A text with its base record; `no` is the line kind code of its exchange-file word, or -1 to
  // take it from the attribute bits.
  void AddText(const Base& b, const TextData& t, int no, bool nested) {
    if (nested) return;
    SetState(b);
    // The style byte of a text is its base-point code, not a line type.
    jg_.w_Ltp = 1;
    if (no < 0) no = TextWordCode(b);
    if (Visible(b)) {
      FillText(b, t, no, jg_.AppendEnt(kKindText, jg_.EntText, jg_.EntTextN));
    } else {
      FillText(b, t, no, contents_.hiddenTexts.emplace_back());
    }
  }

  void ReadText(bool nested, int no) {
    Base b;
    ReadBase(b);
    TextData t;
    ReadTextData(t);
    if (c_.ok()) AddText(b, t, no, nested);
  }

  void ReadSolid(bool nested) {
    Base b;
    ReadBase(b);
    SolidCorner p[4];
    for (int k : {0, 3, 1, 2})
      p[k].x = c_.F64(), p[k].y = c_.F64();
    const std::uint32_t rgb = b.colour == 10 ? c_.U32() : 0;
    // Styles from 101 reuse the corners for circular solids, whose layout is not known.
    if (!c_.ok() || nested || !Visible(b) || b.style > 100) return;
    SetState(b);
    jg_.w_SlCol = static_cast<int>(rgb);
    const double s = Scale(b);
    for (SolidCorner& corner : p)
      corner.x *= s, corner.y *= s;
    AppendSolidOf4(jg_, p[0], p[1], p[2], p[3]);
  }

  // A dimension: its line and its value text, which the exchange file writes as a line and a
  // "cs" text.
  void ReadDimension(bool nested) {
    Base b;
    ReadBase(b);
    ReadLine(nested);
    ReadText(nested, 2);
    if (header_.version < 420) return;
    c_.U16();  // SXF mode
    for (int k = 0; k < 2 && c_.ok(); ++k)
      ReadNestedLine();
    for (int k = 0; k < 4 && c_.ok(); ++k)
      ReadNestedPoint();
  }

  // The auxiliary lines and points of a dimension, read past: the exchange file does not carry
  // them.
  void ReadNestedLine() {
    Base b;
    ReadBase(b);
    c_.Skip(4 * 8, "a dimension line");
  }
  void ReadNestedPoint() {
    Base b;
    ReadBase(b);
    c_.Skip(2 * 8 + 4, "a dimension point");
    if (b.style == 100) c_.Skip(4 + 2 * 8, "a dimension point marker");
  }

  void ReadBlock(bool nested) {
    Base b;
    ReadBase(b);
    const double x = c_.F64(), y = c_.F64();
    c_.Skip(3 * 8, "a block reference");  // scale x, y and rotation
    const std::uint32_t number = c_.U32();
    if (!c_.ok() || nested || !Visible(b)) return;
    SetState(b);
    TJwwEntBlk& block = jg_.AppendEnt(kKindBlock, jg_.EntBlk, jg_.EntBlkN);
    const double s = Scale(b);
    block.px = s * x, block.py = s * y;
    blockRefs_.emplace_back(jg_.EntBlkN - 1, number);
  }

  void ReadBlockDef() {
    Base b;
    ReadBase(b);
    BlockDef def;
    def.number = c_.U32();
    c_.U32();  // referenced
    c_.Skip(timeSize_, "a block creation time");
    def.name = c_.CString();
    ReadObjectList(true);
    if (c_.ok()) defs_.push_back(std::move(def));
  }

  void ReadPictures() {
    const std::size_t at = c_.offset();
    const std::uint32_t count = c_.U32();
    // Each picture takes at least a one-byte name length and a four-byte size.
    if (c_.ok() && count > c_.left() / 5) {
      c_.Fail(at, std::to_string(count) + " packed pictures cannot fit in the " +
                      std::to_string(c_.left()) + " bytes left");
      return;
    }
    for (std::uint32_t k = 0; k < count && c_.ok(); ++k) {
      JwwPicture picture;
      picture.name = c_.CString();
      picture.size = c_.U32();
      c_.Skip(picture.size, "a packed picture");
      if (c_.ok()) contents_.pictures.push_back(std::move(picture));
    }
  }

  ByteCursor& c_;
  const JwwHeader& header_;
  TJGdata& jg_;
  JwwContents& contents_;
  std::vector<std::pair<std::uint32_t, JwwClass>> classes_;  // archive index and class
  std::uint32_t nextIndex_ = 1;
  std::size_t timeSize_ = 8;
  std::vector<std::pair<int, std::uint32_t>> blockRefs_;  // EntBlk index, definition number
  std::vector<BlockDef> defs_;
};

}  // namespace

void ReadJwwBody(ByteCursor& c, const JwwHeader& header, TJGdata& jg, JwwContents& contents) {
  BodyReader reader(c, header, jg, contents);
  reader.ReadEntities();
  if (!c.ok()) return;
  // The size of a block definition's creation time is 8 bytes in current files and 4 in an older
  // description: when the first reading does not end with the file, the second one is tried.
  const std::size_t restAt = c.offset();
  const BodyReader::Mark mark = reader.Save();
  if (!reader.ReadRest(8)) {
    const std::string error = c.error();
    const std::size_t errorAt = c.error_offset();
    reader.Restore(mark);
    c.Rewind(restAt);
    if (!reader.ReadRest(4)) {
      c.Rewind(restAt);
      c.Fail(errorAt, error);
      return;
    }
  }
  reader.NameBlocks();
}

}  // namespace vesk
