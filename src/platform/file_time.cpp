/*
 * Finds a file's last write time by searching for its own name as a pattern, then moves the ticks
 * to the Unix epoch and local time.
 */
#include "platform/file_time.h"

#include <vector>

#include "platform/file_system.h"

namespace vesk {

namespace {
// 100-ns ticks from 1601-01-01 to 1970-01-01.
constexpr long long kUnixEpochTicks = 116444736000000000LL;
constexpr long long kTicksPerSecond = 10000000LL;
}  // namespace

bool FileModifiedLocal(const std::u16string& path, LocalDateTime& out) {
  if (!FileExists(path)) return false;
  const std::vector<FolderEntry> entries = FindEntries(path);
  if (entries.empty()) return false;
  const long long ticks = entries.front().modified - kUnixEpochTicks;
  long long seconds = ticks / kTicksPerSecond;
  // Division rounds towards zero, but times before 1970 must round down: -1 tick belongs to second
  // -1, not 0.
  if (ticks % kTicksPerSecond < 0) --seconds;
  out = LocalTimeOf(static_cast<std::time_t>(seconds), 0);
  return true;
}

}  // namespace vesk
