#pragma once

// Reading files that the program does not control. Only regular files open: a folder, a FIFO or
// a device named where a file is expected reads as unreadable, so that reading never blocks, never
// runs without end and never throws.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>

namespace vesk {

inline constexpr std::uint64_t kNoSizeLimit = UINT64_MAX;
// The most that the host's own settings and registry files may hold (a real user.reg is a few
// MB); a larger one is treated as unreadable.
inline constexpr std::uint64_t kHostFileLimit = std::uint64_t{256} << 20;

class RegularFile {
 public:
  explicit RegularFile(const std::filesystem::path& path);
  ~RegularFile();
  RegularFile(const RegularFile&) = delete;
  RegularFile& operator=(const RegularFile&) = delete;

  bool is_open() const { return file_ != nullptr; }
  // The size when opened.
  std::uint64_t size() const { return size_; }
  // Reads up to `capacity` bytes; 0 at the end, -1 on a read error.
  std::ptrdiff_t Read(char* target, std::size_t capacity);
  bool Seek(std::uint64_t offset);

 private:
  std::FILE* file_ = nullptr;
  std::uint64_t size_ = 0;
};

// The whole content of a regular file of at most `maxBytes` bytes; nothing otherwise.
std::optional<std::string> ReadRegularFile(const std::filesystem::path& path,
                                           std::uint64_t maxBytes);

}  // namespace vesk
