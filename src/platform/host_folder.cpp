/*
 * Joins and compares host paths purely as text, without asking the file system.
 */
#include "platform/host_folder.h"

namespace vesk {

namespace {

constexpr auto kSeparator = std::filesystem::path::preferred_separator;

}  // namespace

HostText JoinHostPath(const HostText& folder, HostTextView name) {
  HostText path;
  path.reserve(folder.size() + name.size() + 1);
  path = folder;
  if (path.empty() || path.back() != kSeparator) path += kSeparator;
  path += name;
  return path;
}

bool HostPathWithin(const HostText& path, const HostText& folder) {
  if (!path.starts_with(folder)) return false;
  if (path.size() == folder.size()) return true;
  // The match must end at a separator: /a/bc starts with /a/b but is not below it. A folder such
  // as / brings its own separator.
  return (!folder.empty() && folder.back() == kSeparator) || path[folder.size()] == kSeparator;
}

}  // namespace vesk
