/*
 * Checks how a drawing or exchange file is recognised, loaded and refused, first through files in
 * a temporary folder, then through bytes handed over directly. The fixture drawing serves both
 * whole and cut short, so that success and a fault in mid-file come from the same data. The last
 * table feeds hand-made faults to the two functions that put them into words, so no file has to
 * provoke each one.
 */
#include "app/drawing_load.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>

#include "platform/utf8.h"
#include "support/drawing_builder.h"
#include "support/temp_folder.h"

namespace vesk {
namespace {

// The kind of file is told by its bytes, never by its name; bytes that are neither a drawing nor
// text (a drawing wiped with zeros, an empty file) are refused, not read as an empty selection. A
// failed load keeps what the container held and gives one description of the fault.
TEST(LoadDrawing, TellsTheKindByContentAndKeepsTheContainerOnFailure) {
  test::TempFolder folder;
  const std::string drawing = test::ReadFixture("imgtest-packed.jww");
  folder.Write("drawing.txt", drawing);
  folder.Write("exchange.jww", "hq\r\nlc2\r\n 0 0 200 100\r\n");
  // The first 15000 bytes keep the start of the drawing, so the file is still recognised as one
  // and fails only while being read.
  folder.Write("cut.jww", drawing.substr(0, 15000));
  // The byte order mark announces UTF-8, in which FF and FE can never occur. The literal is split
  // because the c of "ch" is a hex digit and would be taken into the escape before it.
  folder.Write("bad.txt",
               "\xEF\xBB\xBF"
               "ch 0 0 1 0 \"\xFF\xFE\r\n");
  folder.Write("zeros.jww", std::string(20000, '\0'));
  folder.Write("empty.jww", "");
  folder.Write("large.jww", "");  // too large to be read whole while looking for a drawing
  // Growing the file fills it with zero bytes up to 67,108,865, one more than 64 MiB, without the
  // test having to build them in memory.
  std::filesystem::resize_file(folder.Path("large.jww"), (std::uintmax_t{64} << 20) + 1);
  std::string utf16 = "\xFF\xFE";  // UTF-16 text holds NUL bytes, and is text
  // Each ASCII character becomes its own byte followed by a zero byte, which is UTF-16 in the
  // little-endian order that the mark FF FE announces.
  for (const char c : std::string_view("hq\r\nlc2\r\n 0 0 200 100\r\n"))
    utf16 += {c, '\0'};
  folder.Write("utf16.txt", utf16);
  const struct {
    const char* file;
    LoadProblem problem;
    bool drawingFile;
    int entities;  // after the load; the container held 1 before
  } cases[] = {
      {"drawing.txt", LoadProblem::kNone, true, 91},
      {"exchange.jww", LoadProblem::kNone, false, 2},
      {"cut.jww", LoadProblem::kBrokenDrawing, true, 1},
      {"bad.txt", LoadProblem::kNotText, false, 1},
      {"zeros.jww", LoadProblem::kBinary, false, 1},
      {"empty.jww", LoadProblem::kEmpty, false, 1},
      {"large.jww", LoadProblem::kBinary, false, 1},
      {"utf16.txt", LoadProblem::kNone, false, 2},
      {"none.jww", LoadProblem::kNoSuchFile, false, 1},
      {"", LoadProblem::kNotAFile, false, 1},
  };
  for (const auto& c : cases) {
    // Every row gets its own container. With a shared one, the entities of a successful load would
    // still be there in the next row, and the count of 1 expected after a failure would mean
    // nothing.
    TJGdata jg;
    jg.ParseTempLine(u" 1 2 3 4");
    JwwContents contents;
    const DrawingLoad load = LoadDrawing(folder.Path(c.file), jg, contents);
    EXPECT_EQ(load.problem, c.problem) << c.file;
    EXPECT_EQ(load.drawingFile, c.drawingFile) << c.file;
    EXPECT_EQ(jg.EntN, c.entities) << c.file;
  }
}

// The defaults suit the faults that have no position; only the broken drawing in the table passes
// an offset and a description.
DrawingLoad Fault(LoadProblem problem, bool drawingFile = false, std::size_t offset = 0,
                  std::string what = {}) {
  DrawingLoad load;
  load.problem = problem;
  load.drawingFile = drawingFile;
  load.offset = offset;
  load.what = std::move(what);
  return load;
}

TEST(LoadDrawing, BytesFromAStreamAndTheWordsForEachFault) {
  const std::string drawing = test::ReadFixture("imgtest-packed.jww");
  TJGdata jg;
  JwwContents contents;
  EXPECT_TRUE(LoadDrawingBytes(drawing, jg, contents).ok());
  EXPECT_EQ(contents.pictures.size(), 2u);
  const DrawingLoad broken = LoadDrawingBytes(drawing.substr(0, 15000), jg, contents);
  EXPECT_EQ(broken.problem, LoadProblem::kBrokenDrawing);
  // The offset lies 165 bytes before the cut at 15000: it names the part that could not be read
  // whole, not the place where the bytes run out.
  EXPECT_EQ(broken.offset, 14835u);  // the entity list that the cut runs through
  EXPECT_FALSE(broken.what.empty());
  // After the UTF-16 mark a single byte is left, half a code unit, so the text cannot be decoded.
  EXPECT_EQ(LoadDrawingBytes("\xFF\xFE\x41", jg, contents).problem, LoadProblem::kNotText);
  EXPECT_EQ(LoadDrawingBytes("", jg, contents).problem, LoadProblem::kEmpty);
  // The length is given because the constructor would otherwise stop at the first NUL and pass on
  // only the four bytes of plain text.
  EXPECT_EQ(LoadDrawingBytes(std::string("hq\r\n\0\0", 6), jg, contents).problem,
            LoadProblem::kBinary);

  // kUnreadable appears twice because drawingFile changes its wording: only for a drawing is the 1
  // GB limit named as a possible cause.
  const struct {
    DrawingLoad load;
    const char* text;
    const char16_t* reason;
  } cases[] = {
      {Fault(LoadProblem::kNoSuchFile), "f: no such file", u"ファイルがありません。"},
      {Fault(LoadProblem::kNotAFile), "f: not a file", u"ファイルではありません（フォルダなど）。"},
      {Fault(LoadProblem::kUnreadable), "f: cannot be read (no access)",
       u"読み取れません（アクセス権がありません）。"},
      {Fault(LoadProblem::kUnreadable, true), "f: cannot be read (no access, or larger than 1 GB)",
       u"読み取れません（アクセス権がないか、1 GB を超えています）。"},
      {Fault(LoadProblem::kNotText), "f: cannot be read (not valid text in its encoding)",
       u"テキストとして読めません（文字コードが正しくありません）。"},
      {Fault(LoadProblem::kEmpty), "f: empty (neither a drawing nor an exchange file)",
       u"ファイルが空です（図面でも外部変形のファイルでもありません）。"},
      {Fault(LoadProblem::kBinary),
       "f: neither a drawing (no \"JwwData.\" signature) nor text (it holds NUL bytes)",
       u"図面でもテキストでもありません（先頭が \"JwwData.\" でなく、NUL バイトを含みます）。"},
      {Fault(LoadProblem::kBrokenDrawing, true, 77, "cut short"), "f: byte 77: cut short",
       u"図面ファイルが 77 バイト目で壊れています（cut short）。"},
  };
  for (const auto& c : cases) {
    // The short text puts the given name before the fault on one line. The message sets the reason
    // between a fixed heading with the path and a fixed closing line, so the table holds the
    // reason alone.
    EXPECT_EQ(LoadProblemText(c.load, "f"), c.text);
    EXPECT_EQ(LoadProblemMessage(c.load, u"C:\\jww\\f.jww"),
              std::u16string(u"図面を読み込めませんでした。\n\nC:\\jww\\f.jww\n\n") + c.reason +
                  u"\nプレビューと一覧は空のままです。")
        << c.text;
  }
}

}  // namespace
}  // namespace vesk
