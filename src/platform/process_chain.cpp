#include "platform/process_chain.h"

#ifdef _WIN32

#include <windows.h>
// After windows.h, whose types it uses.
#include <tlhelp32.h>

#include <unordered_map>

namespace vesk {

namespace {

// A BAT's program is started by cmd.exe, which the host started: a few levels are enough.
constexpr int kMostAncestors = 4;

std::u16string ProgramPath(DWORD pid) {
  HANDLE process = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, pid);
  if (process == nullptr) return {};
  wchar_t path[MAX_PATH * 4];
  DWORD size = MAX_PATH * 4;
  std::u16string result;
  if (QueryFullProcessImageNameW(process, 0, path, &size))
    result.assign(reinterpret_cast<const char16_t*>(path), size);
  CloseHandle(process);
  return result;
}

}  // namespace

std::vector<std::u16string> AncestorPrograms() {
  std::vector<std::u16string> programs;
  HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
  if (snapshot == INVALID_HANDLE_VALUE) return programs;
  std::unordered_map<DWORD, DWORD> parents;
  PROCESSENTRY32W entry{};
  entry.dwSize = sizeof entry;
  for (BOOL more = Process32FirstW(snapshot, &entry); more; more = Process32NextW(snapshot, &entry))
    parents[entry.th32ProcessID] = entry.th32ParentProcessID;
  CloseHandle(snapshot);
  DWORD pid = GetCurrentProcessId();
  for (int level = 0; level < kMostAncestors; ++level) {
    const auto parent = parents.find(pid);
    // A parent id of 0, or one that points back, ends the chain.
    if (parent == parents.end() || parent->second == 0 || parent->second == pid) break;
    pid = parent->second;
    std::u16string path = ProgramPath(pid);
    if (path.empty()) break;
    programs.push_back(std::move(path));
  }
  return programs;
}

}  // namespace vesk

#else

namespace vesk {

std::vector<std::u16string> AncestorPrograms() {
  return {};
}

}  // namespace vesk

#endif
