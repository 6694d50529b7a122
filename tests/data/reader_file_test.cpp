/*
 * Writes small exchange files byte by byte and opens them with OpenTempFile, to check how the
 * encoding is recognised and what a failed read leaves behind. The fixture supplies the path,
 * writes the bytes and removes the file after each test.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "data/jgdata.h"
#include "platform/utf8.h"

namespace vesk {
namespace {

using namespace std::string_literals;

class ReaderFile : public ::testing::Test {
 protected:
  // Removing a file that does not exist is no error, so tests that write nothing can use the
  // fixture too.
  void TearDown() override { std::filesystem::remove(path_); }

  std::u16string Write(const std::string& bytes) {
    // Binary mode keeps line endings and encoded bytes as given. The temporary stream closes at
    // the end of the statement, so the file is complete before it is read.
    std::ofstream(path_, std::ios::binary) << bytes;
    return FromUtf8(path_.string());
  }

  // The test's name is part of the path, which keeps tests running at the same time apart.
  std::filesystem::path path_ =
      std::filesystem::temp_directory_path() /
      ("vesk_reader_" +
       std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + ".txt");
};

TEST_F(ReaderFile, Cp932WithCrLf) {
  TJGdata jg;
  ASSERT_TRUE(jg.OpenTempFile(Write("hq\r\nlc3\r\n 0 0 1 1\r\nch 0 0 1 0 \"\x89\xE6\x91\x9C\r\n")));
  EXPECT_FALSE(jg.MojiCode);
  ASSERT_EQ(jg.EntLineN, 1);
  EXPECT_EQ(jg.EntLine[0].att.Col, 3);
  ASSERT_EQ(jg.EntTextN, 1);
  EXPECT_EQ(jg.EntText[0].st, u"画像");
}

TEST_F(ReaderFile, Utf8WithByteOrderMarkSetsMojiCode) {
  TJGdata jg;
  // The literal is split because a hex escape takes in following hex digits: the "c" of "ch" would
  // become part of \xBF.
  ASSERT_TRUE(
      jg.OpenTempFile(Write("\xEF\xBB\xBF"
                            "ch 0 0 1 0 \"\xE7\x94\xBB\xE5\x83\x8F\n")));
  EXPECT_TRUE(jg.MojiCode);
  ASSERT_EQ(jg.EntTextN, 1);
  EXPECT_EQ(jg.EntText[0].st, u"画像");
}

TEST_F(ReaderFile, Utf16WithByteOrderMark) {
  std::string bytes = "\xFF\xFE"s;
  // Each ASCII character followed by a zero byte is little-endian UTF-16.
  for (char c : "ci 1 2 3\r\n"s)
    bytes += std::string{c, '\0'};
  TJGdata jg;
  ASSERT_TRUE(jg.OpenTempFile(Write(bytes)));
  EXPECT_FALSE(jg.MojiCode);
  EXPECT_EQ(jg.EntCircN, 1);
}

TEST_F(ReaderFile, MissingFileLeavesStartValues) {
  TJGdata jg;
  // Set beforehand so that a failed open has to reset it.
  jg.MojiCode = true;
  EXPECT_FALSE(jg.OpenTempFile(u"/nonexistent/vesk/JWC_TEMP.TXT"));
  EXPECT_FALSE(jg.OpenTempFile(u""));
  EXPECT_FALSE(jg.MojiCode);
  EXPECT_EQ(jg.EntN, 0);
}

TEST_F(ReaderFile, UndecodableFileReadsNothing) {
  TJGdata jg;
  // The bad byte is in the last line, yet the valid scales and segment before it must not be kept
  // either.
  EXPECT_FALSE(
      jg.OpenTempFile(Write("\xEF\xBB\xBFhs 2 2 2 2 2 2 2 2 2 2 2 2 2 2 2 2\r\n"
                            " 0 0 1 1\r\nch 0 0 1 0 \"\xFF\r\n")));
  EXPECT_EQ(jg.EntN, 0);
  EXPECT_EQ(jg.LGrpScale[0], 1.0);
  EXPECT_FALSE(jg.MojiCode);
}

}  // namespace
}  // namespace vesk
