/*
 * Writes a file through a temporary neighbour that takes over the target's name at the end. The
 * constructor picks the route: a fresh temporary file, entered in a table of live names, or the
 * target itself when it exists as something other than a regular file or a folder. Commit renames
 * the temporary file and the destructor removes one that was not committed; both then take its
 * name off the table, which the signal handler walks to unlink what is left.
 */
#include "platform/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#ifdef _WIN32
#include <io.h>
#include <process.h>
#else
#include <unistd.h>
#endif

#include <atomic>
#include <csignal>
#include <string>
#include <system_error>

namespace vesk {

namespace fs = std::filesystem;

namespace {

int ProcessId() {
#ifdef _WIN32
  return _getpid();
#else
  return static_cast<int>(::getpid());
#endif
}

// Creates a new file of that name, failing when one exists; the file gets the permissions a new
// file would get.
bool CreateNew(const fs::path& path) {
#ifdef _WIN32
  const int fd =
      _wopen(path.c_str(), _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY, _S_IREAD | _S_IWRITE);
  return fd >= 0 && _close(fd) == 0;
#else
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  return fd >= 0 && ::close(fd) == 0;
#endif
}

// The names of the temporary files that exist now, for the signal handler: plain pointers in
// lock-free slots, the only state a handler may touch.
std::atomic<const fs::path::value_type*> liveTemps[16];

// The slot keeps the pointer, not a copy, so the path must stay alive and unchanged until
// Unregister, which finds the slot by that same pointer.
void Register(const fs::path& temp) {
  for (auto& slot : liveTemps) {
    const fs::path::value_type* empty = nullptr;
    if (slot.compare_exchange_strong(empty, temp.c_str())) return;
  }
}

void Unregister(const fs::path& temp) {
  for (auto& slot : liveTemps) {
    const fs::path::value_type* mine = temp.c_str();
    if (slot.compare_exchange_strong(mine, nullptr)) return;
  }
}

extern "C" void RemoveTempsAndEnd(int signal) {
  for (auto& slot : liveTemps) {
    if (const fs::path::value_type* name = slot.load()) {
#ifdef _WIN32
      _wunlink(name);
#else
      ::unlink(name);
#endif
    }
  }
  // With the default action back in place, the raised signal ends the program instead of entering
  // this handler again.
  std::signal(signal, SIG_DFL);
  std::raise(signal);
}

}  // namespace

void RemoveTemporaryFilesOnSignals() {
#ifdef SIGHUP
  const int signals[] = {SIGINT, SIGTERM, SIGHUP};
#else
  const int signals[] = {SIGINT, SIGTERM};
#endif
  for (const int signal : signals) {
    if (std::signal(signal, RemoveTempsAndEnd) == SIG_IGN) std::signal(signal, SIG_IGN);
  }
}

AtomicFileWriter::AtomicFileWriter(fs::path target) : target_(std::move(target)) {
  std::error_code ec;
  const fs::file_status status = fs::status(target_, ec);
  if (fs::exists(status) && !fs::is_regular_file(status)) {
    if (!fs::is_directory(status)) out_.open(target_, std::ios::binary | std::ios::trunc);
    return;
  }
  for (int attempt = 0; attempt < 100; ++attempt) {
    fs::path temp = target_;
    temp += ".tmp-" + std::to_string(ProcessId()) + "-" + std::to_string(attempt);
    if (!CreateNew(temp)) {
      // A name already taken, even by a dangling link, leads on to the next number; any other
      // failure ends the search with out_ closed.
      if (fs::exists(fs::symlink_status(temp, ec))) continue;
      return;
    }
    temp_ = std::move(temp);
    // Registers the member and not the local path, because moving a short path can change the
    // address of its characters.
    Register(temp_);
    out_.open(temp_, std::ios::binary | std::ios::trunc);
    return;
  }
}

AtomicFileWriter::~AtomicFileWriter() {
  if (committed_ || temp_.empty()) return;
  out_.close();
  std::error_code ec;
  fs::remove(temp_, ec);
  Unregister(temp_);
}

bool AtomicFileWriter::Commit() {
  if (!out_.is_open()) return false;
  out_.flush();
  const bool written = static_cast<bool>(out_);
  out_.close();
  if (!written || out_.fail()) return false;
  if (temp_.empty()) return committed_ = true;
  std::error_code ec;
  fs::rename(temp_, target_, ec);
  // After a failed rename the name stays registered until the destructor has removed the file.
  if (!ec) Unregister(temp_);
  return committed_ = !ec;
}

}  // namespace vesk
