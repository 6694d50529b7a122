// The drawing-file reader on any bytes: it either reads a drawing whose lists agree with their
// counts, or fails with a message and an offset inside the input. A read that places only the
// image references succeeds or fails alike, with the same references.

#include <bit>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <tuple>
#include <vector>

#include "fuzz_env.h"
#include "jww/jww_file.h"
#include "search/image_ref.h"

namespace {

// The image references of a read, in order, visible ones first: text, block, and the position's
// bits (a NaN position is the same as itself).
using Reference = std::tuple<std::u16string, std::u16string, std::uint64_t, std::uint64_t>;
std::vector<Reference> References(const vesk::TJGdata& jg, const vesk::JwwContents& contents) {
  std::vector<Reference> refs;
  const auto add = [&refs](const vesk::TJwwEntText& t, std::u16string_view block) {
    if (t.st.starts_with(vesk::kImageRefMarker)) {
      refs.emplace_back(t.st, block, std::bit_cast<std::uint64_t>(t.x1),
                        std::bit_cast<std::uint64_t>(t.y1));
    }
  };
  for (int k = 0; k < jg.EntTextN; ++k)
    add(jg.EntText[k], contents.BlockOfText(k));
  for (std::size_t k = 0; k < contents.hiddenTexts.size(); ++k)
    add(contents.hiddenTexts[k], contents.hiddenTextBlocks[k]);
  return refs;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes = vesk::fuzz::Bytes(data, size);
  vesk::TJGdata jg, refs;
  vesk::JwwContents contents, refsContents;
  vesk::JwwReadError error, refsError;
  const bool read = vesk::ReadJww(bytes, jg, contents, error);
  const bool refsRead =
      vesk::ReadJww(bytes, refs, refsContents, refsError, {}, vesk::JwwPlacing::kImageReferences);
  if (read != refsRead) std::abort();
  if (!read) {
    if (error.what.empty() || error.offset > size || jg.EntN != 0) std::abort();
    if (refsError.offset != error.offset || refsError.what != error.what) std::abort();
    return 0;
  }
  if (vesk::ListedEntities(jg) != jg.EntN || static_cast<std::size_t>(jg.EntN) != jg.EntNo.size())
    std::abort();
  if (References(jg, contents) != References(refs, refsContents) ||
      refsContents.warnings != contents.warnings ||
      refsContents.pictures.size() != contents.pictures.size()) {
    std::abort();
  }
  return 0;
}
