/*
 * Opens a path, accepts it only if it is a regular file, and reads it through a C stream on
 * Windows or a file descriptor elsewhere. A failed open shows only in is_open(), which callers
 * check before reading. ReadAll builds on Read to load the rest of a file into a caller's
 * ReadBuffer, and the ReadRegularFile functions wrap opening, checking and loading in one call.
 * The views handed out point into that buffer, so they outlive the file but not the buffer's next
 * growth or release.
 */
#include "platform/regular_file.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>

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
  // The type is checked on the open file, not on the path, so the answer holds for the very file
  // that will be read.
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
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(fd);
    return;
  }
  fd_ = fd;
  size_ = static_cast<std::uint64_t>(info.st_size);
#endif
}

#ifdef _WIN32
RegularFile::~RegularFile() {
  if (file_ != nullptr) std::fclose(file_);
}

bool RegularFile::is_open() const {
  return file_ != nullptr;
}

std::ptrdiff_t RegularFile::Read(char* target, std::size_t capacity) {
  const std::size_t n = std::fread(target, 1, capacity, file_);
  // Bytes that arrived before an error are returned as a short count; only a call that gets none
  // reports -1.
  if (n == 0 && std::ferror(file_)) return -1;
  return static_cast<std::ptrdiff_t>(n);
}

bool RegularFile::Seek(std::uint64_t offset) {
  return _fseeki64(file_, static_cast<long long>(offset), SEEK_SET) == 0;
}

std::filesystem::path RegularFile::RealPath() const {
  return {};
}
#else
RegularFile::~RegularFile() {
  if (fd_ >= 0) ::close(fd_);
}

bool RegularFile::is_open() const {
  return fd_ >= 0;
}

std::ptrdiff_t RegularFile::Read(char* target, std::size_t capacity) {
  std::size_t have = 0;
  // One read call may return less than asked for, so the loop goes on until the target is full or
  // the file ends. That lets callers take a short count as the end or an error.
  while (have < capacity) {
    const ssize_t n = ::read(fd_, target + have, capacity - have);
    if (n == 0) break;
    if (n < 0) {
      if (errno == EINTR) continue;
      // Bytes already read are not lost to a later error; if the error persists, the next call
      // returns -1.
      return have > 0 ? static_cast<std::ptrdiff_t>(have) : -1;
    }
    have += static_cast<std::size_t>(n);
  }
  return static_cast<std::ptrdiff_t>(have);
}

bool RegularFile::Seek(std::uint64_t offset) {
  return ::lseek(fd_, static_cast<off_t>(offset), SEEK_SET) == static_cast<off_t>(offset);
}

std::filesystem::path RegularFile::RealPath() const {
  // Linux names every open file under /proc/self/fd; one call instead of looking at each part
  // of the path. A file removed since it was opened has no name left.
  char link[32];
  std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd_);
  char target[PATH_MAX];
  const ssize_t n = ::readlink(link, target, sizeof target);
  // readlink writes no terminator and cuts a long name without saying so, so a completely filled
  // array counts as a name that may be cut.
  if (n <= 0 || static_cast<std::size_t>(n) >= sizeof target || target[0] != '/') return {};
  const std::string_view name(target, static_cast<std::size_t>(n));
  if (name.ends_with(" (deleted)")) return {};
  return std::filesystem::path(name);
}
#endif

// `keep` must not exceed the old capacity. When the memory is replaced, pointers into the old
// block dangle, and the bytes past `keep` are uninitialised.
void ReadBuffer::Grow(std::size_t bytes, std::size_t keep) {
  if (bytes <= capacity_) return;
  std::unique_ptr<char[]> grown = std::make_unique_for_overwrite<char[]>(bytes);
  if (keep > 0) std::memcpy(grown.get(), data_.get(), keep);
  data_ = std::move(grown);
  capacity_ = bytes;
}

// Frees the whole block instead of cutting it down, so data() is null until the next Grow.
void ReadBuffer::ShrinkTo(std::size_t bytes) {
  if (capacity_ <= bytes) return;
  data_.reset();
  capacity_ = 0;
}

std::optional<std::string_view> RegularFile::ReadAll(std::uint64_t maxBytes, ReadBuffer& buffer,
                                                     std::string_view readBefore) {
  if (size() > maxBytes) return std::nullopt;
  // One byte more than the size, so that the end shows without growing; a file that grows while
  // it is read is still held to the limit.
  std::size_t room = std::max(static_cast<std::size_t>(size()), readBefore.size()) + 1;
  // Nothing is kept here, so `readBefore` must not point into `buffer`: growing would free its
  // bytes before they are copied.
  buffer.Grow(room, 0);
  // One byte over the limit is enough to prove a file too large. With no limit, adding 1 would
  // wrap to 0.
  const std::uint64_t cap = maxBytes < kNoSizeLimit ? maxBytes + 1 : kNoSizeLimit;
  std::copy(readBefore.begin(), readBefore.end(), buffer.data());
  std::size_t have = readBefore.size();
  for (;;) {
    // Reading with no room left would return 0 and look like the end, so the buffer grows first.
    // With a limit of 100 and a size of 60, room starts at 61; if the file has grown, room becomes
    // min(101, 122) = 101, and filling that gives nothing.
    if (have == room) {
      if (have > maxBytes) return std::nullopt;
      room = static_cast<std::size_t>(std::min<std::uint64_t>(cap, 2 * have));
      buffer.Grow(room, have);
    }
    const std::ptrdiff_t n = Read(buffer.data() + have, room - have);
    if (n < 0) return std::nullopt;
    if (n == 0) break;
    have += static_cast<std::size_t>(n);
  }
  if (have > maxBytes) return std::nullopt;
  return std::string_view(buffer.data(), have);
}

std::optional<std::string_view> ReadRegularFile(const std::filesystem::path& path,
                                                std::uint64_t maxBytes, ReadBuffer& buffer) {
  RegularFile file(path);
  if (!file.is_open()) return std::nullopt;
  return file.ReadAll(maxBytes, buffer);
}

std::optional<std::string> ReadRegularFile(const std::filesystem::path& path,
                                           std::uint64_t maxBytes) {
  // This buffer dies with the call, so the bytes are copied into the returned string.
  ReadBuffer buffer;
  const std::optional<std::string_view> bytes = ReadRegularFile(path, maxBytes, buffer);
  if (!bytes) return std::nullopt;
  return std::string(*bytes);
}

}  // namespace vesk
