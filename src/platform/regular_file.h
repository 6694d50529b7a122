#pragma once

// Reading files that the program does not control. Only regular files open: a folder, a FIFO or
// a device named where a file is expected reads as unreadable, so that reading never blocks, never
// runs without end and never throws.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace vesk {

inline constexpr std::uint64_t kNoSizeLimit = UINT64_MAX;
// The most that the host's own settings and registry files may hold (a real user.reg is a few
// MB); a larger one is treated as unreadable.
inline constexpr std::uint64_t kHostFileLimit = std::uint64_t{256} << 20;

// Memory for whole files, kept from one read to the next and never cleared: reading many files
// one after the other allocates and zero-fills nothing per file.
class ReadBuffer {
 public:
  char* data() { return data_.get(); }
  std::size_t capacity() const { return capacity_; }
  // Room for `bytes` bytes, the first `keep` of them kept.
  void Grow(std::size_t bytes, std::size_t keep);
  // Gives the memory back when it holds more than `bytes`.
  void ShrinkTo(std::size_t bytes);

 private:
  std::unique_ptr<char[]> data_;
  std::size_t capacity_ = 0;
};

class RegularFile {
 public:
  explicit RegularFile(const std::filesystem::path& path);
  ~RegularFile();
  RegularFile(const RegularFile&) = delete;
  RegularFile& operator=(const RegularFile&) = delete;

  bool is_open() const;
  // The size when opened.
  std::uint64_t size() const { return size_; }
  // Reads `capacity` bytes, fewer only at the end; 0 at the end, -1 on a read error.
  std::ptrdiff_t Read(char* target, std::size_t capacity);
  bool Seek(std::uint64_t offset);
  // The rest of the file, at most `maxBytes` bytes, read into `buffer` after `readBefore` (the
  // bytes read from the file before, if any): the bytes stay valid until the buffer's next use.
  // Nothing when it is larger or cannot be read.
  std::optional<std::string_view> ReadAll(std::uint64_t maxBytes, ReadBuffer& buffer,
                                          std::string_view readBefore = {});
  // The absolute path of the file opened, with every link resolved, as the system names it;
  // empty where the system does not tell.
  std::filesystem::path RealPath() const;

 private:
#ifdef _WIN32
  std::FILE* file_ = nullptr;
#else
  // Read with the system's calls: the whole-file reads need no stream buffer.
  int fd_ = -1;
#endif
  std::uint64_t size_ = 0;
};

// The whole content of a regular file of at most `maxBytes` bytes; nothing otherwise.
std::optional<std::string> ReadRegularFile(const std::filesystem::path& path,
                                           std::uint64_t maxBytes);
// The same read into `buffer`: the bytes stay valid until the buffer's next use.
std::optional<std::string_view> ReadRegularFile(const std::filesystem::path& path,
                                                std::uint64_t maxBytes, ReadBuffer& buffer);

}  // namespace vesk
