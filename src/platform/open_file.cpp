#include "platform/open_file.h"

#include <memory>

#include "platform/utf8.h"

namespace vesk {
namespace {

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};
using FileHandle = std::unique_ptr<std::FILE, FileCloser>;

// Appends up to `limit` bytes from `file` to `bytes`; false on a read error.
bool AppendBytes(std::FILE* file, std::size_t limit, std::string& bytes) {
  char piece[1 << 16];
  while (limit > 0) {
    const std::size_t n = std::fread(piece, 1, std::min(limit, sizeof piece), file);
    bytes.append(piece, n);
    limit -= n;
    if (n == 0) return !std::ferror(file);
  }
  return true;
}

}  // namespace

std::FILE* OpenForReading(std::u16string_view path) {
#ifdef _WIN32
  const std::wstring wide(path.begin(), path.end());
  return _wfopen(wide.c_str(), L"rb");
#else
  return std::fopen(ToUtf8(path).c_str(), "rb");
#endif
}

bool ReadFileBytes(std::u16string_view path, std::string& bytes) {
  bytes.clear();
  const FileHandle file(OpenForReading(path));
  if (!file) return false;
  // The size is only a hint for the reservation; the read goes on to the real end.
  if (std::fseek(file.get(), 0, SEEK_END) == 0) {
    const long size = std::ftell(file.get());
    if (size > 0) bytes.reserve(static_cast<std::size_t>(size));
    std::fseek(file.get(), 0, SEEK_SET);
  }
  if (!AppendBytes(file.get(), static_cast<std::size_t>(-1), bytes)) {
    bytes.clear();
    return false;
  }
  return true;
}

std::string ReadFilePrefix(std::u16string_view path, std::size_t count) {
  std::string bytes;
  const FileHandle file(OpenForReading(path));
  if (!file || !AppendBytes(file.get(), count, bytes)) bytes.clear();
  return bytes;
}

}  // namespace vesk
