// The Wine registry reader on any registry text, and the host program that it and the host's
// settings key name.

#include "platform/registry.h"
#include "fuzz_env.h"
#include "platform/wine_registry.h"
#include "search/host_lookup.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text = vesk::fuzz::Bytes(data, size);
  const vesk::WineClassesRoot root(text, "");
  vesk::THostClues clues;
  clues.classes = &root;
  clues.settingsValues = vesk::KeyStringValues(text, vesk::kHostSettingsKey);
  vesk::LocateHostProgram(clues);
  return 0;
}
