/*
 * Tells whether this process can create files in a folder, by a trial file on Windows and by the
 * permission check elsewhere, and whether a path lies under a system program root, judged by its
 * text alone.
 */
#include "platform/folder_access.h"

#include <iterator>
#include <system_error>

#ifdef _WIN32
#include <windows.h>
#else
#include <unistd.h>
#endif

namespace vesk {

bool FolderWritable(const std::filesystem::path& folder) {
  std::error_code error;
  if (!std::filesystem::is_directory(folder, error)) return false;
#ifdef _WIN32
  // Access rights on Windows are not visible in the attributes: try a file that removes itself.
  const std::filesystem::path probe = folder / L".vesk-write-probe";
  // CREATE_NEW fails on an existing file of that name instead of touching it; closing the handle
  // deletes the probe.
  const HANDLE h = CreateFileW(probe.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                               FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
  if (h == INVALID_HANDLE_VALUE) return false;
  CloseHandle(h);
  return true;
#else
  // Creating an entry needs both rights: write to change the folder, execute to reach names inside
  // it.
  return access(folder.c_str(), W_OK | X_OK) == 0;
#endif
}

bool SystemProgramFolder(const std::filesystem::path& folder) {
#ifdef _WIN32
  static_cast<void>(folder);
  return false;
#else
  const std::filesystem::path normal = folder.lexically_normal();
  if (!normal.is_absolute()) return false;
  // The first part of an absolute path is the root itself, so /usr/lib is judged by its second
  // part, usr; the root alone has none.
  const auto first = std::next(normal.begin());
  if (first == normal.end()) return false;
  for (const char* root : {"usr", "opt", "bin", "sbin", "snap"}) {
    if (*first == root) return true;
  }
  return false;
#endif
}

}  // namespace vesk
