/*
 * Fills image resolutions by hand, sends them through ReferenceWriter as JSON or CSV, and compares
 * the text that comes out. Awkward and Found supply the records, and Records drives the writer:
 * construct it on a string stream, add each reference with its file name, finish, then take the
 * text. JSON is parsed back and checked key by key, while CSV is compared character for character,
 * line endings included.
 */
#include "app/cli/reference_writers.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "platform/utf8.h"

namespace vesk::cli {
namespace {

// The comma, the double quotes and the line feed are characters that force a CSV field into
// quotes, and the quotes and the line feed need escapes in JSON. The hidden layer flag and the
// block name keep their defaults, which the tests expect as false and an empty field.
TImageResolution Awkward() {
  TImageResolution r;
  r.name = u"図面,\"写真\"\n1.jpg";
  r.kind = RefKind::kPacked;
  r.testedPath = u"C:\\jww\\tmp\\20240131-1\\図面,\"写真\"\n1.jpg";
  r.hostPath = u"/wine/drive_c/jww/tmp/20240131-1/図面,\"写真\"\n1.jpg";
  r.mark = u"×";
  r.reason = MissingReason::kNoPackFolderToday;
  r.width = 100;
  r.height = 75.5;
  r.ringX = -16250.2189308731;
  r.ringY = 0;
  return r;
}

// The reason and the four numbers are left unset to show how defaults are written: an empty reason
// and 0.0.
TImageResolution Found() {
  TImageResolution r;
  r.name = u"\\\\srv\\share\\a.jpg";
  r.kind = RefKind::kNetwork;
  r.testedPath = r.name;
  r.hostPath = u"/wine/dosdevices/unc/srv/share/a.jpg";
  r.mark = u"○※";
  return r;
}

using Files = std::vector<std::pair<std::string, std::vector<TImageResolution>>>;

// The records of every file's references as one run writes them.
std::string Records(RecordFormat format, const Files& files, bool withFile) {
  std::ostringstream out;
  ReferenceWriter writer(out, format, withFile, false);
  for (const auto& [file, references] : files) {
    for (const TImageResolution& r : references)
      writer.Add(file, r);
  }
  // Finish comes after the last Add and before the text is taken. With no reference at all, JSON
  // must still come out as a complete empty array.
  writer.Finish();
  return out.str();
}

TEST(ReferenceWriters, JsonReadsBackFieldByField) {
  const Files files = {{"a.txt", {Awkward()}}, {"b,c.txt", {Found()}}};
  // Asking for the file name adds one key, so a record has 12 keys without it and 13 with it.
  for (const bool withFile : {false, true}) {
    const auto json = nlohmann::json::parse(Records(RecordFormat::kJson, files, withFile));
    ASSERT_EQ(json.size(), 2u);
    const auto& a = json[0];
    EXPECT_EQ(a.size(), withFile ? 13u : 12u);
    EXPECT_EQ(a.contains("file"), withFile);
    if (withFile) {
      EXPECT_EQ(json[1]["file"], "b,c.txt");
    }
    EXPECT_EQ(a["text"], ToUtf8(Awkward().name));
    EXPECT_EQ(a["kind"], "packed");
    EXPECT_EQ(a["tested_path"], ToUtf8(Awkward().testedPath));
    EXPECT_EQ(a["host_path"], ToUtf8(Awkward().hostPath));
    EXPECT_EQ(a["mark"], "×");
    EXPECT_EQ(a["reason"], "no_pack_folder_today");
    EXPECT_EQ(a["width"], 100.0);
    EXPECT_EQ(a["height"], 75.5);
    // Compared without tolerance: the writer has to print enough digits for the same double to be
    // read back.
    EXPECT_EQ(a["ring_x"].get<double>(), -16250.2189308731);
    EXPECT_EQ(a["ring_y"], 0.0);
    EXPECT_EQ(a["hidden_layer"], false);
    EXPECT_EQ(json[1]["kind"], "network");
    EXPECT_EQ(json[1]["mark"], "○※");
    EXPECT_EQ(json[1]["reason"], "");
  }
  EXPECT_EQ(Records(RecordFormat::kJson, {}, true), "[]\n");
}

TEST(ReferenceWriters, CsvQuotesAsRfc4180) {
  // Records end in CR LF, while the line feed inside a quoted name stays a bare LF. An inner quote
  // is doubled, and backslashes alone do not cause quoting, so Found's paths stay bare. Whole
  // numbers keep a decimal: 100 is written as 100.0.
  EXPECT_EQ(Records(RecordFormat::kCsv, {{"x.txt", {Awkward(), Found()}}}, true),
            "file,text,kind,tested_path,host_path,mark,reason,width,height,ring_x,ring_y,hidden_"
            "layer,in_block\r\n"
            "x.txt,\"図面,\"\"写真\"\"\n1.jpg\",packed,"
            "\"C:\\jww\\tmp\\20240131-1\\図面,\"\"写真\"\"\n1.jpg\","
            "\"/wine/drive_c/jww/tmp/20240131-1/図面,\"\"写真\"\"\n1.jpg\","
            "×,no_pack_folder_today,100.0,75.5,-16250.2189308731,0.0,false,\r\n"
            "x.txt,\\\\srv\\share\\a.jpg,network,\\\\srv\\share\\a.jpg,"
            "/wine/dosdevices/unc/srv/share/a.jpg,○※,,0.0,0.0,0.0,0.0,false,\r\n");

  TImageResolution empty;
  empty.kind = RefKind::kRelativeUnsaved;
  empty.mark = u"？";
  empty.reason = MissingReason::kUnsavedDrawing;
  // An empty first field still leaves its comma.
  EXPECT_EQ(Records(RecordFormat::kCsv, {{"y.txt", {empty}}}, false),
            "text,kind,tested_path,host_path,mark,reason,width,height,ring_x,ring_y,hidden_layer,"
            "in_block\r\n"
            ",relative_unsaved,,,？,unsaved_drawing,0.0,0.0,0.0,0.0,false,\r\n");
}

TEST(ReferenceWriters, HiddenLayerAndBlock) {
  TImageResolution hidden;
  // The kind is not set here, and the default is written as "absolute".
  hidden.name = u"a.bmp";
  hidden.mark = u"○";
  hidden.reason = MissingReason::kPackedInDrawing;
  hidden.hiddenLayer = true;
  hidden.inBlock = u"扉,1";
  const std::string csv = Records(RecordFormat::kCsv, {{"d.jww", {hidden}}}, false);
  // Cuts off the header, whose end is the first CR LF; the 2 skips those two characters.
  EXPECT_EQ(csv.substr(csv.find("\r\n") + 2),
            "a.bmp,absolute,,,○,packed_in_drawing,0.0,0.0,0.0,0.0,true,\"扉,1\"\r\n");
  const auto record =
      nlohmann::json::parse(Records(RecordFormat::kJson, {{"d.jww", {hidden}}}, false))[0];
  EXPECT_EQ(record["hidden_layer"], true);
  EXPECT_EQ(record["in_block"], "扉,1");
  // Line gives the readable form: it notes that the image is in a block but leaves out the block's
  // name.
  EXPECT_EQ(hidden.Line(), u"a.bmp　○（非表示レイヤ）（ブロック内）");
}

}  // namespace
}  // namespace vesk::cli
