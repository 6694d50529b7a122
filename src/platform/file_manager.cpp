#include "platform/file_manager.h"

#include "platform/file_system.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace vesk {

#ifdef _WIN32

bool ShowInFileManager(const std::u16string& windowsPath) {
  // Windows names cannot hold a quote, so the quoted path is one argument whatever it holds.
  if (windowsPath.empty() || windowsPath.find(u'"') != std::u16string::npos) return false;
  std::wstring command = L"explorer.exe /select,\"";
  command.append(windowsPath.begin(), windowsPath.end());
  command += L'"';
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process{};
  if (!CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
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
