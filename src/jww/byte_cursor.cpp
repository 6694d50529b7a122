/*
 * Reads length-prefixed strings and byte runs from a drawing file and keeps the first failure. The
 * string readers take the raw bytes first, which moves the cursor past the string, and decode them
 * afterwards. Byte pieces are views into the input, so they must not outlive it.
 */
#include "jww/byte_cursor.h"

#include <utility>

#include "platform/cp932.h"

namespace vesk {

// A non-empty message is what marks the cursor as failed, so `what` must not be empty.
void ByteCursor::Fail(std::size_t at, std::string what) {
  if (!ok()) return;
  error_ = std::move(what);
  error_offset_ = at;
}

// Need also comes here when an earlier read failed although the bytes are there; that failure
// stays.
bool ByteCursor::NeedFailed(std::size_t n, std::string_view what) {
  if (!ok()) return false;
  Fail(pos_,
       std::string(what) + " (" + std::to_string(n) + " bytes) runs past the end of the file");
  return false;
}

void ByteCursor::Rewind(std::size_t offset) {
  // Clamped because left() subtracts the position from the size without a sign and would wrap.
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

// 300 is stored as FF 2C 01: the byte FF leads on to the 16-bit length, and FFFF there to the
// 32-bit one. A failed read gives 0 and so ends the chain.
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

// The position tells the marker from a real length of 65534: FF FE FF ends after 3 bytes, FF FF FF
// FE FF 00 00 after 7.
std::string_view ByteCursor::LongCStringBytes(bool& utf16) {
  const std::size_t start = pos_;
  std::size_t n = Length();
  // FF FE FF announces UTF-16 units; the real length follows in the same scheme.
  utf16 = ok() && pos_ == start + 3 && n == 0xFFFE;
  if (utf16) n = Length();
  if (!ok()) return {};
  if (utf16) {
    // Dividing what is left avoids an overflow in 2 * n.
    if (n > left() / 2) {
      Fail(start,
           "a string of " + std::to_string(n) + " UTF-16 units runs past the end of the file");
      return {};
    }
    return Bytes(2 * n, "a string");
  }
  if (n > left()) {
    Fail(start, "a string of " + std::to_string(n) + " bytes runs past the end of the file");
    return {};
  }
  return Bytes(n, "a string");
}

namespace {

char16_t Unit(std::string_view bytes, std::size_t k) {
  // Without the casts a signed char of 0x80 or more would set the upper bits too.
  return static_cast<char16_t>(static_cast<unsigned char>(bytes[2 * k]) |
                               (static_cast<unsigned char>(bytes[2 * k + 1]) << 8));
}

std::u16string Decoded(std::string_view bytes, bool utf16) {
  std::u16string text;
  if (!utf16) {
    DecodeCp932(bytes, true, text);
    return text;
  }
  text.reserve(bytes.size() / 2);
  for (std::size_t k = 0; k < bytes.size() / 2; ++k)
    text.push_back(Unit(bytes, k));
  return text;
}

}  // namespace

std::u16string ByteCursor::CString() {
  bool utf16 = false;
  const std::string_view bytes = CStringBytes(utf16);
  return Decoded(bytes, utf16);
}

bool ByteCursor::CStringStartingWith(std::u16string_view prefix, std::u16string& text) {
  bool utf16 = false;
  const std::string_view bytes = CStringBytes(utf16);
  // CP932 gives an ASCII character only for its own byte, so the bytes begin with the prefix's
  // characters exactly when the text does.
  const std::size_t units = utf16 ? bytes.size() / 2 : bytes.size();
  // A failed read gives no bytes and so returns false here for any non-empty prefix.
  if (units < prefix.size()) return false;
  for (std::size_t k = 0; k < prefix.size(); ++k) {
    const char16_t unit = utf16 ? Unit(bytes, k) : static_cast<unsigned char>(bytes[k]);
    if (unit != prefix[k]) return false;
  }
  text = Decoded(bytes, utf16);
  return true;
}

}  // namespace vesk
