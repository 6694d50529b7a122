#include "platform/text_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/cp932.h"
#include "platform/utf8.h"

namespace vesk {
namespace {

using namespace std::string_literals;

struct Decoded {
  bool ok = false;
  TextEncoding encoding = TextEncoding::kAnsi;
  std::vector<std::u16string> lines;
};

// Reads the same input both ways: every line decoded, and with ASCII lines handed over as bytes.
// Both give the same lines; in an unmarked (CP932) file exactly the lines of ASCII bytes come as
// bytes.
template <class ReadLines>
Decoded BothWays(ReadLines read) {
  Decoded d;
  d.ok = read(
      d.encoding, [&d](std::u16string_view line) { d.lines.emplace_back(line); }, nullptr);
  Decoded split;
  const auto nonAscii = [](std::u16string_view line) {
    return std::any_of(line.begin(), line.end(), [](char16_t c) { return c >= 0x80; });
  };
  const LineSink decoded = [&](std::u16string_view line) {
    EXPECT_TRUE(split.encoding != TextEncoding::kAnsi || nonAscii(line));
    split.lines.emplace_back(line);
  };
  const AsciiLineSink ascii = [&](std::string_view line) {
    EXPECT_EQ(split.encoding, TextEncoding::kAnsi);
    std::u16string units(line.begin(), line.end());
    EXPECT_FALSE(nonAscii(units));
    split.lines.push_back(std::move(units));
  };
  split.ok = read(split.encoding, decoded, &ascii);
  EXPECT_EQ(split.ok, d.ok);
  EXPECT_EQ(split.lines, d.lines);
  return d;
}

Decoded Decode(const std::string& bytes) {
  return BothWays(
      [&bytes](TextEncoding& encoding, const LineSink& sink, const AsciiLineSink* ascii) {
        return ascii ? DecodeTextLines(bytes, encoding, sink, *ascii)
                     : DecodeTextLines(bytes, encoding, sink);
      });
}

// Named for the running test: ctest runs tests in parallel processes, each
// with its own counter.
class TempFile {
 public:
  explicit TempFile(const std::string& bytes)
      : path_(std::filesystem::temp_directory_path() /
              ("vesk_text_file_" +
               std::string(testing::UnitTest::GetInstance()->current_test_info()->name()) + "_" +
               std::to_string(++counter_) + ".txt")) {
    std::ofstream(path_, std::ios::binary) << bytes;
  }
  ~TempFile() { std::filesystem::remove(path_); }
  std::u16string path() const { return FromUtf8(path_.string()); }

 private:
  static inline int counter_ = 0;
  std::filesystem::path path_;
};

Decoded Read(const std::string& bytes) {
  const TempFile file(bytes);
  const std::filesystem::path path = PathFromText(file.path());
  return BothWays(
      [&path](TextEncoding& encoding, const LineSink& sink, const AsciiLineSink* ascii) {
        return ascii ? ReadTextLines(path, encoding, sink, *ascii)
                     : ReadTextLines(path, encoding, sink);
      });
}

TEST(TextFile, LineEnds) {
  const struct {
    std::string bytes;
    std::vector<std::u16string> lines;
  } cases[] = {
      {"a\r\nb\r\n", {u"a", u"b"}},
      {"a\rb\nc", {u"a", u"b", u"c"}},
      {"a\r\n\r\nb\n\rc", {u"a", u"", u"b", u"", u"c"}},
      {"a\r\r\n", {u"a", u""}},
      {"", {}},
      {"\r\n", {u""}},
      {" -5000 0 5000 0\r\n", {u" -5000 0 5000 0"}},
      // Long lines with tabs, ASCII beside CP932, a CR as the last byte.
      {"lg0\tly1 2 3 4 5 6 7 8\r\n\x89\xE6\x91\x9C 12345678\n12345678\tabcdefgh\r",
       {u"lg0\tly1 2 3 4 5 6 7 8", u"画像 12345678", u"12345678\tabcdefgh"}},
      // Lines looked at 16 bytes at a time: CP932 just after an ASCII line's end in the same 16,
      // and deep inside a long line.
      {"abc\r\n\x89\xE6 abcdefghijklmnopqrstuvwxyz\r\n0123456789abcdefghij\x91\x9Cxyz\n",
       {u"abc", u"画 abcdefghijklmnopqrstuvwxyz", u"0123456789abcdefghij像xyz"}},
  };
  for (const auto& c : cases) {
    const Decoded d = Decode(c.bytes);
    EXPECT_TRUE(d.ok);
    EXPECT_EQ(d.lines, c.lines) << c.bytes;
  }
}

TEST(TextFile, EncodingFromByteOrderMark) {
  const struct {
    std::string bytes;
    TextEncoding encoding;
    std::u16string line;
  } cases[] = {
      {"\xEF\xBB\xBF\xE7\x94\xBB\xE5\x83\x8F\r\nx", TextEncoding::kUtf8, u"画像"},
      {"\xFF\xFE\x3B\x75\xCF\x50\r\0\n\0x\0"s, TextEncoding::kUtf16Le, u"画像"},
      {"\xFE\xFF\x75\x3B\x50\xCF\0\r\0\n\0x"s, TextEncoding::kUtf16Be, u"画像"},
      {"\x89\xE6\x91\x9C\r\nx", TextEncoding::kAnsi, u"画像"},
      // UTF-8 without a mark is read as CP932: "é" (C3 A9) becomes two half-width katakana.
      {"caf\xC3\xA9\r\nx", TextEncoding::kAnsi, u"caf\uFF83\uFF69"},
  };
  for (const auto& c : cases) {
    const Decoded d = Decode(c.bytes);
    EXPECT_TRUE(d.ok);
    EXPECT_EQ(d.encoding, c.encoding);
    EXPECT_EQ(d.lines, (std::vector<std::u16string>{c.line, u"x"})) << c.bytes;
  }
}

TEST(TextFile, Cp932IsMicrosoftsTable) {
  ASSERT_TRUE(Cp932Available());
  const struct {
    std::string bytes;
    std::u16string text;
  } cases[] = {
      {"\x81\x60", u"\uFF5E"},                  // wave dash as Windows reads it, not U+301C
      {"\x81\x5F", u"\uFF3C"},                  // full-width reverse solidus
      {"\x81\x7C", u"\uFF0D"},                  // full-width hyphen-minus
      {"\x87\x40", u"\u2460"},                  // NEC special: circled one
      {"\xB1\xDF", u"\uFF71\uFF9F"},            // half-width katakana
      {"\x83\x5C\\", u"\u30BD\\"},              // trail byte 5C is not a backslash
      {"C:\\work\\a~b", u"C:\\work\\a~b"},      // ASCII stays ASCII
      {"\x80\xA0\xFD", u"\uFFFD\uFFFD\uFFFD"},  // bytes with no character
      {"\x85\x40z", u"\uFFFDz"},                // pair with no character
      {"\x81\x0Dz", u"\uFFFD"},                 // lead byte before a line end
      {"a\x81", u"a\uFFFD"},                    // lead byte at the very end
  };
  for (const auto& c : cases) {
    const Decoded d = Decode(c.bytes);
    ASSERT_TRUE(d.ok);
    ASSERT_FALSE(d.lines.empty());
    EXPECT_EQ(d.lines[0], c.text) << c.bytes;
  }
}

// Whether a text begins with ASCII characters can be seen in its bytes: no byte from 80 on, alone
// or with the byte after it, decodes to an ASCII character.
TEST(TextFile, Cp932GivesAsciiOnlyForAsciiBytes) {
  for (int first = 0x80; first <= 0xFF; ++first) {
    for (int second = 0; second <= 0xFF; ++second) {
      const char bytes[] = {static_cast<char>(first), static_cast<char>(second)};
      std::u16string text;
      DecodeCp932(std::string_view(bytes, 2), true, text);
      ASSERT_FALSE(text.empty());
      EXPECT_GE(text[0], 0x80) << first << " " << second;
    }
  }
}

TEST(TextFile, MalformedMarkedTextFailsWithNoLineHandedOver) {
  for (const std::string& bytes :
       {"\xEF\xBB\xBFok\r\nbad \xC3\r\n"s, "\xEF\xBB\xBFok\r\n\xE7\x94"s, "\xFF\xFEo\0k\0\r"s}) {
    const Decoded d = Decode(bytes);
    EXPECT_FALSE(d.ok);
    EXPECT_TRUE(d.lines.empty());
  }
}

TEST(TextFile, ReadsAcrossPieceBoundaries) {
  // The file is read in pieces of 1 MiB; put a CR LF, a CP932 pair and a UTF-8 sequence across
  // the first boundary.
  constexpr std::size_t kPiece = std::size_t{1} << 20;
  {
    std::string bytes(kPiece - 1, 'a');
    bytes += "\r\nb";
    const Decoded d = Read(bytes);
    ASSERT_TRUE(d.ok);
    ASSERT_EQ(d.lines.size(), 2u);
    EXPECT_EQ(d.lines[1], u"b");
  }
  {
    std::string bytes(kPiece - 1, 'a');
    bytes += "\x81\x60\r\n";
    const Decoded d = Read(bytes);
    ASSERT_TRUE(d.ok);
    ASSERT_EQ(d.lines.size(), 1u);
    EXPECT_EQ(d.lines[0].substr(kPiece - 1), u"\uFF5E");
  }
  {
    std::string bytes = "\xEF\xBB\xBF" + std::string(kPiece - 2, 'a');
    bytes += "\xE7\x94\xBB";
    const Decoded d = Read(bytes);
    ASSERT_TRUE(d.ok);
    ASSERT_EQ(d.lines.size(), 1u);
    EXPECT_EQ(d.lines[0].size(), kPiece - 1);
    EXPECT_EQ(d.lines[0].back(), u'画');
  }
}

TEST(TextFile, MissingFileOrFolderCannotBeLoaded) {
  TextFileLines out;
  out.lines = {u"old"};
  EXPECT_FALSE(LoadTextFile(u"/nonexistent/vesk/JWC_TEMP.TXT", out));
  EXPECT_TRUE(out.lines.empty());
  EXPECT_FALSE(LoadTextFile(FromUtf8(std::filesystem::temp_directory_path().string()), out));
  EXPECT_FALSE(LoadTextFile(u"", out));
}

TEST(TextFile, LoadTextFileKeepsLinesAndEncoding) {
  const TempFile file("\xEF\xBB\xBFone\r\ntwo\r\n");
  TextFileLines out;
  ASSERT_TRUE(LoadTextFile(file.path(), out));
  EXPECT_EQ(out.encoding, TextEncoding::kUtf8);
  EXPECT_EQ(out.lines, (std::vector<std::u16string>{u"one", u"two"}));
}

}  // namespace
}  // namespace vesk
