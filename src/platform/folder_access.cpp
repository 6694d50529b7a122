#include "platform/folder_access.h"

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
  const HANDLE h = CreateFileW(probe.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                               FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
  if (h == INVALID_HANDLE_VALUE) return false;
  CloseHandle(h);
  return true;
#else
  return access(folder.c_str(), W_OK | X_OK) == 0;
#endif
}

}  // namespace vesk
