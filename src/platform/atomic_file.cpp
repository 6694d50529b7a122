#include "platform/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#ifdef _WIN32
#include <io.h>
#include <process.h>
#else
#include <unistd.h>
#endif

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

}  // namespace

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
      if (fs::exists(fs::symlink_status(temp, ec))) continue;
      return;
    }
    temp_ = std::move(temp);
    out_.open(temp_, std::ios::binary | std::ios::trunc);
    return;
  }
}

AtomicFileWriter::~AtomicFileWriter() {
  if (committed_ || temp_.empty()) return;
  out_.close();
  std::error_code ec;
  fs::remove(temp_, ec);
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
  return committed_ = !ec;
}

}  // namespace vesk
