#pragma once

#ifndef _WIN32

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace vesk {

// The Wine prefix that stands for the Windows machine on this host: WINEPREFIX, else ~/.wine;
// empty when neither is known.
std::filesystem::path WinePrefix();

// The host file that a Windows program running in the prefix would open for a path:
// "C:\a\b.jpg" through the prefix's dosdevices/c: link, "\\srv\share\b.jpg" through
// dosdevices/unc/srv/share, a relative name from the current folder, and a host path
// ("/home/…") as it is. "." and ".." are resolved in the text as Windows does, and a name that
// does not exist as written is matched case-insensitively within its folder. Nothing when the
// path cannot name a host file (empty, a drive path without a prefix, a path from the root of a
// current drive).
std::optional<std::filesystem::path> MapWindowsPath(std::u16string_view path,
                                                    const std::filesystem::path& prefix);

// The host file that a relative Windows name ("sub\\a.jpg") names below the host folder `folder`,
// matched as MapWindowsPath matches names.
std::filesystem::path MapRelativeWindowsPath(const std::filesystem::path& folder,
                                             std::u16string_view relative);

// The Windows name under which a program in the prefix sees a host file, as Wine names it: the
// drive of dosdevices/ whose target holds the path most closely, then the path's names joined by
// "\" ("/home/u/.wine/drive_c/jww/a.txt" is "C:\jww\a.txt"). A relative path counts from the
// current folder. Nothing when no drive holds the path. `resolved`, when the caller knows it, is
// the same file's absolute path with every link resolved, which spares resolving `host`.
std::optional<std::u16string> UnmapHostPath(const std::filesystem::path& host,
                                            const std::filesystem::path& prefix,
                                            const std::filesystem::path& resolved = {});

}  // namespace vesk

#endif
