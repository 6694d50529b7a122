/*
 * Builds PNG and BMP files in memory and returns their bytes as a string. EncodePng lays the rows
 * out as bytes, compresses them with Deflate and wraps the parts in checksummed chunks; EncodeBmp
 * writes its headers and padded rows directly. PNG numbers go out through Put32, highest byte
 * first, and BMP numbers through PutLe, lowest byte first. Both encoders index pixels as y * width
 * + x, so the span must hold at least width * height colours.
 */
#include "graphics/picture_file.h"

#include <array>
#include <cstdint>
#include <vector>

namespace vesk {

namespace {

void Put32(std::string& out, std::uint32_t v) {  // big-endian
  for (int shift = 24; shift >= 0; shift -= 8)
    out += static_cast<char>((v >> shift) & 0xFF);
}

// Writes the lowest `bytes` bytes of v: 40 in 4 bytes becomes 28 00 00 00 in hex.
void PutLe(std::string& out, std::uint32_t v, int bytes) {
  for (int i = 0; i < bytes; ++i)
    out += static_cast<char>((v >> (8 * i)) & 0xFF);
}

// The table holds the effect of each byte value and is built once, on the first call. The inverted
// start and end values are part of the checksum PNG expects.
std::uint32_t Crc32(std::string_view bytes) {
  static const std::array<std::uint32_t, 256> table = [] {
    std::array<std::uint32_t, 256> t{};
    for (std::uint32_t n = 0; n < 256; ++n) {
      std::uint32_t c = n;
      for (int k = 0; k < 8; ++k)
        c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      t[n] = c;
    }
    return t;
  }();
  std::uint32_t c = 0xFFFFFFFFu;
  for (const char b : bytes)
    c = table[(c ^ static_cast<unsigned char>(b)) & 0xFF] ^ (c >> 8);
  return c ^ 0xFFFFFFFFu;
}

// Taking the remainder at each step keeps both sums below 65521, so b fits the upper half of the
// result. The single byte 97 gives a = b = 98, or 0x00620062.
std::uint32_t Adler32(const std::vector<std::uint8_t>& bytes) {
  std::uint32_t a = 1, b = 0;
  for (const std::uint8_t byte : bytes) {
    a = (a + byte) % 65521;
    b = (b + a) % 65521;
  }
  return (b << 16) | a;
}

// The length counts the data alone, while the checksum covers type and data, hence the joined
// body. `type` must have four characters.
void PutChunk(std::string& out, const char* type, std::string_view data) {
  Put32(out, static_cast<std::uint32_t>(data.size()));
  std::string body(type, 4);
  body.append(data);
  out += body;
  Put32(out, Crc32(body));
}

// Bits go out least significant first; Huffman codes most significant first.
class BitWriter {
 public:
  explicit BitWriter(std::string& out) : out_(out) {}
  void Bits(std::uint32_t value, int count) {
    for (int i = 0; i < count; ++i)
      Bit((value >> i) & 1);
  }
  void Code(std::uint32_t code, int length) {
    for (int i = length - 1; i >= 0; --i)
      Bit((code >> i) & 1);
  }
  // Pads a partly filled byte with zero bits; does nothing when no bits are waiting.
  void Flush() {
    if (used_ > 0) out_ += static_cast<char>(byte_);
    byte_ = 0;
    used_ = 0;
  }

 private:
  void Bit(std::uint32_t bit) {
    byte_ |= bit << used_;
    if (++used_ == 8) Flush();
  }
  std::string& out_;
  std::uint32_t byte_ = 0;
  int used_ = 0;
};

// The fixed literal/length code of a symbol 0..287.
void PutSymbol(BitWriter& w, int symbol) {
  // The four ranges have codes of 8, 9, 7 and 8 bits. Symbol 65 becomes 0x71 in 8 bits, and 256,
  // the end of the block, is seven zero bits.
  if (symbol < 144) {
    w.Code(0x30 + symbol, 8);
  } else if (symbol < 256) {
    w.Code(0x190 + symbol - 144, 9);
  } else if (symbol < 280) {
    w.Code(symbol - 256, 7);
  } else {
    w.Code(0xC0 + symbol - 280, 8);
  }
}

// Each base is the shortest length of its symbol, and the extra bits add the rest. Length 258 has
// an entry of its own without extra bits, which the search from the top finds first.
constexpr int kLengthBase[29] = {3,  4,  5,  6,  7,  8,  9,  10, 11,  13,  15,  17,  19,  23, 27,
                                 31, 35, 43, 51, 59, 67, 83, 99, 115, 131, 163, 195, 227, 258};
constexpr int kLengthExtra[29] = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                  2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
constexpr int kDistanceBase[30] = {1,    2,    3,    4,    5,    7,    9,    13,    17,    25,
                                   33,   49,   65,   97,   129,  193,  257,  385,   513,   769,
                                   1025, 1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577};
constexpr int kDistanceExtra[30] = {0, 0, 0, 0, 1, 1, 2, 2,  3,  3,  4,  4,  5,  5,  6,
                                    6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12, 13, 13};

// Needs a length of 3 to 258 and a distance of 1 to 32768, or the searches leave the tables.
// Length 20 gives l = 12, so symbol 269 plus 1 in two extra bits; distance 300 gives d = 16 plus
// 43 in seven extra bits.
void PutMatch(BitWriter& w, int length, int distance) {
  int l = 28;
  while (kLengthBase[l] > length)
    --l;
  PutSymbol(w, 257 + l);
  w.Bits(length - kLengthBase[l], kLengthExtra[l]);
  int d = 29;
  while (kDistanceBase[d] > distance)
    --d;
  w.Code(d, 5);
  w.Bits(distance - kDistanceBase[d], kDistanceExtra[d]);
}

// A zlib stream of one fixed-code block. Matches are looked up through the last position of
// each three-byte prefix, which is quick and finds the runs and repeated rows of drawings.
std::string Deflate(const std::vector<std::uint8_t>& data) {
  constexpr int kWindow = 32768, kMaxMatch = 258, kHashBits = 15;
  std::string out = "\x78\x01";
  BitWriter w(out);
  w.Bits(1, 1);  // last block
  w.Bits(1, 2);  // fixed codes
  std::vector<int> last(1 << kHashBits, -1);
  const auto hash = [&data](std::size_t i) {
    // Reads three bytes, so callers first check that i + 3 <= n.
    const std::uint32_t v = data[i] | (data[i + 1] << 8) | (data[i + 2] << 16);
    return (v * 2654435761u) >> (32 - kHashBits);
  };
  const std::size_t n = data.size();
  std::size_t i = 0;
  while (i < n) {
    int length = 0;
    std::size_t from = 0;
    if (i + 3 <= n) {
      const std::uint32_t h = hash(i);
      const int candidate = last[h];
      // The old entry is read before this store; otherwise the position would match itself.
      last[h] = static_cast<int>(i);
      if (candidate >= 0 && i - candidate <= kWindow) {
        from = static_cast<std::size_t>(candidate);
        const std::size_t most = std::min<std::size_t>(kMaxMatch, n - i);
        // Different prefixes can share a hash, so the bytes are compared from the start. The match
        // may run on past i into itself: five equal bytes become one literal and a match of length
        // 4 at distance 1.
        while (static_cast<std::size_t>(length) < most && data[from + length] == data[i + length])
          ++length;
      }
    }
    if (length >= 3) {
      PutMatch(w, length, static_cast<int>(i - from));
      // Positions inside the match are entered too, so that later data can refer to them.
      for (std::size_t k = i + 1; k < i + length && k + 3 <= n; ++k)
        last[hash(k)] = static_cast<int>(k);
      i += length;
    } else {
      PutSymbol(w, data[i]);
      ++i;
    }
  }
  PutSymbol(w, 256);
  // The checksum has to start on a whole byte. It is taken over the uncompressed data.
  w.Flush();
  Put32(out, Adler32(data));
  return out;
}

}  // namespace

std::string EncodePng(int width, int height, std::span<const Color> pixels) {
  // Each row: filter type 0 (none), then red, green and blue.
  std::vector<std::uint8_t> raw;
  raw.reserve(std::size_t(height) * (std::size_t(width) * 3 + 1));
  for (int y = 0; y < height; ++y) {
    raw.push_back(0);
    for (int x = 0; x < width; ++x) {
      const auto c = static_cast<std::uint32_t>(pixels[std::size_t(y) * width + x]);
      raw.push_back(c & 0xFF);
      raw.push_back((c >> 8) & 0xFF);
      raw.push_back((c >> 16) & 0xFF);
    }
  }
  std::string png = "\x89PNG\r\n\x1a\n";
  std::string header;
  Put32(header, static_cast<std::uint32_t>(width));
  Put32(header, static_cast<std::uint32_t>(height));
  // The explicit length keeps the zero bytes, at which a plain literal would end.
  header +=
      std::string("\x08\x02\x00\x00\x00", 5);  // 8 bits, RGB, deflate, no filter, no interlace
  PutChunk(png, "IHDR", header);
  PutChunk(png, "IDAT", Deflate(raw));
  PutChunk(png, "IEND", "");
  return png;
}

std::string EncodeBmp(int width, int height, std::span<const Color> pixels) {
  // Rows are padded to a multiple of four bytes: a width of 5 needs 15 and gets 16.
  const std::uint32_t rowBytes = (static_cast<std::uint32_t>(width) * 3 + 3) & ~3u;
  const std::uint32_t imageBytes = rowBytes * static_cast<std::uint32_t>(height);
  std::string bmp = "BM";
  PutLe(bmp, 14 + 40 + imageBytes, 4);
  PutLe(bmp, 0, 4);
  PutLe(bmp, 14 + 40, 4);
  PutLe(bmp, 40, 4);
  PutLe(bmp, static_cast<std::uint32_t>(width), 4);
  PutLe(bmp, static_cast<std::uint32_t>(height), 4);  // rows from the bottom
  PutLe(bmp, 1, 2);
  PutLe(bmp, 24, 2);
  PutLe(bmp, 0, 4);  // no compression
  PutLe(bmp, imageBytes, 4);
  PutLe(bmp, 3780, 4);  // 96 dpi
  PutLe(bmp, 3780, 4);
  PutLe(bmp, 0, 4);
  PutLe(bmp, 0, 4);
  for (int y = height - 1; y >= 0; --y) {
    const std::size_t start = bmp.size();
    for (int x = 0; x < width; ++x) {
      const auto c = static_cast<std::uint32_t>(pixels[std::size_t(y) * width + x]);
      // Blue goes first here, the reverse of the PNG rows.
      bmp += static_cast<char>((c >> 16) & 0xFF);
      bmp += static_cast<char>((c >> 8) & 0xFF);
      bmp += static_cast<char>(c & 0xFF);
    }
    bmp.resize(start + rowBytes, '\0');
  }
  return bmp;
}

}  // namespace vesk
