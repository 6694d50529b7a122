#pragma once

// The parts of a drawing file, read in order by ReadJww.

#include <array>
#include <cstdint>

#include "data/jgdata.h"
#include "jww/byte_cursor.h"
#include "jww/jww_file.h"

namespace vesk {

struct JwwHeader {
  std::uint32_t version = 0;
  std::array<std::uint32_t, 16> groupState{};   // 0 hidden, 1 display only, 2 editable, 3 write
  std::array<std::uint32_t, 256> layerState{};  // index group * 16 + layer, same states
};

// From the signature up to the entity list: the version, the layer groups and layers with their
// scales, states and names, and the text-kind table go into `jg`; the rest is skipped by size.
void ReadJwwHeader(ByteCursor& c, JwwHeader& header, TJGdata& jg);

// The entity list, the block definitions and (version 700 and later) the packed pictures, up to
// the end of the file.
void ReadJwwBody(ByteCursor& c, const JwwHeader& header, TJGdata& jg, JwwContents& contents);

}  // namespace vesk
