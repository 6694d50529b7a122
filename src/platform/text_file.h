#pragma once

// Text files read as lines. The encoding comes from a byte-order mark (UTF-8, UTF-16 LE, UTF-16
// BE); a file without one is CP932, the ANSI code page of a Japanese system. Lines end with CR LF,
// CR or LF; a final line end does not start another line.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/regular_file.h"

namespace vesk {

enum class TextEncoding { kAnsi, kUtf8, kUtf16Le, kUtf16Be };

// Receives one line, without its line end. The view is valid only during the call.
using LineSink = std::function<void(std::u16string_view line)>;
// Receives one line of bytes that all lie below 0x80, undecoded: ASCII reads the same in every
// encoding that such a line can be in. The view is valid only during the call.
using AsciiLineSink = std::function<void(std::string_view line)>;

// Decodes the bytes of a whole file and hands its lines to `on_line` in order. Returns false,
// having handed over no line, when the bytes are not valid in their encoding (malformed UTF-8, an
// odd number of UTF-16 bytes) or CP932 cannot be decoded on this system.
bool DecodeTextLines(std::string_view bytes, TextEncoding& encoding, const LineSink& on_line);

// The same for the regular file at `path`, read piece by piece so that a large file is never held
// whole. Also false when the file cannot be opened, is not a regular file or holds more than
// `maxBytes` bytes; a read error part-way through gives false after some lines were handed over.
bool ReadTextLines(const std::filesystem::path& path, TextEncoding& encoding,
                   const LineSink& on_line, std::uint64_t maxBytes = kNoSizeLimit);

// The same two, except that in a file without byte-order mark (CP932) a line whose bytes all lie
// below 0x80 goes to `on_ascii` as its bytes, never decoded; its other lines, and every line of a
// file with a byte-order mark, go decoded to `on_line`. Lines are handed over in file order.
bool DecodeTextLines(std::string_view bytes, TextEncoding& encoding, const LineSink& on_line,
                     const AsciiLineSink& on_ascii);
bool ReadTextLines(const std::filesystem::path& path, TextEncoding& encoding,
                   const LineSink& on_line, const AsciiLineSink& on_ascii,
                   std::uint64_t maxBytes = kNoSizeLimit);

struct TextFileLines {
  TextEncoding encoding = TextEncoding::kAnsi;
  std::vector<std::u16string> lines;
};

// Loads the whole file at `path` as lines; false, with `out` emptied, when it cannot be loaded.
bool LoadTextFile(const std::filesystem::path& path, TextFileLines& out,
                  std::uint64_t maxBytes = kNoSizeLimit);

}  // namespace vesk
