#ifndef _WIN32

#include "platform/wine_path.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/case_fold.h"
#include "platform/file_system.h"
#include "platform/utf8.h"

namespace vesk {

namespace fs = std::filesystem;

namespace {

bool IsSeparator(char16_t c) {
  return c == u'\\' || c == u'/';
}

bool IsDriveLetter(char16_t c) {
  return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z');
}

// A host path that has a file name, split as parent_path() and filename() split it, without
// building paths: the name follows the last '/'; the folder precedes it, without the '/'s that end
// it unless they are the root.
struct FolderAndName {
  std::string_view folder, name;
};
FolderAndName SplitLast(std::string_view path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string_view::npos) return {{}, path};
  std::size_t end = slash;
  while (end > 0 && path[end - 1] == '/')
    --end;
  return {path.substr(0, end == 0 ? 1 : end), path.substr(slash + 1)};
}

// The path's names with "." dropped and ".." taking away the name before it; `above` counts the
// ".." that found no name before them (at a root they take nothing away).
std::vector<std::u16string_view> Components(std::u16string_view rest, int* above = nullptr) {
  std::vector<std::u16string_view> names;
  std::size_t i = 0;
  while (i < rest.size()) {
    std::size_t end = i;
    while (end < rest.size() && !IsSeparator(rest[end]))
      ++end;
    const std::u16string_view name = rest.substr(i, end - i);
    if (name == u"..") {
      if (!names.empty()) {
        names.pop_back();
      } else if (above != nullptr) {
        ++*above;
      }
    } else if (!name.empty() && name != u".") {
      names.push_back(name);
    }
    i = end + 1;
  }
  return names;
}

// A folder's entries: by their own name, with what each names once links are followed; and by
// folded name, of several entries with one folded name the first in byte order, so that the choice
// does not depend on the order of the directory.
struct FolderListing {
  using ByFoldedName = std::unordered_map<std::u16string, std::string>;

  // False when the folder could not be listed (no access): nothing is known from it. A folder
  // that is not there is read, and empty.
  bool read = false;
  std::unordered_map<std::string, HostKind> exact;
  std::unordered_set<std::string> links;  // the entries that are links

  // The entries by folded name, made from their names at the first look that needs them: most
  // folders are only asked for names as written.
  const ByFoldedName& Folded() const {
    if (!folded) {
      folded.emplace();
      for (const auto& [name, kind] : exact) {
        const auto [entry, added] = folded->try_emplace(vesk::Folded(FromUtf8(name)), name);
        if (!added && name < entry->second) entry->second = name;
      }
    }
    return *folded;
  }

 private:
  mutable std::optional<ByFoldedName> folded;
};

HostKind EntryOf(const fs::directory_entry& entry) {
  // The type comes with the listing; only a link is followed, by a look of its own.
  std::error_code ec;
  if (entry.is_directory(ec)) return HostKind::kFolder;
  return entry.exists(ec) ? HostKind::kFile : HostKind::kNone;
}

FolderListing ListFolder(const std::string& folder) {
  FolderListing listing;
  std::error_code ec;
  fs::directory_iterator it(folder, ec);
  // A folder that is not there, or is a file, holds nothing: its listing is known to be empty.
  if (ec == std::errc::no_such_file_or_directory || ec == std::errc::not_a_directory) {
    listing.read = true;
    return listing;
  }
  for (const fs::directory_iterator end; !ec && it != end; it.increment(ec)) {
    std::string name(SplitLast(it->path().native()).name);
    listing.exact.emplace(name, EntryOf(*it));
    std::error_code linkError;
    if (it->is_symlink(linkError)) listing.links.insert(std::move(name));
  }
  listing.read = !ec;
  return listing;
}

}  // namespace

// The listings read while a cache lives, by folder.
struct FolderListingCache::Listings {
  std::unordered_map<std::string, FolderListing> folders;
  std::string drivesLookedAt;  // the dosdevices/ folder whose kept drives this cache has checked
  std::unordered_map<std::string, std::string> realFolders;  // by folder, its links resolved
};

namespace {

thread_local FolderListingCache::Listings* activeListings = nullptr;

// The listing of folder that the living cache holds, read now when it holds none yet; null without
// a cache.
const FolderListing* CachedListing(const std::string& folder) {
  if (activeListings == nullptr) return nullptr;
  auto cached = activeListings->folders.find(folder);
  if (cached == activeListings->folders.end())
    cached = activeListings->folders.emplace(folder, ListFolder(folder)).first;
  return &cached->second;
}

// The name of the entry of folder that equals name case-insensitively.
std::optional<std::string> FindFolded(const std::string& folder, std::u16string_view name) {
  FolderListing uncached;
  const FolderListing* listing = CachedListing(folder);
  if (listing == nullptr) {
    uncached = ListFolder(folder);
    listing = &uncached;
  }
  const FolderListing::ByFoldedName& folded = listing->Folded();
  const auto found = folded.find(Folded(name));
  if (found == folded.end()) return std::nullopt;
  return found->second;
}

// Whether folder holds an entry of exactly that name: from the cache's listing where it has one,
// else by a look at the entry itself.
bool HoldsExactly(const std::string& folder, const std::string& path, const std::string& name) {
  if (const FolderListing* listing = CachedListing(folder); listing != nullptr && listing->read)
    return listing->exact.contains(name);
  std::error_code ec;
  return fs::exists(fs::symlink_status(path, ec));
}

// The host file for `names` below the host folder `current`, each matched as Windows
// would. The path grows as one string; once a name is missing nothing below it can exist, so the
// rest is appended as written without touching the file system again.
fs::path MapBelow(const fs::path& current, const std::vector<std::u16string_view>& names) {
  std::string host = current.native();
  const auto append = [&host](std::string_view name) {
    if (host.empty() || host.back() != '/') host += '/';
    host += name;
  };
  bool folderExists = true;
  for (const std::u16string_view name : names) {
    const std::string written = ToUtf8(name);
    const std::size_t folderEnd = host.size();
    const std::string folder = host;
    append(written);
    if (!folderExists || HoldsExactly(folder, host, written)) continue;
    host.resize(folderEnd);
    const std::optional<std::string> match = FindFolded(host, name);
    folderExists = match.has_value();
    append(match ? *match : written);
  }
  return fs::path(std::move(host));
}

// A drive of the prefix: its letter in upper case and the real folder its link leads to.
struct Drive {
  char16_t letter;
  fs::path root;
};

// The drives of dosdevices/ in the order of its listing, links that lead nowhere left out.
std::vector<Drive> ListDrives(const fs::path& dosdevices) {
  std::vector<Drive> drives;
  std::error_code ec;
  for (fs::directory_iterator it(dosdevices, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().native();
    if (name.size() != 2 || name[1] != ':' || !IsDriveLetter(static_cast<char16_t>(name[0]))) {
      continue;
    }
    std::error_code linkError;
    fs::path root = fs::canonical(it->path(), linkError);
    if (!linkError) drives.push_back({FoldCase(static_cast<char16_t>(name[0])), std::move(root)});
  }
  return drives;
}

// What tells a folder changed: adding, removing or replacing an entry changes its times.
struct FolderStamp {
  dev_t device = 0;
  ino_t inode = 0;
  timespec modified{};
  timespec changed{};

  bool operator==(const FolderStamp& o) const {
    return device == o.device && inode == o.inode && modified.tv_sec == o.modified.tv_sec &&
           modified.tv_nsec == o.modified.tv_nsec && changed.tv_sec == o.changed.tv_sec &&
           changed.tv_nsec == o.changed.tv_nsec;
  }
};

// The drives of dosdevices/, listed again only when the folder changed since the last listing
// on this thread: naming many files costs one stat of the folder each instead of a listing and a
// link resolution per drive. A listing taken within a second of the folder's last change of
// entries is not kept, since another change in the same clock tick would leave its times as they
// were.
const std::vector<Drive>& Drives(const fs::path& dosdevices) {
  struct Kept {
    fs::path folder;
    FolderStamp stamp;
    std::vector<Drive> drives;
    bool valid = false;
  };
  thread_local Kept kept;
  // While a listing cache lives, the folder is looked at once, as the folders it lists.
  if (activeListings != nullptr && kept.valid &&
      activeListings->drivesLookedAt == dosdevices.native() &&
      kept.folder.native() == dosdevices.native()) {
    return kept.drives;
  }
  struct stat info {};
  if (::stat(dosdevices.c_str(), &info) != 0) {
    kept = {};
    return kept.drives;
  }
  const FolderStamp stamp{info.st_dev, info.st_ino, info.st_mtim, info.st_ctim};
  if (!kept.valid || !(kept.stamp == stamp) || kept.folder != dosdevices) {
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);
    kept.folder = dosdevices;
    kept.stamp = stamp;
    kept.drives = ListDrives(dosdevices);
    kept.valid = now.tv_sec > stamp.modified.tv_sec + 1;
  }
  if (activeListings != nullptr && kept.valid) activeListings->drivesLookedAt = dosdevices.native();
  return kept.drives;
}

}  // namespace

fs::path ListedRealPath(const fs::path& full) {
  if (activeListings == nullptr || !full.is_absolute() || !full.has_filename()) return {};
  const FolderAndName split = SplitLast(full.native());
  const std::string folder(split.folder);
  const std::string name(split.name);
  const FolderListing* listing = CachedListing(folder);
  if (!listing->read || !listing->exact.contains(name) || listing->links.contains(name)) return {};
  auto [real, added] = activeListings->realFolders.try_emplace(folder);
  if (added) {
    std::error_code ec;
    real->second = fs::canonical(folder, ec).native();
  }
  if (real->second.empty()) return {};
  // The resolved folder has no '/' at its end but as the root.
  return fs::path(real->second + (real->second.ends_with('/') ? "" : "/") + name);
}

FolderListingCache::FolderListingCache()
    : listings_(std::make_unique<Listings>()), outer_(activeListings) {
  if (outer_ == nullptr) activeListings = listings_.get();
}

FolderListingCache::~FolderListingCache() {
  if (outer_ == nullptr) activeListings = nullptr;
}

fs::path WinePrefix() {
  if (const char* prefix = std::getenv("WINEPREFIX"); prefix != nullptr && *prefix != '\0') {
    return fs::path(prefix);
  }
  if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') {
    return fs::path(home) / ".wine";
  }
  return {};
}

std::optional<fs::path> MapWindowsPath(std::u16string_view path, const fs::path& prefix) {
  if (path.empty()) return std::nullopt;
  const bool twoSeparators = path.size() >= 2 && IsSeparator(path[0]) && IsSeparator(path[1]);
  if (path[0] == u'/' && !twoSeparators) return fs::path(ToUtf8(path));

  fs::path current;
  std::u16string_view rest;
  if (twoSeparators) {
    if (prefix.empty()) return std::nullopt;
    current = prefix / "dosdevices" / "unc";
    rest = path.substr(2);
  } else if (path.size() >= 2 && path[1] == u':' && IsDriveLetter(path[0])) {
    if (prefix.empty()) return std::nullopt;
    const char drive[] = {static_cast<char>(FoldCase(path[0]) - u'A' + 'a'), ':', '\0'};
    current = prefix / "dosdevices" / drive;
    rest = path.substr(2);
  } else if (IsSeparator(path[0])) {
    return std::nullopt;
  } else {
    std::error_code ec;
    current = fs::current_path(ec);
    if (ec) return std::nullopt;
    rest = path;
  }

  return MapBelow(current, Components(rest));
}

fs::path MapRelativeWindowsPath(const fs::path& folder, std::u16string_view relative) {
  int above = 0;
  const std::vector<std::u16string_view> names = Components(relative, &above);
  fs::path base = folder;
  for (; above > 0 && base.has_relative_path(); --above)
    base = base.parent_path();
  return MapBelow(base, names);
}

HostKind HostKindOf(const fs::path& host) {
  if (host.empty()) return HostKind::kNone;
  if (host.has_filename()) {
    const FolderAndName split = SplitLast(host.native());
    const FolderListing* listing = CachedListing(std::string(split.folder));
    if (listing != nullptr && listing->read) {
      const auto found = listing->exact.find(std::string(split.name));
      return found == listing->exact.end() ? HostKind::kNone : found->second;
    }
  }
  std::error_code ec;
  const fs::file_status status = fs::status(host, ec);
  if (!fs::exists(status)) return HostKind::kNone;
  return fs::is_directory(status) ? HostKind::kFolder : HostKind::kFile;
}

std::optional<std::u16string> UnmapHostPath(const fs::path& host, const fs::path& prefix,
                                            const fs::path& resolved) {
  if (prefix.empty()) return std::nullopt;
  fs::path found;
  if (resolved.empty()) {
    std::error_code ec;
    const fs::path absolute = fs::absolute(host, ec);
    if (ec) return std::nullopt;
    // An existing path is resolved in one call; only a missing one needs its parts looked at.
    found = fs::canonical(absolute, ec);
    if (ec) found = fs::weakly_canonical(absolute, ec);
    if (ec) return std::nullopt;
  }
  const std::string& target = (resolved.empty() ? found : resolved).native();
  std::optional<std::u16string> best;
  std::size_t bestRoot = 0;
  for (const Drive& drive : Drives(prefix / "dosdevices")) {
    // A drive holds the target when its root, resolved as the target is, begins it up to a
    // separator; of several, the deepest names it: the longest root.
    const std::string& root = drive.root.native();
    const bool holds =
        target.starts_with(root) &&
        (target.size() == root.size() || root.ends_with('/') || target[root.size()] == '/');
    if (!holds || (best && root.size() <= bestRoot)) continue;
    std::u16string windows{drive.letter, u':'};
    for (std::size_t at = root.size(); at < target.size();) {
      const std::size_t end = std::min(target.find('/', at), target.size());
      if (end > at) {
        windows += u'\\';
        windows += FromUtf8(std::string_view(target).substr(at, end - at));
      }
      at = end + 1;
    }
    if (windows.size() == 2) windows += u'\\';
    best = std::move(windows);
    bestRoot = root.size();
  }
  return best;
}

}  // namespace vesk

#endif
