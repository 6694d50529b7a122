#pragma once

// The parts of a drawing file, read in order by ReadJww, and the entities as stored, which the
// placing step turns into container records.

#include <array>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "data/jgdata.h"
#include "jww/byte_cursor.h"
#include "jww/jww_file.h"

namespace vesk {

struct JwwHeader {
  JwwPlacing placing = JwwPlacing::kEverything;  // what the caller asked to be placed
  std::uint32_t version = 0;
  std::array<std::uint32_t, 16> groupState{};   // 0 hidden, 1 display only, 2 editable, 3 write
  std::array<std::uint32_t, 256> layerState{};  // index group * 16 + layer, same states
};

// From the signature up to the entity list: the version, the layer groups and layers with their
// scales, states and names (no names for JwwPlacing::kImageReferences), and the text-kind table
// go into `jg`; the rest is skipped by size.
void ReadJwwHeader(ByteCursor& c, JwwHeader& header, TJGdata& jg);

// The entity list, the block definitions and (version 700 and later) the packed pictures, up to
// the end of the file; then every block insertion placed by its definition.
void ReadJwwBody(ByteCursor& c, const JwwHeader& header, TJGdata& jg, JwwContents& contents,
                 const JwwProgress& progress);

enum class JwwClass { kLine, kArc, kPoint, kText, kSolid, kDim, kBlock, kBlockDef };

// The record every entity starts with.
struct JwwBase {
  std::uint32_t curve = 0;
  std::uint8_t style = 0;  // line type; a point's marker flag; a text's base-point code
  std::uint16_t colour = 0;
  std::uint16_t width = 0;
  std::uint16_t layer = 0;
  std::uint16_t group = 0;
  std::uint16_t flags = 0;  // attribute bits
};

struct JwwTextData {
  double sx = 0, sy = 0, ex = 0, ey = 0;
  std::uint32_t kind = 0;
  double w = 0, h = 0, d = 0, angle = 0;
  std::u16string font, text;
};

// One entity as the file stores it, in paper millimetres of its own frame. A dimension is kept
// as its line and its value text.
struct JwwShape {
  JwwClass kind = JwwClass::kLine;
  JwwBase base;
  // line: x1 y1 x2 y2; arc: cx cy r start sweep tilt flatness; point: x y angle size;
  // solid: corners 1 to 4 as x y pairs; block: x y scale-x scale-y rotation
  std::array<double, 8> v{};
  // arc: full-circle flag; point: temporary flag; solid: RGB; block: definition number
  std::uint32_t n = 0;
  std::uint32_t code = 0;  // point: marker code
  int text = -1;           // text in a block definition: index of its data; -1 for one left out
  // text: exchange word code, -1 to take it from the attribute bits; kDimensionWord also marks
  // the line of a dimension, which comes right before its value text
  int word = -1;
};

inline constexpr int kDimensionWord = 2;

struct JwwBlockDef {
  std::uint32_t number = 0;
  std::u16string name;
  std::vector<JwwShape> shapes;
  std::vector<JwwTextData> texts;
};

// A block insertion of the entity list: its shape and its block record in the container (-1
// when it lies on a hidden layer).
struct JwwInsertion {
  JwwShape shape;
  int record = -1;
};

// Puts the stored entities into the container at the exchange file's coordinates.
class JwwPlacer {
 public:
  JwwPlacer(const JwwHeader& header, TJGdata& jg, JwwContents& contents)
      : header_(header), jg_(jg), contents_(contents) {}

  // An entity of the entity list, scaled by its layer group. A block insertion gives only its
  // block record, whose index it returns (-1 when hidden); PlaceBlocks draws its contents.
  int Place(const JwwShape& shape, const JwwTextData* text);
  // Every insertion drawn by its definition, nested insertions included: cycles, nesting deeper
  // than kMaxBlockDepth and expansions beyond kMaxBlockEntities are refused with a warning in
  // contents.warnings, and the rest is drawn. Gives each block record its definition's name.
  void PlaceBlocks(const std::vector<JwwBlockDef>& defs,
                   const std::vector<JwwInsertion>& insertions);
  // Whether the shape is read past without a record: JwwPlacing::kImageReferences keeps only
  // texts (the reader has left out those that are not image references), dimensions and block
  // insertions.
  bool Skips(const JwwShape& shape) const { return Skips(shape.kind, shape.word); }
  bool Skips(JwwClass kind, int word = -1) const {
    return header_.placing == JwwPlacing::kImageReferences && word != kDimensionWord &&
           kind != JwwClass::kText && kind != JwwClass::kBlock;
  }

 private:
  struct Affine;
  struct Frame;
  void PlaceIn(const JwwShape& shape, const JwwTextData* text, const Frame& frame);
  void PlaceArc(const JwwShape& shape, const Affine& m);
  void FillText(TJwwEntText& r, const JwwShape& shape, const JwwTextData& text, const Frame& frame);
  void Expand(const std::vector<JwwBlockDef>& defs, const JwwShape& insertion, const Frame& outer,
              int depth);
  // The attributes of the shape `own` placed in `frame`, kept in att_ for the records it makes.
  void SetAttributes(const JwwBase& own, const Frame& frame);
  void Warn(std::string message);

  const JwwHeader& header_;
  TJGdata& jg_;
  JwwContents& contents_;
  std::unordered_map<std::uint32_t, int> byNumber_;  // definition index by definition number
  std::vector<char> open_;  // per definition: being expanded (a cycle when met again)
  std::unordered_set<std::string> warned_;
  std::size_t expanded_ = 0;
  TJwwEntLine dimensionLine_;  // the line of the dimension being placed
  TJwwEntAttr att_;            // the attributes of the shape being placed
};

inline constexpr int kMaxBlockDepth = 32;
// Block contents placed per drawing at most: nested insertions multiply, and a small file could
// otherwise ask for more records than memory holds.
inline constexpr std::size_t kMaxBlockEntities = std::size_t{1} << 20;

}  // namespace vesk
