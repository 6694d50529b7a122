#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "jww/jww_parts.h"
#include "search/image_ref.h"

namespace vesk {
namespace {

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

// The most bytes a line, arc, point, solid or block insertion takes after its tag: the base
// record and its data with every optional field.
constexpr std::size_t kBaseSize = 15;
constexpr std::size_t LargestRecord(JwwClass kind) {
  switch (kind) {
    case JwwClass::kLine:
      return kBaseSize + 4 * 8;
    case JwwClass::kArc:
      return kBaseSize + 7 * 8 + 4;
    case JwwClass::kPoint:
      return kBaseSize + 2 * 8 + 4 + 4 + 2 * 8;
    case JwwClass::kSolid:
      return kBaseSize + 8 * 8 + 4;
    case JwwClass::kBlock:
      return kBaseSize + 5 * 8 + 4;
    default:
      return 0;
  }
}
// The most bytes any of them takes.
constexpr std::size_t kLargestFixedRecord = LargestRecord(JwwClass::kSolid);
static_assert(kLargestFixedRecord >= LargestRecord(JwwClass::kLine) &&
              kLargestFixedRecord >= LargestRecord(JwwClass::kArc) &&
              kLargestFixedRecord >= LargestRecord(JwwClass::kPoint) &&
              kLargestFixedRecord >= LargestRecord(JwwClass::kBlock));

// The name of a block as Jw_cad shows it: the stored name may carry SXF attributes after "@@"
// ("BLK1@@SfigorgFlag@@4"), which the exchange file leaves out.
std::u16string BlockName(std::u16string stored) {
  const std::size_t at = stored.find(u"@@");
  if (at != std::u16string::npos) stored.resize(at);
  return stored;
}

class BodyReader {
 public:
  BodyReader(ByteCursor& c, const JwwHeader& header, TJGdata& jg, JwwContents& contents,
             const JwwProgress& progress)
      : c_(c),
        header_(header),
        placer_(header, jg, contents),
        contents_(contents),
        progress_(progress) {}

  void ReadEntities() { ReadObjectList(nullptr, false); }

  // The block definitions with a creation time of `timeSize` bytes, then the packed pictures and
  // the end of the file. False when they do not read to the end.
  bool ReadRest(std::size_t timeSize) {
    timeSize_ = timeSize;
    ReadObjectList(nullptr, true);
    if (header_.version >= 700) ReadPictures();
    if (c_.ok() && c_.left() != 0) {
      c_.Fail(c_.offset(), std::to_string(c_.left()) + " bytes follow the end of the drawing");
    }
    return c_.ok();
  }

  void PlaceBlocks() { placer_.PlaceBlocks(defs_, insertions_); }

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
    lastClass_ = kNoClass;
    nextIndex_ = m.nextIndex;
    contents_.pictures.resize(m.pictures);
    defs_.resize(m.defs);
  }

 private:
  // An object list: a count, then the objects with their tags. The entities of a block
  // definition go into `def`, those of the entity list (def null) into the container. Block
  // definitions belong only in the list after the entities (`definitions`).
  void ReadObjectList(JwwBlockDef* def, bool definitions) {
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
      ReadKnownShapes(def, k, count);
      if (k == count || !c_.ok()) return;
      const std::size_t objectAt = c_.offset();
      ReportProgress();
      JwwClass kind;
      if (!ReadTag(kind)) continue;
      if ((kind == JwwClass::kBlockDef) != definitions) {
        c_.Fail(objectAt, definitions ? "an entity among the block definitions"
                                      : "a block definition among the entities");
        return;
      }
      if (kind == JwwClass::kBlockDef) {
        ReadBlockDef();
      } else {
        ReadEntity(kind, def);
      }
    }
  }

  // The tag of the next object. False when no object data follows (a null object or a reference
  // to an object read before) or the tag is malformed.
  bool ReadTag(JwwClass& kind) {
    const std::size_t at = c_.offset();
    const std::uint16_t tag = c_.U16();
    if (!c_.ok()) return false;
    if (OfLastClass(tag)) {
      kind = lastClass_.second;
      ++nextIndex_;
      return true;
    }
    return ReadNewTag(tag, at, kind);
  }
  // Whether the tag is that of an object of the class of the last tag: entities of one class
  // mostly follow each other.
  bool OfLastClass(std::uint16_t tag) const {
    return (tag & 0x8000) && tag != 0xFFFF && (tag & 0x7FFFu) == lastClass_.first;
  }

  // Tells the progress when the next object starts a new step.
  void ReportProgress() {
    const std::size_t objectAt = c_.offset();
    if (objectAt >= nextReport_ && progress_) {
      progress_(objectAt, objectAt + c_.left());
      nextReport_ = objectAt + kJwwProgressStep;
    }
  }

  // The objects from the k-th of the list's `count` on while each is a line, arc, point, solid
  // or block insertion of the class of the last tag and it and its tag fit whole, whatever their
  // optional fields: read from the bytes with one check each, as most objects are, by a reading
  // made for their class. `k` moves past the objects read.
  void ReadKnownShapes(JwwBlockDef* def, std::uint32_t& k, std::uint32_t count) {
    switch (lastClass_.second) {
      case JwwClass::kLine:
        return ReadKnownShapes<JwwClass::kLine>(def, k, count);
      case JwwClass::kArc:
        return ReadKnownShapes<JwwClass::kArc>(def, k, count);
      case JwwClass::kPoint:
        return ReadKnownShapes<JwwClass::kPoint>(def, k, count);
      case JwwClass::kSolid:
        return ReadKnownShapes<JwwClass::kSolid>(def, k, count);
      case JwwClass::kBlock:
        return ReadKnownShapes<JwwClass::kBlock>(def, k, count);
      case JwwClass::kText:
      case JwwClass::kDim:
      case JwwClass::kBlockDef:
        return;
    }
  }
  template <JwwClass kKind>
  void ReadKnownShapes(JwwBlockDef* def, std::uint32_t& k, std::uint32_t count) {
    for (; k < count; ++k) {
      const char* bytes = c_.Ahead(2 + kLargestFixedRecord);
      if (bytes == nullptr || !OfLastClass(LoadLittle<std::uint16_t>(bytes))) return;
      ReportProgress();
      ++nextIndex_;
      const std::size_t at = c_.offset() + 2;
      KnownBytes in(bytes + 2);
      ReadFixedEntity(in, kKind, def, at);
      c_.Advance(2 + in.used());
    }
  }

  bool ReadNewTag(std::uint16_t tag, std::size_t at, JwwClass& kind) {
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
      lastClass_ = classes_.back();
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
    // Announcements take increasing indices, so the list is sorted: a class announced many
    // times is still found in logarithmic time.
    const auto found = std::lower_bound(classes_.begin(), classes_.end(), classIndex,
                                        [](const std::pair<std::uint32_t, JwwClass>& entry,
                                           std::uint32_t index) { return entry.first < index; });
    if (found != classes_.end() && found->first == classIndex) {
      lastClass_ = *found;
      kind = found->second;
      ++nextIndex_;
      return c_.ok();
    }
    c_.Fail(at, "reference to class " + std::to_string(classIndex) + ", which was not announced");
    return false;
  }

  // Fields of at most `largest` bytes read by `read(in)`. Most are far from the end of the file and
  // are read without a check per field; where they may not fit they are read field by field, so
  // that a failure names its field.
  template <class Read>
  void ReadFields(std::size_t largest, const Read& read) {
    if (const char* bytes = c_.Ahead(largest)) {
      KnownBytes in(bytes);
      read(in);
      c_.Advance(in.used());
    } else {
      read(c_);
    }
  }

  void ReadBase(JwwBase& b) {
    const std::size_t at = c_.offset();
    ReadFields(kBaseSize, [&](auto& in) { ReadBase(in, b, at); });
  }
  // The base record starting at `at`, from the cursor or from bytes known to be there; inlined
  // into the reading made for each class.
  template <class In>
  [[gnu::always_inline]] void ReadBase(In& in, JwwBase& b, std::size_t at) {
    b.curve = in.U32();
    b.style = in.U8();
    b.colour = in.U16();
    b.width = header_.version >= 351 ? in.U16() : 0;
    b.layer = in.U16();
    b.group = in.U16();
    b.flags = in.U16();
    if ((b.layer > 15 || b.group > 15) && c_.ok()) LayerOutOfRange(b, at);
  }
  [[gnu::noinline]] void LayerOutOfRange(const JwwBase& b, std::size_t at) {
    c_.Fail(at,
            "layer " + std::to_string(b.group) + "-" + std::to_string(b.layer) + " outside 0..15");
  }

  // False for a text that the placing leaves out: read past, its strings undecoded.
  bool ReadTextData(JwwTextData& t) {
    ReadFields(8 * 8 + 4, [&t](auto& in) {
      t.sx = in.F64(), t.sy = in.F64(), t.ex = in.F64(), t.ey = in.F64();
      t.kind = in.U32();
      t.w = in.F64(), t.h = in.F64(), t.d = in.F64(), t.angle = in.F64();
    });
    if (header_.placing == JwwPlacing::kEverything) {
      t.font = c_.CString();
      t.text = c_.CString();
      return true;
    }
    c_.SkipCString();
    return c_.CStringStartingWith(kImageRefMarker, t.text);
  }

  template <class In>
  static void ReadDoubles(In& in, JwwShape& s, int count) {
    for (int k = 0; k < count; ++k)
      s.v[k] = in.F64();
  }
  void ReadDoubles(JwwShape& s, int count) { ReadDoubles(c_, s, count); }

  // A line, arc, point, solid or block insertion of kind `kind` starting at `at`.
  template <class In>
  [[gnu::always_inline]] void ReadFixedShape(In& in, JwwClass kind, JwwShape& s, std::size_t at) {
    ReadBase(in, s.base, at);
    switch (kind) {
      case JwwClass::kLine:
        ReadDoubles(in, s, 4);
        break;
      case JwwClass::kArc:
        ReadDoubles(in, s, 7);
        s.n = in.U32();
        break;
      case JwwClass::kPoint:
        ReadDoubles(in, s, 2);
        s.n = in.U32();
        if (s.base.style == 100) s.code = in.U32(), s.v[2] = in.F64(), s.v[3] = in.F64();
        break;
      case JwwClass::kSolid:
        // Stored in the order 1, 4, 2, 3.
        for (int k : {0, 3, 1, 2})
          s.v[2 * k] = in.F64(), s.v[2 * k + 1] = in.F64();
        if (s.base.colour == 10) s.n = in.U32();
        break;
      case JwwClass::kBlock:
        ReadDoubles(in, s, 5);
        s.n = in.U32();
        break;
      case JwwClass::kText:
      case JwwClass::kDim:
      case JwwClass::kBlockDef:
        break;
    }
  }

  // One entity: into the block definition `def`, or placed at once when def is null (a block
  // insertion of the entity list waits for the definitions).
  void ReadEntity(JwwClass kind, JwwBlockDef* def) {
    if (kind == JwwClass::kText || kind == JwwClass::kDim) {
      JwwShape& s = NextShape(kind);
      ReadBase(s.base);
      return kind == JwwClass::kText ? ReadText(s, def) : ReadDimension(def);
    }
    const std::size_t at = c_.offset();
    ReadFields(LargestRecord(kind), [&](auto& in) { ReadFixedEntity(in, kind, def, at); });
  }

  // A line, arc, point, solid or block insertion starting at `at`, read and kept.
  template <class In>
  [[gnu::always_inline]] void ReadFixedEntity(In& in, JwwClass kind, JwwBlockDef* def,
                                              std::size_t at) {
    JwwShape& s = NextShape(kind);
    ReadFixedShape(in, kind, s, at);
    // A shape of the entity list that the placing reads past goes no further.
    if (def == nullptr && placer_.Skips(kind)) return;
    Keep(s, nullptr, def);
  }

  // The shape that the next entity is read into. One shape serves every entity: clearing a new
  // one each time costs more than reading it. The numbers a kind does not use keep an earlier
  // entity's values, which nothing reads.
  JwwShape& NextShape(JwwClass kind) {
    JwwShape& s = shape_;
    s.kind = kind;
    s.n = 0, s.code = 0, s.text = -1, s.word = -1;
    return s;
  }

  // Puts a shape read whole into its block definition or the container.
  void Keep(JwwShape& s, JwwTextData* text, JwwBlockDef* def) {
    if (!c_.ok()) return;
    if (def) {
      if (text) {
        s.text = static_cast<int>(def->texts.size());
        def->texts.push_back(std::move(*text));
      }
      def->shapes.push_back(s);
    } else if (s.kind == JwwClass::kBlock) {
      insertions_.push_back({s, placer_.Place(s, nullptr)});
    } else {
      placer_.Place(s, text);
    }
  }

  void ReadText(JwwShape& s, JwwBlockDef* def, int word = -1) {
    JwwTextData t;
    const bool placed = ReadTextData(t);
    s.word = word;
    // A text left out still counts among its block definition's entities, without its data.
    if (placed || def) Keep(s, placed ? &t : nullptr, def);
  }

  // A dimension: its line and its value text, which the exchange file writes after "msg" as a
  // line and a "cs" text.
  void ReadDimension(JwwBlockDef* def) {
    JwwShape line;
    line.word = kDimensionWord;
    ReadBase(line.base);
    ReadDoubles(line, 4);
    Keep(line, nullptr, def);
    JwwShape value;
    value.kind = JwwClass::kText;
    ReadBase(value.base);
    ReadText(value, def, kDimensionWord);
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
    JwwBase b;
    ReadBase(b);
    c_.Skip(4 * 8, "a dimension line");
  }
  void ReadNestedPoint() {
    JwwBase b;
    ReadBase(b);
    c_.Skip(2 * 8 + 4, "a dimension point");
    if (b.style == 100) c_.Skip(4 + 2 * 8, "a dimension point marker");
  }

  void ReadBlockDef() {
    JwwBase b;
    ReadBase(b);
    JwwBlockDef def;
    def.number = c_.U32();
    c_.U32();  // referenced
    c_.Skip(timeSize_, "a block creation time");
    def.name = BlockName(c_.CString());
    ReadObjectList(&def, false);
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
  JwwPlacer placer_;
  JwwContents& contents_;
  const JwwProgress& progress_;
  std::size_t nextReport_ = kJwwProgressStep;
  std::vector<std::pair<std::uint32_t, JwwClass>> classes_;  // archive index and class
  // The class of the last tag; no tag gives this index.
  static constexpr std::pair<std::uint32_t, JwwClass> kNoClass{0xFFFFFFFFu, JwwClass::kLine};
  std::pair<std::uint32_t, JwwClass> lastClass_ = kNoClass;
  std::uint32_t nextIndex_ = 1;
  std::size_t timeSize_ = 4;
  std::vector<JwwInsertion> insertions_;
  JwwShape shape_;  // the entity being read
  std::vector<JwwBlockDef> defs_;
};

}  // namespace

void ReadJwwBody(ByteCursor& c, const JwwHeader& header, TJGdata& jg, JwwContents& contents,
                 const JwwProgress& progress) {
  BodyReader reader(c, header, jg, contents, progress);
  reader.ReadEntities();
  if (!c.ok()) return;
  // A block definition's creation time takes 4 bytes in Jw_cad's files and 8 in current MFC's
  // CTime: when the first reading does not end with the file, the second one is tried.
  const std::size_t restAt = c.offset();
  const BodyReader::Mark mark = reader.Save();
  if (!reader.ReadRest(4)) {
    const std::string error = c.error();
    const std::size_t errorAt = c.error_offset();
    reader.Restore(mark);
    c.Rewind(restAt);
    if (!reader.ReadRest(8)) {
      c.Rewind(restAt);
      c.Fail(errorAt, error);
      return;
    }
  }
  contents.firstBlockEntity = jg.EntN;
  reader.PlaceBlocks();
}

}  // namespace vesk
