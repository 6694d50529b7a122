// The drawing-file reader on any bytes: it either reads a drawing whose lists agree with their
// counts, or fails with a message and an offset inside the input. A read that places only the
// texts succeeds or fails alike, with the same texts.

#include <cstdlib>

#include "fuzz_env.h"
#include "jww/jww_file.h"

namespace {

bool SameTexts(const vesk::TJGdata& a, const vesk::TJGdata& b) {
  if (a.EntTextN != b.EntTextN || a.EntDimN != b.EntDimN) return false;
  for (int k = 0; k < a.EntTextN; ++k) {
    const vesk::TJwwEntText &p = a.EntText[k], &q = b.EntText[k];
    if (p.st != q.st || p.x1 != q.x1 || p.y1 != q.y1) return false;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes = vesk::fuzz::Bytes(data, size);
  vesk::TJGdata jg, texts;
  vesk::JwwContents contents, textsContents;
  vesk::JwwReadError error, textsError;
  const bool read = vesk::ReadJww(bytes, jg, contents, error);
  const bool textsRead =
      vesk::ReadJww(bytes, texts, textsContents, textsError, {}, vesk::JwwPlacing::kTexts);
  if (read != textsRead) std::abort();
  if (!read) {
    if (error.what.empty() || error.offset > size || jg.EntN != 0) std::abort();
    if (textsError.offset != error.offset || textsError.what != error.what) std::abort();
    return 0;
  }
  if (vesk::ListedEntities(jg) != jg.EntN || static_cast<std::size_t>(jg.EntN) != jg.EntNo.size())
    std::abort();
  if (!SameTexts(jg, texts) || textsContents.warnings != contents.warnings ||
      textsContents.hiddenTexts.size() != contents.hiddenTexts.size() ||
      textsContents.blockTexts != contents.blockTexts) {
    std::abort();
  }
  return 0;
}
