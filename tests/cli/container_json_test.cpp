/*
 * Checks the JSON that WriteContainerJson streams from a TJGdata container. Dump produces the text
 * for the tests, and ExpectCanonical holds it against nlohmann's own output for the same values.
 * The same dump also serves to compare two containers, one filled from raw bytes and one from
 * decoded lines, since a difference in the written data shows up as a difference in text.
 */
#include "app/cli/container_json.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "platform/text_file.h"
#include "platform/utf8.h"
#include "support/exchange_generator.h"

namespace vesk::cli {
namespace {

// The extents are computed from the container first, because the writer takes them as an argument
// and puts them into the document.
std::string Dump(const TJGdata& jg) {
  TExtents extents;
  GetMinMaxZahyo(jg, extents);
  std::ostringstream out;
  EXPECT_TRUE(WriteContainerJson(out, jg, extents));
  return out.str();
}

// The streamed document must be exactly what nlohmann's dump(1) makes of the same values: parsing
// it and dumping it again gives the same bytes.
void ExpectCanonical(const std::string& text, const std::string& what) {
  ASSERT_FALSE(text.empty()) << what;
  ASSERT_EQ(text.back(), '\n') << what;
  // ordered_json keeps the keys in the order they were read; plain json would sort them and the
  // second dump would differ.
  const auto json = nlohmann::ordered_json::parse(text);
  const std::string again = json.dump(1) + "\n";
  ASSERT_EQ(text.size(), again.size()) << what;
  // EXPECT_TRUE on a comparison keeps a failure from printing two whole documents; the size check
  // above gives a first hint.
  EXPECT_TRUE(text == again) << what;
}

TEST(ContainerJson, HostFilesAndTheExampleAreWrittenAsDumpWritesThem) {
  for (const char* file :
       {VESK_EXAMPLES_DIR "/JWC_TEMP.TXT", VESK_FIXTURES_DIR "/host/test1-full.txt",
        VESK_FIXTURES_DIR "/host/apartment-plan-solids.txt",
        VESK_FIXTURES_DIR "/host/sample-dimensions.txt",
        VESK_FIXTURES_DIR "/host/images-unpacked.txt"}) {
    TJGdata jg;
    ASSERT_TRUE(jg.OpenTempFile(FromUtf8(file))) << file;
    ExpectCanonical(Dump(jg), file);
  }
}

// Lines of ASCII bytes are split and read as bytes; decoded first, every line must give the same
// container. Compared through the whole dump, over host files and a generated file that holds
// every entity kind.
TEST(ContainerJson, AsciiLinesReadAsBytesGiveTheDecodedContainer) {
  std::vector<std::pair<std::string, std::string>> inputs = {
      {"generated", bench::ExchangeGenerator().Generate(300)}};
  std::vector<std::filesystem::path> files = {VESK_EXAMPLES_DIR "/JWC_TEMP.TXT"};
  for (const char* folder : {VESK_FIXTURES_DIR "/host", VESK_FIXTURES_DIR "/control-lines"}) {
    for (const auto& entry : std::filesystem::directory_iterator(folder))
      files.push_back(entry.path());
  }
  for (const std::filesystem::path& file : files) {
    std::ifstream in(file, std::ios::binary);
    inputs.emplace_back(file.string(), std::string(std::istreambuf_iterator<char>(in), {}));
    // An unreadable file would also come out empty here, so this stops the test from comparing
    // nothing.
    ASSERT_FALSE(inputs.back().second.empty()) << file;
  }
  for (const auto& [name, bytes] : inputs) {
    TJGdata as_bytes;
    ASSERT_TRUE(as_bytes.ReadTempBytes(bytes)) << name;
    TJGdata decoded;
    TextEncoding encoding;
    // Feeds each decoded line to ParseTempLine, going round the byte path that ReadTempBytes
    // takes.
    ASSERT_TRUE(DecodeTextLines(bytes, encoding, [&decoded](std::u16string_view line) {
      decoded.ParseTempLine(line);
    })) << name;
    // Two empty containers would dump alike, so at least one entity must have been read.
    EXPECT_GT(as_bytes.EntN, 0) << name;
    EXPECT_TRUE(Dump(as_bytes) == Dump(decoded)) << name;
  }
}

TEST(ContainerJson, AwkwardValues) {
  TJGdata jg;
  jg.ZumenFile = u"C:\\a \"b\"\\図面.jww";
  // The lone surrogate 0xD800 is appended as a char16_t because a string literal can't name it. It
  // has no UTF-8 form and must come out as U+FFFD, the bytes EF BF BD expected below.
  jg.CurFont = std::u16string(u"\x1b[31m\t\r\n\b\f\x7f/") + char16_t(0xD800) + u"x";
  jg.Jikukaku = -0.0;
  // JSON has no infinity or NaN, so both sizes must be written as null.
  jg.ZumenXsize = std::numeric_limits<double>::infinity();
  jg.ZumenYsize = std::nan("");
  jg.AreaX1 = 1e300;
  // The smallest positive double; it must survive the text form without turning into 0.
  jg.AreaY1 = 5e-324;
  jg.AreaX2 = 0.1;
  jg.AreaY2 = 123456789012345680.0;
  TJwwEntText& t = jg.AppendEnt(kKindText, jg.EntText, jg.EntTextN);
  t.st = u"^@BM%temp%a.bmp,100,75";
  t.x1 = -16250.2189308731;
  jg.IPoints[3] = {true, 1.5, -2, 4};
  const std::string text = Dump(jg);
  ExpectCanonical(text, "awkward values");

  const auto json = nlohmann::ordered_json::parse(text);
  EXPECT_EQ(json["ZumenFile"], ToUtf8(jg.ZumenFile));
  EXPECT_EQ(json["CurFont"], "\x1b[31m\t\r\n\b\f\x7f/\xEF\xBF\xBDx");
  // Parsing would accept other spellings of the control characters, so the escapes are also looked
  // up in the raw text.
  EXPECT_NE(text.find(R"("CurFont": "\u001b[31m\t\r\n\b\f)"), std::string::npos);
  EXPECT_TRUE(json["ZumenXsize"].is_null());
  EXPECT_TRUE(json["ZumenYsize"].is_null());
  EXPECT_EQ(json["AreaY1"].get<double>(), 5e-324);
  EXPECT_EQ(json["EntText"][0]["x1"].get<double>(), -16250.2189308731);
  // Only the point set above is written: index 3 becomes the first array element and carries its
  // index as "no".
  EXPECT_EQ(json["IPoints"][0]["no"], 3);
  EXPECT_EQ(json["EntLine"].dump(), "[]");
  // ZahyoMaxY has to be the last key of the document.
  EXPECT_EQ(json.back().get<double>(), json["ZahyoMaxY"].get<double>());
}

}  // namespace
}  // namespace vesk::cli
