#include "jww/byte_cursor.h"

#include <utility>

#include "platform/cp932.h"

namespace vesk {

void ByteCursor::Fail(std::size_t at, std::string what) {
  if (!ok()) return;
  error_ = std::move(what);
  error_offset_ = at;
}

bool ByteCursor::NeedFailed(std::size_t n, std::string_view what) {
  if (!ok()) return false;
  Fail(pos_,
       std::string(what) + " (" + std::to_string(n) + " bytes) runs past the end of the file");
  return false;
}

void ByteCursor::Rewind(std::size_t offset) {
  pos_ = offset < bytes_.size() ? offset : bytes_.size();
  error_.clear();
  error_offset_ = 0;
}

std::string_view ByteCursor::Bytes(std::size_t n, std::string_view what) {
  if (!Need(n, what)) return {};
  const std::string_view piece = bytes_.substr(pos_, n);
  pos_ += n;
  return piece;
}

std::size_t ByteCursor::Length() {
  const std::uint8_t short_length = U8();
  if (short_length != 0xFF) return short_length;
  const std::uint16_t word_length = U16();
  if (word_length != 0xFFFF) return word_length;
  const std::uint32_t long_length = U32();
  if (long_length != 0xFFFFFFFF) return long_length;
  Fail(pos_ - 7, "a string longer than 4 GB");
  return 0;
}

std::u16string ByteCursor::CString() {
  const std::size_t start = pos_;
  std::u16string text;
  std::size_t n = Length();
  // FF FE FF announces UTF-16 units; the real length follows in the same scheme.
  const bool utf16 = ok() && pos_ == start + 3 && n == 0xFFFE;
  if (utf16) n = Length();
  if (!ok()) return text;
  if (utf16) {
    if (n > left() / 2) {
      Fail(start,
           "a string of " + std::to_string(n) + " UTF-16 units runs past the end of the file");
      return text;
    }
    text.reserve(n);
    const std::string_view units = Bytes(2 * n, "a string");
    for (std::size_t k = 0; k < units.size(); k += 2) {
      text.push_back(static_cast<char16_t>(static_cast<unsigned char>(units[k]) |
                                           (static_cast<unsigned char>(units[k + 1]) << 8)));
    }
    return text;
  }
  if (n > left()) {
    Fail(start, "a string of " + std::to_string(n) + " bytes runs past the end of the file");
    return text;
  }
  DecodeCp932(Bytes(n, "a string"), true, text);
  return text;
}

}  // namespace vesk
