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

// Memory for the bytes of drawings kept between reads up to this size; the rare larger drawing
// gives its memory back once read.
constexpr std::size_t kKeptReadBuffer = std::size_t{64} << 20;

// The drawing's name as Jw_cad would know it, so that relative references resolve against its
// folder: the full Windows name (through the Wine prefix elsewhere), or the full host path when no
// drive holds the file. `real` is the file's own path with its links resolved, when known.
std::u16string DrawingFileName(const std::filesystem::path& full,
                               const std::filesystem::path& real) {
  std::u16string name = WindowsFileName(TextFromPath(full), real);
  return name.empty() ? HostPathText(full) : name;
}

JwwFileRead NotDrawing(JwwReadError& error) {
  error = {0, std::string(kNotJwwError)};
  return JwwFileRead::kNotDrawing;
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
             const JwwProgress& progress, JwwPlacing placing) {
  // The drawing is read into copies that replace the caller's only when the whole file was read.
  // The container for the copy is kept per thread and emptied for each drawing: a new one costs
  // more than reading a small drawing.
  thread_local TJGdata staged;
  staged.DataInit();
  JwwContents read;
  ByteCursor c(bytes);
  JwwHeader header;
  header.placing = placing;
  ReadJwwHeader(c, header, staged);
  read.version = header.version;
  if (c.ok()) ReadJwwBody(c, header, staged, read, progress);
  if (!c.ok()) {
    error = {c.error_offset(), c.error()};
    staged.DataFree();
    return false;
  }
  jg = std::move(staged);
  contents = std::move(read);
  return true;
}

JwwFileRead ReadJwwFile(const std::filesystem::path& path, TJGdata& jg, JwwContents& contents,
                        JwwReadError& error, const JwwProgress& progress, JwwPlacing placing,
                        std::string_view* otherBytes) {
  // One buffer per thread serves every drawing it reads: a folder of drawings is read without
  // allocating and clearing memory for each.
  thread_local ReadBuffer buffer;
  RegularFile file(path);
  if (!file.is_open()) return JwwFileRead::kNotOpened;
  // A file the kept buffer holds is read whole at once; a larger one only when its first bytes
  // are a drawing's, so that another large file is not read in vain.
  char head[kJwwSignature.size()];
  std::string_view start;
  if (file.size() > kKeptReadBuffer) {
    if (file.Read(head, sizeof head) == static_cast<std::ptrdiff_t>(sizeof head))
      start = std::string_view(head, sizeof head);
    if (!HasJwwSignature(start)) return NotDrawing(error);
  }
  const std::optional<std::string_view> bytes = file.ReadAll(kDrawingFileLimit, buffer, start);
  if (bytes && !HasJwwSignature(*bytes)) {
    if (otherBytes) *otherBytes = *bytes;
    return NotDrawing(error);
  }
  const bool read = bytes && ReadJww(*bytes, jg, contents, error, progress, placing);
  buffer.ShrinkTo(kKeptReadBuffer);
  if (!bytes) return start.empty() ? JwwFileRead::kNotOpened : JwwFileRead::kUnreadable;
  if (!read) return JwwFileRead::kMalformed;
  std::error_code absoluteError;
  const std::filesystem::path full = std::filesystem::absolute(path, absoluteError);
  if (absoluteError) {
    jg.ZumenFile = HostPathText(path);
    return JwwFileRead::kRead;
  }
  // In a run over many drawings, each folder's links are resolved once; else the system names the
  // open file.
  std::filesystem::path real = ListedRealPath(full);
  if (real.empty()) real = file.RealPath();
  jg.ZumenFile = DrawingFileName(full, real);
  contents.folder = full.parent_path();
  return JwwFileRead::kRead;
}

bool ReadJwwFile(const std::filesystem::path& path, TJGdata& jg, JwwContents& contents,
                 std::string& message, JwwPlacing placing) {
  JwwReadError error;
  switch (ReadJwwFile(path, jg, contents, error, {}, placing)) {
    case JwwFileRead::kRead:
      return true;
    case JwwFileRead::kNotOpened:
    case JwwFileRead::kUnreadable:
      message =
          PathDisplayText(path) + ": cannot be read (no access, not a file, or larger than 1 GB)";
      return false;
    case JwwFileRead::kNotDrawing:
    case JwwFileRead::kMalformed:
      message =
          PathDisplayText(path) + ": byte " + std::to_string(error.offset) + ": " + error.what;
      return false;
  }
  return false;
}

}  // namespace vesk
