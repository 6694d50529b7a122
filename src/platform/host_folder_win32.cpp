/*
 * Lists a folder and resolves folder paths through the Windows API. Kinds are read from the
 * attributes that the search delivers with each name, so no entry has to be opened. Names are
 * views into the search record, valid only until the callback returns.
 */
#ifdef _WIN32

#include <windows.h>

#include "platform/host_folder.h"

namespace vesk {

bool ListHostFolder(const HostText& folder, const std::function<bool(const HostEntry&)>& each) {
  const HostText pattern = JoinHostPath(folder, L"*");
  WIN32_FIND_DATAW data;
  const HANDLE find = FindFirstFileExW(pattern.c_str(), FindExInfoBasic, &data,
                                       FindExSearchNameMatch, nullptr, FIND_FIRST_EX_LARGE_FETCH);
  // A folder without a single match, such as the root of an empty drive, which has no dot entries,
  // was still readable and counts as success.
  if (find == INVALID_HANDLE_VALUE) return GetLastError() == ERROR_FILE_NOT_FOUND;
  do {
    const std::wstring_view name = data.cFileName;
    if (name == L"." || name == L"..") continue;
    const DWORD a = data.dwFileAttributes;
    HostEntry entry;
    if ((a & FILE_ATTRIBUTE_DIRECTORY) == 0) {
      entry.kind = (a & FILE_ATTRIBUTE_DEVICE) != 0 ? HostEntryKind::kOther : HostEntryKind::kFile;
    } else {
      entry.kind = (a & FILE_ATTRIBUTE_REPARSE_POINT) != 0 ? HostEntryKind::kFolderLink
                                                           : HostEntryKind::kFolder;
    }
    entry.name = std::u16string_view(reinterpret_cast<const char16_t*>(name.data()), name.size());
    entry.hostName = name;
    if (!each(entry)) break;
  } while (FindNextFileW(find, &data));
  FindClose(find);
  return true;
}

std::optional<HostText> ResolvedFolder(const HostText& folder) {
  // Opening a folder requires FILE_FLAG_BACKUP_SEMANTICS. No access rights are requested, as
  // attributes and path can be read without them, and links are followed to their target.
  const HANDLE h =
      CreateFileW(folder.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                  nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (h == INVALID_HANDLE_VALUE) return std::nullopt;
  BY_HANDLE_FILE_INFORMATION info;
  std::optional<HostText> resolved;
  if (GetFileInformationByHandle(h, &info) &&
      (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
    const DWORD size = GetFinalPathNameByHandleW(h, nullptr, 0, FILE_NAME_NORMALIZED);
    HostText path(size, L'\0');
    const DWORD n = size == 0 ? 0 : GetFinalPathNameByHandleW(h, path.data(), size, 0);
    if (n > 0 && n < size) {
      path.resize(n);
      resolved = std::move(path);
    }
  }
  CloseHandle(h);
  return resolved;
}

}  // namespace vesk

#endif
