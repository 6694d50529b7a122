#include "platform/file_manager.h"

#include "platform/file_system.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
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
  // The opener runs in a grandchild, so that no child is left to wait for. A pipe that closes on
  // exec tells whether it started: the grandchild writes its error only when exec failed.
  int report[2];
  if (::pipe2(report, O_CLOEXEC) != 0) return false;
  const pid_t child = ::fork();
  if (child < 0) {
    ::close(report[0]);
    ::close(report[1]);
    return false;
  }
  if (child == 0) {
    ::close(report[0]);
    const pid_t grandchild = ::fork();
    if (grandchild == 0) {
      const char* argv[] = {"xdg-open", folder.c_str(), nullptr};
      ::execvp(argv[0], const_cast<char* const*>(argv));
    }
    if (grandchild <= 0) {
      const int error = errno;
      [[maybe_unused]] const ssize_t n = ::write(report[1], &error, sizeof error);
    }
    ::_exit(0);
  }
  ::close(report[1]);
  int status = 0;
  const bool reaped = ::waitpid(child, &status, 0) == child;
  int error = 0;
  ssize_t n;
  do {
    n = ::read(report[0], &error, sizeof error);
  } while (n < 0 && errno == EINTR);
  ::close(report[0]);
  return reaped && n == 0;
}

#endif

}  // namespace vesk
