#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "platform/clock.h"
#include "support/fakes.h"
#include "support/wine_test_prefix.h"

namespace vesk::testing {

using test::FixedClock;

inline LocalDateTime Jan31st2024() {
  LocalDateTime t;
  t.year = 2024;
  t.month = 1;
  t.day = 31;
  t.hour = 10;
  t.dayOfWeek = 3;
  return t;
}

// Registers the host program in the prefix's system.reg as an installation would.
inline void RegisterHost(const TestPrefix& prefix, std::string_view escapedCommand) {
  prefix.Write("system.reg",
               "WINE REGISTRY Version 2\n"
               ";; All keys relative to \\\\Machine\n\n"
               "[Software\\\\Classes\\\\.jww] 1488816998\n"
               "#time=1d2960ea4a4b8b2\n"
               "@=\"Jwwin.Document\"\n\n"
               "[Software\\\\Classes\\\\Jwwin.Document\\\\shell\\\\open\\\\command] 1488816998\n"
               "@=\"" +
                   std::string(escapedCommand) + "\"\n");
}

// Sets a folder's last write time to a number of seconds after 2024-01-31 00:00 UTC.
inline void SetFolderTime(const std::filesystem::path& folder, int seconds) {
  std::filesystem::last_write_time(
      folder, std::filesystem::file_time_type::clock::from_sys(
                  std::chrono::sys_seconds(std::chrono::seconds(1706659200 + seconds))));
}

}  // namespace vesk::testing
