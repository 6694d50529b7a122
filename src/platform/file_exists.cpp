/*
 * Asks the system for a path's attributes and answers false for an empty path, a folder or a
 * failed query; outside Windows only regular files count, so a device or FIFO does not.
 */
#include "platform/file_exists.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <sys/stat.h>

#include "platform/utf8.h"
#endif

#include <string>

namespace vesk {

bool PlatformFileExists(std::u16string_view path) {
  if (path.empty()) return false;
#ifdef _WIN32
  const std::wstring wide(path.begin(), path.end());
  const DWORD attributes = GetFileAttributesW(wide.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
#else
  struct stat info {};
  return stat(ToUtf8(path).c_str(), &info) == 0 && S_ISREG(info.st_mode);
#endif
}

}  // namespace vesk
