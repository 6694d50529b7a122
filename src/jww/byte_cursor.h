#pragma once

// A bounded little-endian reader over the bytes of a drawing file. The first failure is kept with
// the offset where the failing field starts; after it every read gives 0 and moves nothing, so a
// caller checks ok() once per loop instead of after every field.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace vesk {

class ByteCursor {
 public:
  explicit ByteCursor(std::string_view bytes) : bytes_(bytes) {}

  bool ok() const { return error_.empty(); }
  std::size_t offset() const { return pos_; }
  std::size_t left() const { return bytes_.size() - pos_; }
  const std::string& error() const { return error_; }
  std::size_t error_offset() const { return error_offset_; }

  // Records a failure at `at` unless one is recorded already.
  void Fail(std::size_t at, std::string what);
  // Whether `n` more bytes are there; records a failure naming `what` when not.
  bool Need(std::size_t n, std::string_view what);
  // Moves back to `offset` and forgets any failure (for a second reading of the same bytes).
  void Rewind(std::size_t offset);

  std::uint8_t U8();
  std::uint16_t U16();
  std::uint32_t U32();
  double F64();
  void Skip(std::size_t n, std::string_view what);
  std::string_view Bytes(std::size_t n, std::string_view what);

  // An MFC string: a length in the 1/3/7-byte scheme, then that many CP932 bytes, or after the
  // marker FF FE FF a length in UTF-16 units and the UTF-16LE units.
  std::u16string CString();

 private:
  std::size_t Length();

  std::string_view bytes_;
  std::size_t pos_ = 0;
  std::string error_;
  std::size_t error_offset_ = 0;
};

}  // namespace vesk
