#include "platform/file_manager.h"

#include "platform/file_system.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace vesk {

std::u16string ExplorerSelectArguments(std::u16string_view windowsPath) {
  if (windowsPath.empty() || windowsPath.find(u'"') != std::u16string_view::npos) return {};
  std::u16string arguments = u"/select,\"";
  arguments += windowsPath;
  arguments += u'"';
  return arguments;
}

#ifdef _WIN32

bool ShowInFileManager(const std::u16string& windowsPath) {
  const std::u16string arguments = ExplorerSelectArguments(windowsPath);
  if (arguments.empty()) return false;
  // Explorer from the Windows folder by its full name: a program of that name in the current
  // folder or on the search path is never started.
  wchar_t folder[MAX_PATH];
  const UINT n = GetWindowsDirectoryW(folder, MAX_PATH);
  if (n == 0 || n >= MAX_PATH) return false;
  const std::wstring program = std::wstring(folder, n) + L"\\explorer.exe";
  std::wstring command = L"\"" + program + L"\" ";
  command.append(arguments.begin(), arguments.end());
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process{};
  if (!CreateProcessW(program.c_str(), command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                      &startup, &process)) {
    return false;
  }
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  return true;
}

#else

bool ShowInFileManager(const std::u16string& windowsPath) {
  const std::filesystem::path folder = HostFileName(windowsPath).parent_path();
  if (folder.empty()) return false;
  // The opener runs in a grandchild, so that no child is left to wait for.
  const pid_t child = ::fork();
  if (child < 0) return false;
  if (child == 0) {
    if (::fork() == 0) {
      const char* argv[] = {"xdg-open", folder.c_str(), nullptr};
      ::execvp(argv[0], const_cast<char* const*>(argv));
    }
    ::_exit(0);
  }
  int status = 0;
  return ::waitpid(child, &status, 0) == child;
}

#endif

}  // namespace vesk
