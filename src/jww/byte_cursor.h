#pragma once

// A bounded little-endian reader over the bytes of a drawing file. The first failure is kept with
// the offset where the failing field starts; after it every read gives 0 and moves nothing, so a
// caller checks ok() once per loop instead of after every field.

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace vesk {

// The little-endian number of sizeof(T) bytes at `at`; one load on a little-endian machine.
template <class T>
T LoadLittle(const char* at) {
  T value = 0;
  if constexpr (std::endian::native == std::endian::little) {
    std::memcpy(&value, at, sizeof(T));
  } else {
    for (std::size_t k = sizeof(T); k-- > 0;)
      value = static_cast<T>((value << 8) | static_cast<unsigned char>(at[k]));
  }
  return value;
}

// Fields read from bytes known to be there, with the reads of ByteCursor but no check per field:
// for a record of bounded size that fits whole in what is left of the file.
class KnownBytes {
 public:
  explicit KnownBytes(const char* at) : at_(at), p_(at) {}
  std::uint8_t U8() { return static_cast<std::uint8_t>(*p_++); }
  std::uint16_t U16() { return Next<std::uint16_t>(); }
  std::uint32_t U32() { return Next<std::uint32_t>(); }
  double F64() { return std::bit_cast<double>(Next<std::uint64_t>()); }
  // The bytes read so far.
  std::size_t used() const { return static_cast<std::size_t>(p_ - at_); }

 private:
  template <class T>
  T Next() {
    p_ += sizeof(T);
    return LoadLittle<T>(p_ - sizeof(T));
  }
  const char* at_;
  const char* p_;
};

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
  bool Need(std::size_t n, std::string_view what) {
    if (n <= left() && ok()) return true;
    return NeedFailed(n, what);
  }
  // Moves back to `offset` and forgets any failure (for a second reading of the same bytes).
  void Rewind(std::size_t offset);
  // The next `n` bytes when that many are left and nothing failed, else null; records nothing.
  const char* Ahead(std::size_t n) const {
    return n <= left() && ok() ? bytes_.data() + pos_ : nullptr;
  }
  // Moves past `n` bytes that Ahead gave.
  void Advance(std::size_t n) { pos_ += n; }

  std::uint8_t U8() { return Need(1, "a byte") ? Byte(pos_++) : 0; }
  std::uint16_t U16() {
    if (!Need(2, "a 16-bit number")) return 0;
    pos_ += 2;
    return static_cast<std::uint16_t>(Byte(pos_ - 2) | (Byte(pos_ - 1) << 8));
  }
  std::uint32_t U32() {
    if (!Need(4, "a 32-bit number")) return 0;
    pos_ += 4;
    return LoadLittle<std::uint32_t>(bytes_.data() + pos_ - 4);
  }
  double F64() {
    if (!Need(8, "a real number")) return 0.0;
    pos_ += 8;
    return std::bit_cast<double>(LoadLittle<std::uint64_t>(bytes_.data() + pos_ - 8));
  }
  void Skip(std::size_t n, std::string_view what) {
    if (Need(n, what)) pos_ += n;
  }
  std::string_view Bytes(std::size_t n, std::string_view what);

  // An MFC string: a length in the 1/3/7-byte scheme, then that many CP932 bytes, or after the
  // marker FF FE FF a length in UTF-16 units and the UTF-16LE units.
  std::u16string CString();
  // Such a string decoded into `text` when it begins with `prefix`, which is ASCII; else false,
  // with `text` untouched, and the string only read past.
  bool CStringStartingWith(std::u16string_view prefix, std::u16string& text);
  // Moves past such a string without decoding it.
  void SkipCString() {
    bool utf16 = false;
    CStringBytes(utf16);
  }
  // Moves past `count` fields that are each such a string followed by `size` bytes named `what`.
  void SkipStringFields(std::size_t count, std::size_t size, std::string_view what) {
    // Strings with a one-byte length and their fields, while they are all there, each in one
    // step; the position is kept here meanwhile. Most strings are empty: each of those moves the
    // position by the same step, so that the next one is looked at before this one's length is
    // known.
    if (ok()) {
      std::size_t pos = pos_;
      for (; count > 0; --count) {
        if (pos < bytes_.size() && Byte(pos) == 0 && size < bytes_.size() - pos) [[likely]] {
          pos += 1 + size;
        } else if (const std::size_t n = ShortStringAt(pos, size); n != kNoShortString) {
          pos += 1 + n + size;
        } else {
          break;
        }
      }
      pos_ = pos;
    }
    for (std::size_t k = 0; k < count && ok(); ++k) {
      SkipCString();
      Skip(size, what);
    }
  }

 private:
  bool NeedFailed(std::size_t n, std::string_view what);
  std::size_t Length();
  // The bytes of an MFC string, and whether they are UTF-16 units; empty after a failure.
  std::string_view CStringBytes(bool& utf16) {
    // Nearly every string has a one-byte length and fits.
    if (const std::size_t n = ShortString(0); n != kNoShortString) {
      utf16 = false;
      pos_ += 1 + n;
      return bytes_.substr(pos_ - n, n);
    }
    return LongCStringBytes(utf16);
  }
  static constexpr std::size_t kNoShortString = std::size_t(-1);
  // The length of the string at the cursor when it has a one-byte length and it and `after` more
  // bytes are all there, nothing having failed; else kNoShortString.
  std::size_t ShortString(std::size_t after) const {
    return ok() ? ShortStringAt(pos_, after) : kNoShortString;
  }
  // The same for a string at `pos`, whatever failed.
  std::size_t ShortStringAt(std::size_t pos, std::size_t after) const {
    if (pos >= bytes_.size()) return kNoShortString;
    const std::size_t n = Byte(pos);
    return n != 0xFF && n + after < bytes_.size() - pos ? n : kNoShortString;
  }
  // The same for any string, its length read field by field, so that a failure names the field.
  std::string_view LongCStringBytes(bool& utf16);
  std::uint32_t Byte(std::size_t at) const { return static_cast<unsigned char>(bytes_[at]); }

  std::string_view bytes_;
  std::size_t pos_ = 0;
  std::string error_;
  std::size_t error_offset_ = 0;
};

}  // namespace vesk
