// Reading folders of the host file system one at a time, for walks over folder trees.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace vesk {

// A path or name as the host file system spells it: UTF-8 bytes on POSIX, UTF-16 on Windows.
using HostText = std::filesystem::path::string_type;
using HostTextView = std::basic_string_view<std::filesystem::path::value_type>;

enum class HostEntryKind : unsigned char {
  kFile,        // a file, or a link to one
  kFolder,      // a folder that is not a link
  kFolderLink,  // a link (a symbolic link or a junction) to a folder
  kOther,       // a device, a socket, a broken link …
};

struct HostEntry {
  std::u16string_view name;  // the entry's name as Windows programs see it
  HostTextView hostName;     // and as the host spells it
  HostEntryKind kind = HostEntryKind::kOther;
};

// Calls each(entry) for every entry of the folder but "." and "..", in the order the file system
// lists them, until each returns false. False when the folder cannot be read.
bool ListHostFolder(const HostText& folder, const std::function<bool(const HostEntry&)>& each);

// The folder's path with every link resolved, so that two names of one folder give one path;
// nothing when the folder does not exist or cannot be resolved. A child folder that is not a link
// has the resolved path of its parent joined with its name (JoinHostPath).
std::optional<HostText> ResolvedFolder(const HostText& folder);

// folder + separator + name, without doubling a separator that ends folder.
HostText JoinHostPath(const HostText& folder, HostTextView name);

// Whether path is folder itself or lies below it (both resolved).
bool HostPathWithin(const HostText& path, const HostText& folder);

}  // namespace vesk
