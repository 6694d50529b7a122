#include "platform/text_file.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__) || defined(_M_X64)
#include <emmintrin.h>
#define VESK_TEXT_SSE2 1
#endif

#include "platform/cp932.h"
#include "platform/regular_file.h"
#include "platform/utf8.h"

namespace vesk {
namespace {

// Bytes are decoded in pieces of at most this size, and of no more than the input needs.
constexpr std::size_t kMaxPieceSize = std::size_t{1} << 20;
constexpr std::size_t kMinPieceSize = 64;

std::size_t PieceSizeFor(std::uint64_t inputSize) {
  return static_cast<std::size_t>(
      std::clamp<std::uint64_t>(inputSize, kMinPieceSize, kMaxPieceSize));
}

class ByteSource {
 public:
  virtual ~ByteSource() = default;
  // Reads up to `capacity` bytes; 0 at the end, -1 on a read error.
  virtual std::ptrdiff_t Read(char* target, std::size_t capacity) = 0;
  virtual bool Seek(std::size_t offset) = 0;
};

class MemorySource final : public ByteSource {
 public:
  explicit MemorySource(std::string_view bytes) : bytes_(bytes) {}
  std::ptrdiff_t Read(char* target, std::size_t capacity) override {
    const std::size_t n = std::min(capacity, bytes_.size() - pos_);
    std::memcpy(target, bytes_.data() + pos_, n);
    pos_ += n;
    return static_cast<std::ptrdiff_t>(n);
  }
  bool Seek(std::size_t offset) override {
    pos_ = std::min(offset, bytes_.size());
    return true;
  }

 private:
  std::string_view bytes_;
  std::size_t pos_ = 0;
};

class FileSource final : public ByteSource {
 public:
  FileSource(const std::filesystem::path& path, std::uint64_t maxBytes)
      : file_(path), maxBytes_(maxBytes) {}

  bool is_open() const { return file_.is_open() && file_.size() <= maxBytes_; }
  std::uint64_t size() const { return file_.size(); }
  // A file that grows past the limit while it is read gives a read error.
  std::ptrdiff_t Read(char* target, std::size_t capacity) override {
    const std::ptrdiff_t n = file_.Read(target, capacity);
    if (n > 0) position_ += static_cast<std::uint64_t>(n);
    return position_ > maxBytes_ ? -1 : n;
  }
  bool Seek(std::size_t offset) override {
    position_ = offset;
    return file_.Seek(offset);
  }

 private:
  RegularFile file_;
  std::uint64_t maxBytes_;
  std::uint64_t position_ = 0;
};

// Strict UTF-8: stops before a malformed sequence (setting `malformed`) or before a sequence cut
// off at the end of a piece that is not the last.
std::size_t DecodeUtf8(std::string_view bytes, bool at_end, std::u16string& out, bool& malformed) {
  const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
  const std::size_t size = bytes.size();
  std::size_t i = 0;
  while (i < size) {
    if (data[i] < 0x80) {
      out.push_back(data[i]);
      ++i;
      continue;
    }
    const Utf8Lead lead = Utf8LeadOf(data[i]);
    if (lead.length == 0) {
      malformed = true;
      return i;
    }
    const std::size_t length = static_cast<std::size_t>(lead.length);
    char32_t cp = lead.bits;
    if (i + length > size) {
      for (std::size_t k = i + 1; k < size; ++k) {
        if ((data[k] & 0xC0) != 0x80) malformed = true;
      }
      malformed = malformed || at_end;
      return i;
    }
    for (std::size_t k = 1; k < length; ++k) {
      if ((data[i + k] & 0xC0) != 0x80) {
        malformed = true;
        return i;
      }
      cp = (cp << 6) | (data[i + k] & 0x3F);
    }
    if (!IsValidUtf8CodePoint(cp, lead.minimum)) {
      malformed = true;
      return i;
    }
    AppendUtf16(out, cp);
    i += length;
  }
  return i;
}

std::size_t DecodeUtf16(std::string_view bytes, bool at_end, bool big_endian, std::u16string& out,
                        bool& malformed) {
  const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
  const std::size_t units = bytes.size() / 2;
  const std::size_t start = out.size();
  out.resize(start + units);
  for (std::size_t k = 0; k < units; ++k) {
    const unsigned hi = data[2 * k + (big_endian ? 0 : 1)];
    const unsigned lo = data[2 * k + (big_endian ? 1 : 0)];
    out[start + k] = static_cast<char16_t>((hi << 8) | lo);
  }
  if (at_end && bytes.size() % 2 != 0) malformed = true;
  return units * 2;
}

// Appends the decoded units of `bytes` to `out`; returns the number of bytes consumed.
std::size_t Decode(TextEncoding encoding, std::string_view bytes, bool at_end, std::u16string& out,
                   bool& malformed) {
  switch (encoding) {
    case TextEncoding::kUtf8:
      return DecodeUtf8(bytes, at_end, out, malformed);
    case TextEncoding::kUtf16Le:
      return DecodeUtf16(bytes, at_end, false, out, malformed);
    case TextEncoding::kUtf16Be:
      return DecodeUtf16(bytes, at_end, true, out, malformed);
    case TextEncoding::kAnsi:
      break;
  }
  return DecodeCp932(bytes, at_end, out);
}

// Cuts decoded text into lines at CR LF, CR and LF.
class LineSplitter {
 public:
  explicit LineSplitter(const LineSink& sink) : sink_(sink) {}

  std::u16string& text() { return text_; }

  // Hands over every complete line of text(); at the end also an unfinished last line.
  void Emit(bool at_end) {
    const char16_t* data = text_.data();
    const std::size_t size = text_.size();
    std::size_t start = 0;
    if (skip_lf_ && size > 0) {
      if (data[0] == u'\n') start = 1;
      skip_lf_ = false;
    }
    for (std::size_t i = start; i < size; ++i) {
      const char16_t c = data[i];
      if (c != u'\n' && c != u'\r') continue;
      sink_(std::u16string_view(data + start, i - start));
      if (c == u'\r') {
        if (i + 1 == size) {
          skip_lf_ = true;
        } else if (data[i + 1] == u'\n') {
          ++i;
        }
      }
      start = i + 1;
    }
    if (at_end && start < size) {
      sink_(std::u16string_view(data + start, size - start));
      start = size;
    }
    text_.erase(0, start);
  }

 private:
  const LineSink& sink_;
  std::u16string text_;
  bool skip_lf_ = false;
};

// Cuts CP932 bytes into lines at CR LF, CR and LF before decoding: no byte of a two-byte character
// is a CR or LF, so the lines are those of the decoded text. A line of ASCII bytes goes to
// `ascii` as it is; any other line is decoded for `sink`.
class ByteLineSplitter {
 public:
  ByteLineSplitter(const LineSink& sink, const AsciiLineSink& ascii) : sink_(sink), ascii_(ascii) {}

  // Hands over every complete line of `bytes`, at the end also an unfinished last line; returns
  // the number of bytes used, the rest being the start of a line that goes on in the next piece.
  std::size_t Emit(std::string_view bytes, bool at_end) {
    const char* data = bytes.data();
    const std::size_t size = bytes.size();
    std::size_t start = 0;
    if (skip_lf_ && size > 0) {
      if (data[0] == '\n') start = 1;
      skip_lf_ = false;
    }
    for (;;) {
      std::uint64_t high = 0;
      std::size_t i = LineEnd(data, start, size, high);
      if (i == size) {
        if (at_end && start < size) Line(bytes.substr(start), high);
        return at_end ? size : start;
      }
      Line(bytes.substr(start, i - start), high);
      if (data[i] == '\r') {
        if (i + 1 == size) {
          skip_lf_ = true;
        } else if (data[i + 1] == '\n') {
          ++i;
        }
      }
      start = i + 1;
    }
  }

 private:
  // The first position from `j` that holds a CR or LF, or `n`; `high` gathers the bits of the
  // bytes before it (with SSE2, only whether one of them has its top bit set). Sixteen bytes at a
  // time are compared with both line ends where SSE2 is there; else, and for the last few bytes,
  // eight bytes at a time pass over everything at or above 0x0E, and eight that hold a smaller
  // byte (a tab, a line end) are looked at one by one.
  static std::size_t LineEnd(const char* data, std::size_t j, std::size_t n, std::uint64_t& high) {
    const auto look = [data, &high](std::size_t from, std::size_t to) {
      for (std::size_t k = from; k < to; ++k) {
        const unsigned char c = static_cast<unsigned char>(data[k]);
        if (c == '\n' || c == '\r') return k;
        high |= c;
      }
      return to;
    };
#ifdef VESK_TEXT_SSE2
    for (; j + 16 <= n; j += 16) {
      const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + j));
      const unsigned ends = static_cast<unsigned>(_mm_movemask_epi8(_mm_or_si128(
          _mm_cmpeq_epi8(bytes, _mm_set1_epi8('\r')), _mm_cmpeq_epi8(bytes, _mm_set1_epi8('\n')))));
      const unsigned tops = static_cast<unsigned>(_mm_movemask_epi8(bytes));
      const unsigned before = ends == 0 ? 0xFFFF : (1u << std::countr_zero(ends)) - 1;
      if ((tops & before) != 0) high |= 0x80;
      if (ends != 0) return j + std::countr_zero(ends);
    }
#endif
    for (; j + 8 <= n; j += 8) {
      std::uint64_t word;
      std::memcpy(&word, data + j, sizeof word);
      constexpr std::uint64_t kOnes = 0x0101010101010101;
      // A lane's top bit is set when some byte is below 0x0E (and may be where it is not).
      if (((word - 0x0E * kOnes) & ~word & 0x80 * kOnes) == 0) {
        high |= word;
      } else if (const std::size_t end = look(j, j + 8); end < j + 8) {
        return end;
      }
    }
    return look(j, n);
  }

  void Line(std::string_view line, std::uint64_t high) {
    if ((high & 0x8080808080808080) == 0) return ascii_(line);
    decoded_.clear();
    DecodeCp932(line, true, decoded_);
    sink_(decoded_);
  }

  const LineSink& sink_;
  const AsciiLineSink& ascii_;
  std::u16string decoded_;
  bool skip_lf_ = false;
};

// Reads the whole source from `offset` through a ByteLineSplitter.
bool SplitPass(ByteSource& source, std::size_t offset, ByteLineSplitter& splitter,
               std::string& piece) {
  if (!source.Seek(offset)) return false;
  std::size_t carry = 0;
  for (;;) {
    // A line longer than the piece makes it grow.
    if (carry == piece.size()) piece.resize(2 * piece.size());
    const std::ptrdiff_t n = source.Read(piece.data() + carry, piece.size() - carry);
    if (n < 0) return false;
    const bool at_end = n == 0;
    const std::size_t have = carry + static_cast<std::size_t>(n);
    const std::size_t used = splitter.Emit(std::string_view(piece.data(), have), at_end);
    if (at_end) return true;
    carry = have - used;
    std::memmove(piece.data(), piece.data() + used, carry);
  }
}

// Decodes the whole source from `offset`; with no splitter it only checks that the bytes decode.
bool DecodePass(ByteSource& source, std::size_t offset, TextEncoding encoding,
                LineSplitter* splitter, std::string& piece) {
  if (!source.Seek(offset)) return false;
  std::u16string scratch;
  std::size_t carry = 0;
  for (;;) {
    const std::ptrdiff_t n = source.Read(piece.data() + carry, piece.size() - carry);
    if (n < 0) return false;
    const bool at_end = n == 0;
    const std::size_t have = carry + static_cast<std::size_t>(n);
    std::u16string& out = splitter ? splitter->text() : scratch;
    bool malformed = false;
    const std::size_t used =
        Decode(encoding, std::string_view(piece.data(), have), at_end, out, malformed);
    if (malformed) return false;
    if (splitter) {
      splitter->Emit(at_end);
    } else {
      scratch.clear();
    }
    if (at_end) return true;
    carry = have - used;
    std::memmove(piece.data(), piece.data() + used, carry);
  }
}

bool DecodeSource(ByteSource& source, std::uint64_t size, TextEncoding& encoding,
                  const LineSink& on_line, const AsciiLineSink* on_ascii) {
  unsigned char head[3] = {};
  const std::ptrdiff_t n = source.Read(reinterpret_cast<char*>(head), sizeof head);
  if (n < 0) return false;
  std::size_t offset = 0;
  encoding = TextEncoding::kAnsi;
  if (n >= 3 && head[0] == 0xEF && head[1] == 0xBB && head[2] == 0xBF) {
    encoding = TextEncoding::kUtf8, offset = 3;
  } else if (n >= 2 && head[0] == 0xFF && head[1] == 0xFE) {
    encoding = TextEncoding::kUtf16Le, offset = 2;
  } else if (n >= 2 && head[0] == 0xFE && head[1] == 0xFF) {
    encoding = TextEncoding::kUtf16Be, offset = 2;
  }
  if (encoding == TextEncoding::kAnsi && !Cp932Available()) return false;
  std::string piece(PieceSizeFor(size), '\0');
  if (encoding == TextEncoding::kAnsi && on_ascii != nullptr) {
    ByteLineSplitter splitter(on_line, *on_ascii);
    return SplitPass(source, offset, splitter, piece);
  }
  // Only byte-order-marked text can be malformed; check it all before handing over any line.
  if (encoding != TextEncoding::kAnsi && !DecodePass(source, offset, encoding, nullptr, piece)) {
    return false;
  }
  LineSplitter splitter(on_line);
  return DecodePass(source, offset, encoding, &splitter, piece);
}

}  // namespace

bool DecodeTextLines(std::string_view bytes, TextEncoding& encoding, const LineSink& on_line) {
  MemorySource source(bytes);
  return DecodeSource(source, bytes.size(), encoding, on_line, nullptr);
}

bool DecodeTextLines(std::string_view bytes, TextEncoding& encoding, const LineSink& on_line,
                     const AsciiLineSink& on_ascii) {
  MemorySource source(bytes);
  return DecodeSource(source, bytes.size(), encoding, on_line, &on_ascii);
}

bool ReadTextLines(const std::filesystem::path& path, TextEncoding& encoding,
                   const LineSink& on_line, std::uint64_t maxBytes) {
  if (path.empty()) return false;
  FileSource source(path, maxBytes);
  return source.is_open() && DecodeSource(source, source.size(), encoding, on_line, nullptr);
}

bool ReadTextLines(const std::filesystem::path& path, TextEncoding& encoding,
                   const LineSink& on_line, const AsciiLineSink& on_ascii, std::uint64_t maxBytes) {
  if (path.empty()) return false;
  FileSource source(path, maxBytes);
  return source.is_open() && DecodeSource(source, source.size(), encoding, on_line, &on_ascii);
}

bool LoadTextFile(const std::filesystem::path& path, TextFileLines& out, std::uint64_t maxBytes) {
  out.lines.clear();
  const bool ok = ReadTextLines(
      path, out.encoding, [&out](std::u16string_view line) { out.lines.emplace_back(line); },
      maxBytes);
  if (!ok) out.lines.clear();
  return ok;
}

}  // namespace vesk
