/*
 * Answers questions about files and folders on Windows, where names need no mapping and go to the
 * system's wide-character calls. Existence is read from the attributes, full names come from the
 * system's path resolution, and folder searches leave the wildcard matching to the system.
 * Failures turn into false, an empty result or, for a full name, the path as given.
 */
#ifdef _WIN32

#include <windows.h>

#include "platform/file_system.h"

namespace vesk {

namespace {

// wchar_t has 16 bits on Windows, so the text is passed without a copy; the pointer lasts only as
// long as the string stays alive and unchanged.
const wchar_t* Wide(const std::u16string& text) {
  return reinterpret_cast<const wchar_t*>(text.c_str());
}

DWORD Attributes(const std::u16string& path) {
  return path.empty() ? INVALID_FILE_ATTRIBUTES : GetFileAttributesW(Wide(path));
}

}  // namespace

// Windows matches names without help; the cache holds nothing.
struct FolderListingCache::Listings {};

FolderListingCache::FolderListingCache() : outer_(nullptr) {}

FolderListingCache::~FolderListingCache() = default;

bool FileExists(const std::u16string& path) {
  const DWORD attributes = Attributes(path);
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

bool FolderExists(const std::u16string& path) {
  const DWORD attributes = Attributes(path);
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

std::filesystem::path HostFileName(const std::u16string& path) {
  return std::filesystem::path(std::wstring(Wide(path)));
}

std::filesystem::path HostFileBeside(const std::filesystem::path& folder,
                                     std::u16string_view relative) {
  // Dots are resolved in the text alone, without looking at the disk: C:\a with ..\b.jpg gives
  // C:\b.jpg.
  return (folder / std::wstring(relative.begin(), relative.end())).lexically_normal();
}

std::filesystem::path ListedRealPath(const std::filesystem::path&) {
  return {};
}

HostKind HostKindOf(const std::filesystem::path& host) {
  if (host.empty()) return HostKind::kNone;
  std::error_code ec;
  const std::filesystem::file_status status = std::filesystem::status(host, ec);
  if (!std::filesystem::exists(status)) return HostKind::kNone;
  return std::filesystem::is_directory(status) ? HostKind::kFolder : HostKind::kFile;
}

std::u16string HostPathText(const std::filesystem::path& path) {
  return path.u16string();
}

std::u16string WindowsFileName(const std::u16string& path, const std::filesystem::path&) {
  if (path.empty()) return {};
  // Without a buffer the call returns the size including the final null, with one the length
  // without it: 9, then 8 for C:\a.jww. A second result of size or more means the name no longer
  // fitted, for example after a change of the current folder.
  const DWORD size = GetFullPathNameW(Wide(path), 0, nullptr, nullptr);
  if (size == 0) return path;
  std::u16string full(size, u'\0');
  const DWORD n =
      GetFullPathNameW(Wide(path), size, reinterpret_cast<wchar_t*>(full.data()), nullptr);
  if (n == 0 || n >= size) return path;
  full.resize(n);
  return full;
}

std::vector<FolderEntry> FindEntries(const std::u16string& pattern) {
  std::vector<FolderEntry> entries;
  WIN32_FIND_DATAW data;
  const HANDLE find = FindFirstFileW(Wide(pattern), &data);
  if (find == INVALID_HANDLE_VALUE) return entries;
  do {
    const std::u16string name(reinterpret_cast<const char16_t*>(data.cFileName));
    if (name == u"." || name == u"..") continue;
    FolderEntry entry;
    entry.name = name;
    entry.attributes = data.dwFileAttributes;
    // A FILETIME already counts 100-ns ticks since 1601, so its two halves only need joining.
    entry.modified = static_cast<std::int64_t>(
        (static_cast<std::uint64_t>(data.ftLastWriteTime.dwHighDateTime) << 32) |
        data.ftLastWriteTime.dwLowDateTime);
    entries.push_back(std::move(entry));
  } while (FindNextFileW(find, &data));
  FindClose(find);
  return entries;
}

}  // namespace vesk

#endif
