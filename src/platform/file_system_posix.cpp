/*
 * Answers questions about files named the Windows way on a host without Windows. Lookups first
 * turn the name into a host path through the Wine prefix, then ask the host's file system and put
 * the answer back into Windows terms: attribute bits, 1601-based ticks and UTF-16 names. A name
 * that cannot be mapped counts as a missing file, so callers see false or an empty result.
 */
#ifndef _WIN32

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <system_error>

#include "platform/case_fold.h"
#include "platform/file_system.h"
#include "platform/utf8.h"
#include "platform/wildcard.h"
#include "platform/wine_path.h"

namespace vesk {

namespace fs = std::filesystem;

namespace {

// Seconds from 1601-01-01 to 1970-01-01.
constexpr std::int64_t kEpochDifference = 11644473600;

std::optional<fs::path> Map(std::u16string_view path) {
  if (path.empty()) return std::nullopt;
  return MapWindowsPath(path, WinePrefix());
}

}  // namespace

bool FileExists(const std::u16string& path) {
  const std::optional<fs::path> mapped = Map(path);
  std::error_code ec;
  return mapped && fs::exists(*mapped, ec) && !fs::is_directory(*mapped, ec);
}

bool FolderExists(const std::u16string& path) {
  const std::optional<fs::path> mapped = Map(path);
  std::error_code ec;
  return mapped && fs::is_directory(*mapped, ec);
}

fs::path HostFileName(const std::u16string& path) {
  return Map(path).value_or(fs::path());
}

fs::path HostFileBeside(const fs::path& folder, std::u16string_view relative) {
  return MapRelativeWindowsPath(folder, relative);
}

std::u16string HostPathText(const fs::path& path) {
  return FromUtf8(path.native());
}

std::u16string WindowsFileName(const std::u16string& path, const fs::path& resolved) {
  if (path.empty()) return {};
  const bool drive = path.size() >= 2 && path[1] == u':';
  const bool rootedWindows = path[0] == u'\\';
  // Such a name is already a Windows one and is returned unchanged, even a relative one such as
  // C:a.jww.
  if (drive || rootedWindows) return path;
  // The path itself is looked at only when the caller has not resolved it.
  fs::path host;
  if (resolved.empty()) {
    std::u16string text = path;
    // A backslash is an ordinary character in a host name, so only a relative path has its
    // backslashes read as separators.
    if (text[0] != u'/') std::ranges::replace(text, u'\\', u'/');
    host = ToUtf8(text);
  }
  return UnmapHostPath(host, WinePrefix(), resolved).value_or(std::u16string());
}

std::vector<FolderEntry> FindEntries(const std::u16string& pattern) {
  const std::size_t cut = pattern.find_last_of(u"\\/:");
  const std::u16string folder = cut == std::u16string::npos ? u"." : pattern.substr(0, cut + 1);
  const std::u16string_view mask =
      std::u16string_view(pattern).substr(cut == std::u16string::npos ? 0 : cut + 1);
  std::vector<FolderEntry> entries;
  const std::optional<fs::path> mapped = Map(folder);
  if (!mapped) return entries;

  std::error_code ec;
  for (fs::directory_iterator it(*mapped, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string bytes = it->path().filename().native();
    FolderEntry entry;
    entry.name = FromUtf8(bytes);
    if (!MatchesWildcard(mask, entry.name)) continue;
    struct stat info {};
    const char* file = it->path().c_str();
    // stat follows links; for a broken link lstat describes the link itself. An entry that fails
    // both, such as one deleted meanwhile, is left out.
    if (::stat(file, &info) != 0 && ::lstat(file, &info) != 0) continue;
    if (S_ISDIR(info.st_mode)) entry.attributes |= kAttrDirectory;
    if (!S_ISDIR(info.st_mode) && (info.st_mode & S_IWUSR) == 0) entry.attributes |= kAttrReadOnly;
    if (bytes.starts_with('.')) entry.attributes |= kAttrHidden;
    // One second and 500 ns after the start of 1970 gives 11644473601 * 10,000,000 + 5 ticks.
    entry.modified =
        (static_cast<std::int64_t>(info.st_mtim.tv_sec) + kEpochDifference) * 10'000'000 +
        info.st_mtim.tv_nsec / 100;
    entries.push_back(std::move(entry));
  }
  // Windows file systems list names in case-insensitive order; directories here come unordered.
  std::ranges::sort(entries, [](const FolderEntry& a, const FolderEntry& b) {
    const std::u16string fa = Folded(a.name);
    const std::u16string fb = Folded(b.name);
    // Names that differ only in case fold alike, so the raw names decide and the order does not
    // depend on how the folder was read.
    return fa != fb ? fa < fb : a.name < b.name;
  });
  return entries;
}

}  // namespace vesk

#endif
