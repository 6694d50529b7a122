/*
 * Builds JSON text in a memory buffer and passes it to the stream in large pieces. The stack
 * `hasItems_` holds one flag per open container; its depth gives the indentation and its top flag
 * decides about the comma. Keys and values both go through BeforeValue, which is what keeps
 * separators right. Begin and End calls must pair up, and Finish must come last, or the rest of
 * the buffer is not written.
 */
#include "app/cli/json_writer.h"

#include <charconv>
#include <cmath>
#include <nlohmann/json.hpp>

#include "platform/utf8.h"

namespace vesk::cli {

namespace {

constexpr std::size_t kFlushSize = 1 << 16;

}  // namespace

JsonWriter::JsonWriter(std::ostream& out, int indent) : out_(out), indent_(indent) {
  // The extra 4096 bytes leave room for the piece that crosses the flush size; a longer text makes
  // the buffer grow.
  buffer_.reserve(kFlushSize + 4096);
}

// A value after its key stays on the key's line, and the outermost value gets no separator.
// Otherwise, with an indent of 1, the second item at depth 2 is preceded by a comma, a newline and
// two spaces.
void JsonWriter::BeforeValue() {
  if (afterKey_) {
    afterKey_ = false;
    return;
  }
  if (hasItems_.empty()) return;
  if (hasItems_.back()) buffer_ += ',';
  hasItems_.back() = true;
  buffer_ += '\n';
  buffer_.append(hasItems_.size() * indent_, ' ');
}

void JsonWriter::BeginObject() {
  BeforeValue();
  buffer_ += '{';
  hasItems_.push_back(false);
}

void JsonWriter::BeginArray() {
  BeforeValue();
  buffer_ += '[';
  hasItems_.push_back(false);
}

void JsonWriter::End(char close) {
  const bool items = hasItems_.back();
  // Popped before indenting, so that the closing bracket lines up with the line that opened the
  // container. An empty one closes at once, as [] or {}.
  hasItems_.pop_back();
  if (items) {
    buffer_ += '\n';
    buffer_.append(hasItems_.size() * indent_, ' ');
  }
  buffer_ += close;
  FlushWhenFull();
}

void JsonWriter::EndObject() {
  End('}');
}

void JsonWriter::EndArray() {
  End(']');
}

void JsonWriter::Key(std::string_view key) {
  BeforeValue();
  // Keys are the program's own names: nothing in them needs escaping.
  buffer_ += '"';
  buffer_ += key;
  buffer_ += "\": ";
  afterKey_ = true;
}

void JsonWriter::Value(int v) {
  BeforeValue();
  // The lowest 32-bit int, -2147483648, needs 11 characters, so to_chars cannot run out of room.
  char digits[16];
  buffer_.append(digits, std::to_chars(digits, digits + sizeof digits, v).ptr);
  FlushWhenFull();
}

void JsonWriter::Value(std::size_t v) {
  BeforeValue();
  char digits[24];
  buffer_.append(digits, std::to_chars(digits, digits + sizeof digits, v).ptr);
  FlushWhenFull();
}

void AppendNumber(std::string& out, double v) {
  if (!std::isfinite(v)) {
    out += "null";
    return;
  }
  // nlohmann's own conversion, so that every number reads as its dump() writes it.
  char digits[64];
  out.append(digits, nlohmann::detail::to_chars(digits, digits + sizeof digits, v));
}

void JsonWriter::Value(double v) {
  BeforeValue();
  AppendNumber(buffer_, v);
  FlushWhenFull();
}

void JsonWriter::Value(bool v) {
  BeforeValue();
  buffer_ += v ? "true" : "false";
}

void JsonWriter::Value(std::string_view utf8) {
  BeforeValue();
  Quoted(utf8);
  FlushWhenFull();
}

void JsonWriter::Value(std::u16string_view text) {
  Value(std::string_view(ToUtf8(text)));
}

void JsonWriter::Quoted(std::string_view utf8) {
  static constexpr char kHex[] = "0123456789abcdef";
  buffer_ += '"';
  for (const char c : utf8) {
    // Unsigned, so that the bytes of multibyte UTF-8 characters are 0x80 or more and pass through
    // unchanged instead of testing as below 0x20.
    const auto u = static_cast<unsigned char>(c);
    switch (u) {
      case '"':
        buffer_ += "\\\"";
        break;
      case '\\':
        buffer_ += "\\\\";
        break;
      case '\b':
        buffer_ += "\\b";
        break;
      case '\t':
        buffer_ += "\\t";
        break;
      case '\n':
        buffer_ += "\\n";
        break;
      case '\f':
        buffer_ += "\\f";
        break;
      case '\r':
        buffer_ += "\\r";
        break;
      default:
        if (u < 0x20) {
          buffer_ += "\\u00";
          buffer_ += kHex[u >> 4];
          buffer_ += kHex[u & 15];
        } else {
          buffer_ += c;
        }
    }
  }
  buffer_ += '"';
}

void JsonWriter::FlushWhenFull() {
  if (buffer_.size() < kFlushSize) return;
  out_.write(buffer_.data(), static_cast<std::streamsize>(buffer_.size()));
  buffer_.clear();
}

// The stream's error state persists, so the result also covers the pieces flushed earlier.
bool JsonWriter::Finish() {
  out_.write(buffer_.data(), static_cast<std::streamsize>(buffer_.size()));
  buffer_.clear();
  out_.flush();
  return static_cast<bool>(out_);
}

}  // namespace vesk::cli
