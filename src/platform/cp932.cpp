/*
 * Turns CP932 bytes into UTF-16 through a table filled once from the system's converter,
 * MultiByteToWideChar or iconv. DecodeCp932 passes ASCII straight through, looks up other single
 * bytes in one array and lead/trail pairs in another, and writes U+FFFD where the table holds 0.
 * When iconv has no such converter the table stays all zero, so only ASCII is decoded;
 * Cp932Available tells that case apart.
 */
#include "platform/cp932.h"

#include <vector>

#ifdef _WIN32
#include <windows.h>
#else
#include <iconv.h>
#endif

namespace vesk {
namespace {

constexpr char16_t kReplacement = 0xFFFD;

bool IsLead(unsigned char b) {
  return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
}
bool IsTrail(unsigned char b) {
  return b >= 0x40 && b <= 0xFC && b != 0x7F;
}

// The system converter's reading of every single byte and every lead/trail pair, built once:
// each two-byte character is then one table look-up. 0 marks "no character".
class Cp932Table {
 public:
  Cp932Table() : pairs_(0x10000, 0) {
#ifdef _WIN32
    available_ = true;
    const auto convert = [](const char* in, int length) -> char16_t {
      wchar_t unit[2];
      const int n = MultiByteToWideChar(932, MB_ERR_INVALID_CHARS, in, length, unit, 2);
      return n == 1 ? static_cast<char16_t>(unit[0]) : 0;
    };
#else
    // Naming the byte order keeps iconv from writing a byte order mark ahead of the character.
    const iconv_t cd = iconv_open("UTF-16LE", "CP932");
    available_ = cd != reinterpret_cast<iconv_t>(-1);
    if (!available_) return;
    const auto convert = [cd](const char* in, int length) -> char16_t {
      // Puts the converter back in its initial state, so that a sequence that failed before cannot
      // affect this one.
      iconv(cd, nullptr, nullptr, nullptr, nullptr);
      char source[2] = {in[0], length > 1 ? in[1] : '\0'};
      unsigned char target[4];
      char* in_ptr = source;
      char* out_ptr = reinterpret_cast<char*>(target);
      std::size_t in_left = static_cast<std::size_t>(length);
      std::size_t out_left = sizeof target;
      // Two of the four target bytes must be left over, which means that exactly one UTF-16 unit
      // was written.
      if (iconv(cd, &in_ptr, &in_left, &out_ptr, &out_left) == static_cast<std::size_t>(-1) ||
          in_left != 0 || out_left != 2) {
        return 0;
      }
      return static_cast<char16_t>(target[0] | (target[1] << 8));
    };
#endif
    // Of the single bytes above ASCII only the half-width katakana are characters: 80, A0 and
    // FD to FF are not, although some converters (Wine's) read 80 as U+0080.
    for (int b = 0xA1; b <= 0xDF; ++b) {
      const char in = static_cast<char>(b);
      singles_[b - 0x80] = convert(&in, 1);
    }
    for (int lead = 0x81; lead <= 0xFC; ++lead) {
      if (!IsLead(static_cast<unsigned char>(lead))) continue;
      for (int trail = 0x40; trail <= 0xFC; ++trail) {
        if (!IsTrail(static_cast<unsigned char>(trail))) continue;
        const char in[2] = {static_cast<char>(lead), static_cast<char>(trail)};
        pairs_[(lead << 8) | trail] = convert(in, 2);
      }
    }
#ifndef _WIN32
    iconv_close(cd);
#endif
  }

  bool available() const {
    return available_;
  }
  // Needs b to be 0x80 or more: 0xB1 reads slot 0x31.
  char16_t Single(unsigned char b) const {
    return singles_[b - 0x80];
  }
  char16_t Pair(unsigned char lead, unsigned char trail) const {
    return pairs_[(lead << 8) | trail];
  }

 private:
  bool available_ = false;
  char16_t singles_[0x80] = {};
  std::vector<char16_t> pairs_;
};

const Cp932Table& Table() {
  static const Cp932Table table;
  return table;
}

}  // namespace

bool Cp932Available() {
  return Table().available();
}

std::size_t DecodeCp932(std::string_view bytes, bool at_end, std::u16string& out) {
  const Cp932Table& table = Table();
  const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
  const std::size_t size = bytes.size();
  const std::size_t start = out.size();
  // No character yields more units than it has bytes, so this is room enough; the resize at the
  // end trims the rest.
  out.resize(start + size);
  char16_t* target = out.data() + start;
  std::size_t i = 0;
  while (i < size) {
    const unsigned char b = data[i];
    if (b < 0x80) {
      *target++ = b;
      ++i;
    } else if (!IsLead(b)) {
      const char16_t unit = table.Single(b);
      *target++ = unit ? unit : kReplacement;
      ++i;
    } else if (i + 1 < size) {
      const unsigned char trail = data[i + 1];
      if (IsTrail(trail)) {
        const char16_t unit = table.Pair(b, trail);
        *target++ = unit ? unit : kReplacement;
        i += 2;
      } else {
        *target++ = kReplacement;
        // Only the lead byte is used up, so the byte after it is read on its own: 81 0A gives
        // U+FFFD and then a line feed.
        ++i;
      }
    } else if (at_end) {
      *target++ = kReplacement;
      ++i;
    } else {
      // The lead byte stays unconsumed, and the caller has to pass it again at the front of the
      // next piece.
      break;
    }
  }
  out.resize(static_cast<std::size_t>(target - out.data()));
  return i;
}

}  // namespace vesk
