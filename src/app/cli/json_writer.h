#pragma once

// JSON written as it is produced, so that a large document never sits in memory. The layout is
// that of nlohmann::json's dump(indent): one member or element per line, "key": value, empty
// containers as [] and {}, doubles in their shortest round-trip form with ".0" on whole numbers,
// and only quotes, backslashes and control characters escaped.

#include <cstddef>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace vesk::cli {

// A double as JSON writes it: its shortest round-trip form, ".0" on whole numbers, "null" when not
// finite.
void AppendNumber(std::string& out, double v);

class JsonWriter {
 public:
  JsonWriter(std::ostream& out, int indent);

  void BeginObject();
  void EndObject();
  void BeginArray();
  void EndArray();
  // The name of the next member of the open object: plain ASCII without quotes or backslashes.
  void Key(std::string_view key);

  void Value(int v);
  void Value(std::size_t v);
  void Value(double v);  // null when not finite
  void Value(bool v);
  void Value(std::string_view utf8);
  void Value(std::u16string_view text);
  void Value(const char* utf8) { Value(std::string_view(utf8)); }

  template <class T>
  void Member(std::string_view key, const T& v) {
    Key(key);
    Value(v);
  }

  // Several members in a row: key, value, key, value, ...
  template <class T, class... Rest>
  void Members(std::string_view key, const T& v, const Rest&... rest) {
    Member(key, v);
    if constexpr (sizeof...(rest) > 0) Members(rest...);
  }

  // Hands everything written to the stream; false when the stream failed.
  bool Finish();

 private:
  void BeforeValue();
  void End(char close);
  void Quoted(std::string_view utf8);
  void FlushWhenFull();

  std::ostream& out_;
  int indent_;
  std::string buffer_;
  std::vector<bool> hasItems_;  // per open container: whether anything is in it yet
  bool afterKey_ = false;
};

}  // namespace vesk::cli
