// The two settings files on any bytes: the program's own (window layout and grid) and the
// host's jw_win.jwf with its auto-save folder. Both are read from a file, as the program does.

#include <fstream>

#include "app/settings_file.h"
#include "fuzz_env.h"
#include "search/host_lookup.h"

namespace {
std::filesystem::path file;
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  file = vesk::fuzz::MakeSandbox() / "jw_win.jwf";
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes = vesk::fuzz::Bytes(data, size);
  std::ofstream(file, std::ios::binary | std::ios::trunc)
      .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  vesk::OpenDatFile(file.string());
  vesk::ReadAutoSaveDir(file.u16string());
  return 0;
}
