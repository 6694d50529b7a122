/*
 * Lists a folder through readdir and resolves folder paths on POSIX hosts. Each entry's kind comes
 * from the type readdir reports where possible, so that only links and entries of unknown type
 * cost a further system call. The names handed to the callback are views into buffers that the
 * next entry overwrites, so a callback must copy what it wants to keep.
 */
#ifndef _WIN32

#include <dirent.h>
#include <sys/stat.h>

#include <system_error>

#include "platform/host_folder.h"
#include "platform/utf8.h"

namespace vesk {

namespace {

HostEntryKind KindOfTarget(const HostText& folder, const char* name, bool link) {
  struct stat info {};
  const HostText path = JoinHostPath(folder, name);
  // stat looks through the link, so a broken one fails here and becomes kOther, as does an entry
  // that vanished.
  if (::stat(path.c_str(), &info) != 0) return HostEntryKind::kOther;
  if (S_ISDIR(info.st_mode)) return link ? HostEntryKind::kFolderLink : HostEntryKind::kFolder;
  return S_ISREG(info.st_mode) ? HostEntryKind::kFile : HostEntryKind::kOther;
}

// Names are mostly ASCII: those are widened in place, the rest decoded.
void Widen(std::string_view bytes, std::u16string& out) {
  out.resize(bytes.size());
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    const auto b = static_cast<unsigned char>(bytes[i]);
    if (b >= 0x80) {
      // One byte beyond ASCII means that byte and character positions no longer agree, so the
      // whole name is decoded again from its start.
      out = FromUtf8(bytes);
      return;
    }
    out[i] = b;
  }
}

}  // namespace

bool ListHostFolder(const HostText& folder, const std::function<bool(const HostEntry&)>& each) {
  DIR* dir = ::opendir(folder.c_str());
  if (dir == nullptr) return false;
  std::u16string wide;
  while (const dirent* d = ::readdir(dir)) {
    const std::string_view name = d->d_name;
    if (name == "." || name == "..") continue;
    HostEntry entry;
    switch (d->d_type) {
      case DT_REG:
        entry.kind = HostEntryKind::kFile;
        break;
      case DT_DIR:
        entry.kind = HostEntryKind::kFolder;
        break;
      case DT_LNK:
        entry.kind = KindOfTarget(folder, d->d_name, true);
        break;
      // Some file systems do not report types. lstat is used first because stat would hide that
      // the entry is a link; if it fails, the kind stays kOther.
      case DT_UNKNOWN: {
        struct stat info {};
        const HostText path = JoinHostPath(folder, name);
        if (::lstat(path.c_str(), &info) == 0) {
          entry.kind = S_ISLNK(info.st_mode)   ? KindOfTarget(folder, d->d_name, true)
                       : S_ISDIR(info.st_mode) ? HostEntryKind::kFolder
                       : S_ISREG(info.st_mode) ? HostEntryKind::kFile
                                               : HostEntryKind::kOther;
        }
        break;
      }
      default:
        break;
    }
    Widen(name, wide);
    entry.name = wide;
    entry.hostName = name;
    // A stop asked for by the callback is no failure: the folder is still closed and the result is
    // true.
    if (!each(entry)) break;
  }
  ::closedir(dir);
  return true;
}

std::optional<HostText> ResolvedFolder(const HostText& folder) {
  std::error_code ec;
  // canonical needs every part of the path to exist; a missing one sets the error and gives
  // nothing.
  const std::filesystem::path resolved = std::filesystem::canonical(folder, ec);
  if (ec || !std::filesystem::is_directory(resolved, ec)) return std::nullopt;
  return resolved.native();
}

}  // namespace vesk

#endif
