// Small drawing files for the tests: the header of a real version-700 drawing followed by
// entities, block definitions and packed pictures written here.
#pragma once

#include <cstdint>
#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vesk::test {

inline std::string ReadFixture(const std::string& name) {
  std::ifstream in(std::string(VESK_FIXTURES_DIR) + "/jww/" + name, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Appends little-endian fields to a byte string.
class Bytes {
 public:
  Bytes& U8(std::uint8_t v) {
    s_.push_back(static_cast<char>(v));
    return *this;
  }
  Bytes& U16(std::uint16_t v) { return U8(v & 0xFF).U8(v >> 8); }
  Bytes& U32(std::uint32_t v) { return U16(v & 0xFFFF).U16(v >> 16); }
  Bytes& F64(double v) {
    std::uint64_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    return U32(static_cast<std::uint32_t>(bits)).U32(static_cast<std::uint32_t>(bits >> 32));
  }
  // A string with a one-byte length (CP932 or ASCII bytes).
  Bytes& Str(std::string_view text) {
    U8(static_cast<std::uint8_t>(text.size()));
    s_.append(text);
    return *this;
  }
  Bytes& Raw(std::string_view raw) {
    s_.append(raw);
    return *this;
  }
  const std::string& str() const { return s_; }

 private:
  std::string s_;
};

// The entity base record.
struct BaseRecord {
  std::uint8_t style = 1;
  std::uint16_t colour = 1;
  std::uint16_t layer = 0;
  std::uint16_t group = 0;
  std::uint16_t flags = 0;
  std::uint32_t curve = 0;
};

// A drawing: the header of imgtest-refs.jww (version 700, layer group 0 at scale 200), then an
// entity list written object by object with the archive's class tags.
class DrawingBuilder {
 public:
  DrawingBuilder() {
    const std::string file = ReadFixture("imgtest-refs.jww");
    header_ = file.substr(0, file.find("CData") - 8);
  }

  // The offset in the header of a layer group's state, and of one of its layers' states.
  static std::size_t GroupStateAt(const std::string& header, int group) {
    const std::size_t memo = static_cast<unsigned char>(header[12]);
    return 13 + memo + 8 + static_cast<std::size_t>(group) * 148;
  }
  void SetGroupState(int group, std::uint32_t state) { Put(GroupStateAt(header_, group), state); }
  void SetLayerState(int group, int layer, std::uint32_t state) {
    Put(GroupStateAt(header_, group) + 20 + static_cast<std::size_t>(layer) * 8, state);
  }

  void Line(const BaseRecord& b, double x1, double y1, double x2, double y2) {
    Object("CDataSen");
    Base(b);
    body_.F64(x1).F64(y1).F64(x2).F64(y2);
  }
  void Arc(const BaseRecord& b, double cx, double cy, double r, double start, double sweep,
           double tilt, double flatness, bool full) {
    Object("CDataEnko");
    Base(b);
    body_.F64(cx).F64(cy).F64(r).F64(start).F64(sweep).F64(tilt).F64(flatness).U32(full);
  }
  void Point(const BaseRecord& b, double x, double y, bool temporary) {
    Object("CDataTen");
    Base(b);
    body_.F64(x).F64(y).U32(temporary);
    if (b.style == 100) body_.U32(3).F64(45).F64(2);
  }
  void Text(const BaseRecord& b, double sx, double sy, double ex, double ey, std::uint32_t kind,
            double height, std::string_view text) {
    Object("CDataMoji");
    Base(b);
    TextData(sx, sy, ex, ey, kind, height, text);
  }
  // Solid corners in the file's order: 1, 4, 2, 3.
  void Solid(const BaseRecord& b, const double (&corners)[8], std::uint32_t rgb) {
    Object("CDataSolid");
    Base(b);
    for (double v : corners)
      body_.F64(v);
    if (b.colour == 10) body_.U32(rgb);
  }
  void Dimension(const BaseRecord& b, double x1, double y1, double x2, double y2,
                 std::string_view value) {
    Object("CDataSunpou");
    Base(b);
    Base(b);
    body_.F64(x1).F64(y1).F64(x2).F64(y2);
    Base(b);
    TextData(x1, y1, x2, y1, 0, 2.5, value);
    body_.U16(0);
    for (int k = 0; k < 2; ++k) {
      Base(b);
      body_.F64(0).F64(0).F64(1).F64(1);
    }
    for (int k = 0; k < 4; ++k) {
      Base(b);
      body_.F64(0).F64(0).U32(0);
    }
  }
  void Block(const BaseRecord& b, double x, double y, std::uint32_t number, double sx = 1,
             double sy = 1, double rotation = 0) {
    Object("CDataBlock");
    Base(b);
    body_.F64(x).F64(y).F64(sx).F64(sy).F64(rotation).U32(number);
  }

  // A raw piece of the entity list, counted as `objects` objects.
  void Raw(std::string_view raw, int objects) {
    body_.Raw(raw);
    count_ += objects;
  }

  // The whole file: header, entity list, `blocks` (the block-definition list, count included;
  // empty by default) and `pictures` (the packed-picture table, count included).
  std::string File(std::string blocks = std::string(2, '\0'),
                   std::string pictures = std::string(4, '\0')) const {
    Bytes list;
    list.U16(static_cast<std::uint16_t>(count_));
    return header_ + list.str() + body_.str() + blocks + pictures;
  }

  // A block definition: its number, its name as stored, and what it holds, written by
  // `contents` with this builder's entity calls.
  struct Definition {
    std::uint32_t number;
    std::string name;
    std::function<void(DrawingBuilder&)> contents;
  };

  // The block definition list, count included, with creation times of `timeSize` bytes. The
  // archive's class indices continue those of the entity list.
  std::string Definitions(const std::vector<Definition>& defs, std::size_t timeSize = 4) {
    const Bytes saved = body_;
    const int savedCount = count_;
    Bytes list;
    list.U16(static_cast<std::uint16_t>(defs.size()));
    for (const Definition& def : defs) {
      body_ = Bytes();
      Object("CDataList");
      Base(BaseRecord{});
      body_.U32(def.number).U32(1).Raw(std::string(timeSize, '\0')).Str(def.name);
      list.Raw(body_.str());
      body_ = Bytes();
      count_ = 0;
      def.contents(*this);
      list.U16(static_cast<std::uint16_t>(count_)).Raw(body_.str());
    }
    body_ = saved;
    count_ = savedCount;
    return list.str();
  }

  // A block definition list with one definition holding one picture reference at its origin.
  std::string BlockDefinitions(std::uint32_t number, std::string_view name, std::size_t timeSize) {
    return Definitions(
        {{number, std::string(name),
          [](DrawingBuilder& d) { d.Text({}, 0, 0, 10, 0, 0, 2, "^@BMinblock.bmp,10"); }}},
        timeSize);
  }

 private:
  void Put(std::size_t at, std::uint32_t v) {
    for (int k = 0; k < 4; ++k)
      header_[at + k] = static_cast<char>((v >> (8 * k)) & 0xFF);
  }
  // A tag: the class name the first time, later the class's archive index.
  void Object(std::string_view name) {
    ++count_;
    for (const auto& [known, index] : classes_) {
      if (known == name) {
        body_.U16(static_cast<std::uint16_t>(0x8000 | index));
        ++next_;
        return;
      }
    }
    body_.U16(0xFFFF).U16(700).U16(static_cast<std::uint16_t>(name.size())).Raw(name);
    classes_.emplace_back(std::string(name), next_);
    next_ += 2;
  }
  void Base(const BaseRecord& b) {
    body_.U32(b.curve).U8(b.style).U16(b.colour).U16(0).U16(b.layer).U16(b.group).U16(b.flags);
  }
  void TextData(double sx, double sy, double ex, double ey, std::uint32_t kind, double height,
                std::string_view text) {
    body_.F64(sx).F64(sy).F64(ex).F64(ey).U32(kind);
    body_.F64(height).F64(height).F64(0).F64(0);
    body_.Str("\x82\x6c\x82\x72 \x83\x53\x83\x56\x83\x62\x83\x4e").Str(text);
  }

  std::string header_;
  Bytes body_;
  int count_ = 0;
  std::vector<std::pair<std::string, int>> classes_;
  int next_ = 1;
};

}  // namespace vesk::test
