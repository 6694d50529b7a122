#include "platform/regular_file.h"

#include <algorithm>

#include <fcntl.h>
#include <sys/stat.h>
#ifndef _WIN32
#include <unistd.h>
#endif

namespace vesk {

RegularFile::RegularFile(const std::filesystem::path& path) {
#ifdef _WIN32
  file_ = _wfopen(path.c_str(), L"rb");
  struct _stat64 info {};
  if (file_ != nullptr &&
      (_fstat64(_fileno(file_), &info) != 0 || (info.st_mode & _S_IFREG) == 0)) {
    std::fclose(file_);
    file_ = nullptr;
  }
  size_ = file_ != nullptr ? static_cast<std::uint64_t>(info.st_size) : 0;
#else
  // Non-blocking, so that opening a FIFO does not wait for a writer.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return;
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) ||
      (file_ = ::fdopen(fd, "rb")) == nullptr) {
    ::close(fd);
    return;
  }
  size_ = static_cast<std::uint64_t>(info.st_size);
#endif
}

RegularFile::~RegularFile() {
  if (file_ != nullptr) std::fclose(file_);
}

std::ptrdiff_t RegularFile::Read(char* target, std::size_t capacity) {
  const std::size_t n = std::fread(target, 1, capacity, file_);
  if (n == 0 && std::ferror(file_)) return -1;
  return static_cast<std::ptrdiff_t>(n);
}

bool RegularFile::Seek(std::uint64_t offset) {
#ifdef _WIN32
  return _fseeki64(file_, static_cast<long long>(offset), SEEK_SET) == 0;
#else
  return ::fseeko(file_, static_cast<off_t>(offset), SEEK_SET) == 0;
#endif
}

std::optional<std::string> ReadRegularFile(const std::filesystem::path& path,
                                           std::uint64_t maxBytes) {
  RegularFile file(path);
  if (!file.is_open() || file.size() > maxBytes) return std::nullopt;
  // One byte more than the size, so that the end shows without growing; a file that grows while
  // it is read is still held to the limit.
  std::string bytes(static_cast<std::size_t>(file.size()) + 1, '\0');
  const std::uint64_t cap = maxBytes < kNoSizeLimit ? maxBytes + 1 : kNoSizeLimit;
  std::size_t have = 0;
  for (;;) {
    if (have == bytes.size()) {
      if (have > maxBytes) return std::nullopt;
      bytes.resize(static_cast<std::size_t>(std::min<std::uint64_t>(cap, 2 * have)));
    }
    const std::ptrdiff_t n = file.Read(bytes.data() + have, bytes.size() - have);
    if (n < 0) return std::nullopt;
    if (n == 0) break;
    have += static_cast<std::size_t>(n);
  }
  if (have > maxBytes) return std::nullopt;
  bytes.resize(have);
  return bytes;
}

}  // namespace vesk
