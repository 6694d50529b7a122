// The text decoder on any bytes: byte-order marks, UTF-8, UTF-16 and CP932, and the line ends.

#include "fuzz_env.h"
#include "platform/text_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  vesk::TextEncoding encoding = vesk::TextEncoding::kAnsi;
  std::size_t units = 0;
  vesk::DecodeTextLines(vesk::fuzz::Bytes(data, size), encoding,
                        [&units](std::u16string_view line) { units += line.size(); });
  return 0;
}
