#include "jww/jww_file.h"

#include <utility>

#include "jww/jww_parts.h"
#include "platform/open_file.h"
#include "platform/utf8.h"

namespace vesk {

bool HasJwwSignature(std::string_view bytes) {
  return bytes.starts_with(kJwwSignature);
}

bool IsJwwFile(std::u16string_view path) {
  return HasJwwSignature(ReadFilePrefix(path, kJwwSignature.size()));
}

bool ReadJww(std::string_view bytes, TJGdata& jg, JwwContents& contents, JwwReadError& error) {
  // The drawing is read into copies that replace the caller's only when the whole file was read.
  TJGdata staged;
  JwwContents read;
  ByteCursor c(bytes);
  JwwHeader header;
  ReadJwwHeader(c, header, staged);
  read.version = header.version;
  if (c.ok()) ReadJwwBody(c, header, staged, read);
  if (!c.ok()) {
    error = {c.error_offset(), c.error()};
    return false;
  }
  jg = std::move(staged);
  contents = std::move(read);
  return true;
}

bool ReadJwwFile(std::u16string_view path, TJGdata& jg, JwwContents& contents,
                 std::string& message) {
  std::string bytes;
  if (!ReadFileBytes(path, bytes)) {
    message = ToUtf8(path) + ": cannot be read";
    return false;
  }
  JwwReadError error;
  if (!ReadJww(bytes, jg, contents, error)) {
    message = ToUtf8(path) + ": byte " + std::to_string(error.offset) + ": " + error.what;
    return false;
  }
  jg.ZumenFile = path;
  return true;
}

}  // namespace vesk
