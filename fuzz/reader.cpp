// The exchange-file reader on any bytes.

#include "data/jgdata.h"
#include "fuzz_env.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  vesk::TJGdata jg;
  jg.ReadTempBytes(vesk::fuzz::Bytes(data, size));
  return 0;
}
