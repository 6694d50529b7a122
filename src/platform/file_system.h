#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace vesk {

// Paths are given as Windows programs name them. On Windows they are used as they are; elsewhere
// they are mapped into the Wine prefix (see wine_path.h), and host paths are accepted too.

// Attribute bits of a folder entry, with the values of the Windows file attributes.
inline constexpr std::uint32_t kAttrReadOnly = 0x01;
inline constexpr std::uint32_t kAttrHidden = 0x02;
inline constexpr std::uint32_t kAttrDirectory = 0x10;

struct FolderEntry {
  std::u16string name;  // the entry's own name, without its folder
  std::uint32_t attributes = 0;
  std::int64_t modified = 0;  // last write, in 100-ns ticks since 1601-01-01 UTC
};

// While one lives on this thread, names matched case-insensitively and HostKindOf read each
// folder's listing only once: one search resolves and tests many names in the same folders. The
// listings are those of the first look; so are the Wine prefix's drives, which name many drawings
// in a row. A cache made while another lives adds nothing.
class FolderListingCache {
 public:
  FolderListingCache();
  ~FolderListingCache();
  FolderListingCache(const FolderListingCache&) = delete;
  FolderListingCache& operator=(const FolderListingCache&) = delete;

  struct Listings;

 private:
  std::unique_ptr<Listings> listings_;
  Listings* outer_;
};

// The absolute host path `full` with every link resolved, from the listings of the
// FolderListingCache living on this thread: a folder's links are resolved once while it lives.
// Empty without a cache, when `full` is not absolute, or when its folder's listing does not hold it
// or holds it as a link; and on Windows.
std::filesystem::path ListedRealPath(const std::filesystem::path& full);

// Whether an existing file that is not a folder has that name; false for an empty path.
bool FileExists(const std::u16string& path);
// The same for a text view, under the name the readers and the search use.
inline bool FileFound(std::u16string_view path) {
  return FileExists(std::u16string(path));
}

// Whether an existing folder has that name; false for an empty path.
bool FolderExists(const std::u16string& path);

// The name under which the host opens the file, for loaders that take host names; empty when the
// path cannot name a host file.
std::filesystem::path HostFileName(const std::u16string& path);

// The host file that a relative Windows name ("sub\\a.jpg", "..\\b.jpg") names counted from the
// host folder `folder`, each name matched as Windows would.
std::filesystem::path HostFileBeside(const std::filesystem::path& folder,
                                     std::u16string_view relative);

// What a host path names, links followed: nothing, a folder, or a file (anything else that is
// there).
enum class HostKind { kNone, kFolder, kFile };
HostKind HostKindOf(const std::filesystem::path& host);

// A host file name as text to show; names that are not valid in the host's encoding keep a
// replacement character where they cannot be read.
std::u16string HostPathText(const std::filesystem::path& path);

// The full Windows name of a file given by a Windows path or, elsewhere, by a host path: a relative
// name counts from the current folder, and a host path is named through the Wine prefix's drive
// that holds it. Empty when no drive holds it. `resolved`, when the caller knows it, is the host
// file's absolute path with every link resolved (see RegularFile::RealPath).
std::u16string WindowsFileName(const std::u16string& path,
                               const std::filesystem::path& resolved = {});

// The entries of the folder named by the pattern's folder part whose names match its last part
// (a wildcard mask such as "20240131-*.*"), in the order the file system lists them; never "."
// or "..". Empty when the folder does not exist or cannot be read.
std::vector<FolderEntry> FindEntries(const std::u16string& pattern);

}  // namespace vesk
