// The Wine registry reader on any registry text, and the host program it names.

#include "fuzz_env.h"
#include "platform/wine_registry.h"
#include "search/host_lookup.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const vesk::WineClassesRoot root(vesk::fuzz::Bytes(data, size), "");
  vesk::FindHostProgram(root);
  return 0;
}
