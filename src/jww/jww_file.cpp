#include "jww/jww_file.h"

#include <filesystem>
#include <optional>
#include <system_error>
#include <utility>

#include "jww/jww_parts.h"
#include "platform/file_system.h"
#include "platform/regular_file.h"
#include "platform/utf8.h"

namespace vesk {
namespace {

// The largest drawing file read: the file is held whole while it is read.
constexpr std::uint64_t kDrawingFileLimit = std::uint64_t{1} << 30;

// The drawing's name as Jw_cad would know it, so that relative references resolve against its
// folder: the full Windows name (through the Wine prefix elsewhere), or the full host path when no
// drive holds the file.
std::u16string DrawingFileName(std::u16string_view path) {
  std::u16string name = WindowsFileName(std::u16string(path));
  if (!name.empty()) return name;
  std::error_code error;
  const std::filesystem::path full = std::filesystem::absolute(PathFromText(path), error);
  return error ? std::u16string(path) : HostPathText(full);
}

}  // namespace

bool HasJwwSignature(std::string_view bytes) {
  return bytes.starts_with(kJwwSignature);
}

bool IsJwwFile(const std::filesystem::path& path) {
  RegularFile file(path);
  char head[kJwwSignature.size()];
  return file.is_open() &&
         file.Read(head, sizeof head) == static_cast<std::ptrdiff_t>(sizeof head) &&
         HasJwwSignature(std::string_view(head, sizeof head));
}

bool ReadJww(std::string_view bytes, TJGdata& jg, JwwContents& contents, JwwReadError& error,
             const JwwProgress& progress) {
  // The drawing is read into copies that replace the caller's only when the whole file was read.
  TJGdata staged;
  JwwContents read;
  ByteCursor c(bytes);
  JwwHeader header;
  ReadJwwHeader(c, header, staged);
  read.version = header.version;
  if (c.ok()) ReadJwwBody(c, header, staged, read, progress);
  if (!c.ok()) {
    error = {c.error_offset(), c.error()};
    return false;
  }
  jg = std::move(staged);
  contents = std::move(read);
  return true;
}

JwwFileRead ReadJwwFile(const std::filesystem::path& path, TJGdata& jg, JwwContents& contents,
                        JwwReadError& error, const JwwProgress& progress) {
  const std::optional<std::string> bytes = ReadRegularFile(path, kDrawingFileLimit);
  if (!bytes) return JwwFileRead::kUnreadable;
  if (!ReadJww(*bytes, jg, contents, error, progress)) return JwwFileRead::kMalformed;
  jg.ZumenFile = DrawingFileName(TextFromPath(path));
  return JwwFileRead::kRead;
}

bool ReadJwwFile(std::u16string_view path, TJGdata& jg, JwwContents& contents,
                 std::string& message) {
  JwwReadError error;
  switch (ReadJwwFile(PathFromText(path), jg, contents, error)) {
    case JwwFileRead::kRead:
      return true;
    case JwwFileRead::kUnreadable:
      message = ToUtf8(path) + ": cannot be read (no access, not a file, or larger than 1 GB)";
      return false;
    case JwwFileRead::kMalformed:
      message = ToUtf8(path) + ": byte " + std::to_string(error.offset) + ": " + error.what;
      return false;
  }
  return false;
}

}  // namespace vesk
