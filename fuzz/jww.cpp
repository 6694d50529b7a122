// The drawing-file reader on any bytes: it either reads a drawing whose lists agree with their
// counts, or fails with a message and an offset inside the input.

#include <cstdlib>

#include "fuzz_env.h"
#include "jww/jww_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes = vesk::fuzz::Bytes(data, size);
  vesk::TJGdata jg;
  vesk::JwwContents contents;
  vesk::JwwReadError error;
  if (!vesk::ReadJww(bytes, jg, contents, error)) {
    if (error.what.empty() || error.offset > size || jg.EntN != 0) std::abort();
    return 0;
  }
  if (vesk::ListedEntities(jg) != jg.EntN || static_cast<std::size_t>(jg.EntN) != jg.EntNo.size())
    std::abort();
  return 0;
}
