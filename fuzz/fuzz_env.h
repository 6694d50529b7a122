// Shared set-up of the fuzz targets: an empty Wine prefix, so that the drive and network paths an
// input names resolve against nothing of the machine's own, and a fixed clock. (Relative names
// resolve against the current folder; the targets only look, never write.)
#pragma once

#include <stdlib.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

#include "platform/clock.h"

namespace vesk::fuzz {

// Makes the sandbox, removed again when the process exits; returns its folder.
inline std::filesystem::path MakeSandbox() {
  static std::filesystem::path root;
  std::string pattern = (std::filesystem::temp_directory_path() / "vesk-fuzz-XXXXXX").string();
  root = ::mkdtemp(pattern.data());
  std::atexit([] {
    std::error_code ec;
    std::filesystem::remove_all(root, ec);
  });
  std::filesystem::create_directories(root / "prefix" / "dosdevices");
  ::setenv("WINEPREFIX", (root / "prefix").c_str(), 1);
  return root;
}

inline std::string_view Bytes(const std::uint8_t* data, std::size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

class FixedClock final : public Clock {
 public:
  LocalDateTime Now() const override { return {2024, 1, 31, 14, 7, 9, 0, 3}; }
  double SteadyMilliseconds() const override { return 0; }
};

}  // namespace vesk::fuzz
