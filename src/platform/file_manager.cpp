#include "platform/file_manager.h"

#include "platform/file_system.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/wait.h>
#include <time.h>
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

namespace {

// How long the opener is watched: one that fails (no handler for folders, no desktop) exits within
// this time with a non-zero status; one that is still running has started the file manager or
// is the file manager itself.
constexpr long kOpenerWatchMs = 1000;

// In the intermediate child, so only calls that are safe after fork: waits for the opener for at
// most kOpenerWatchMs and tells whether it failed.
bool OpenerFailed(pid_t opener) {
  timespec start;
  ::clock_gettime(CLOCK_MONOTONIC, &start);
  for (;;) {
    int status = 0;
    const pid_t done = ::waitpid(opener, &status, WNOHANG);
    if (done == opener) return !WIFEXITED(status) || WEXITSTATUS(status) != 0;
    if (done < 0 && errno != EINTR) return false;
    timespec now;
    ::clock_gettime(CLOCK_MONOTONIC, &now);
    if ((now.tv_sec - start.tv_sec) * 1000 + (now.tv_nsec - start.tv_nsec) / 1000000 >=
        kOpenerWatchMs) {
      return false;
    }
    const timespec pause{0, 10 * 1000 * 1000};
    ::nanosleep(&pause, nullptr);
  }
}

}  // namespace

bool ShowInFileManager(const std::u16string& windowsPath) {
  const std::filesystem::path folder = HostFileName(windowsPath).parent_path();
  if (folder.empty()) return false;
  // The opener runs in a grandchild, so that no child is left to wait for once it has started.
  // The intermediate child watches it for a moment; a pipe that closes on exec carries a failure
  // back: exec failed, or the opener exited with an error while watched.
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
      ::_exit(127);
    }
    if (grandchild < 0 || OpenerFailed(grandchild)) {
      const int failed = 1;
      [[maybe_unused]] const ssize_t n = ::write(report[1], &failed, sizeof failed);
    }
    ::_exit(0);
  }
  ::close(report[1]);
  int status = 0;
  pid_t reaped;
  do {
    reaped = ::waitpid(child, &status, 0);
  } while (reaped < 0 && errno == EINTR);
  int failed = 0;
  ssize_t n;
  do {
    n = ::read(report[0], &failed, sizeof failed);
  } while (n < 0 && errno == EINTR);
  ::close(report[0]);
  return reaped == child && n == 0;
}
#endif

}  // namespace vesk
