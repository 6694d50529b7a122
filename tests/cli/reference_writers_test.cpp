#include "app/cli/reference_writers.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "platform/utf8.h"

namespace vesk::cli {
namespace {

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

TImageResolution Found() {
  TImageResolution r;
  r.name = u"\\\\srv\\share\\a.jpg";
  r.kind = RefKind::kNetwork;
  r.testedPath = r.name;
  r.hostPath = u"/wine/dosdevices/unc/srv/share/a.jpg";
  r.mark = u"○※";
  return r;
}

TEST(ReferenceWriters, JsonReadsBackFieldByField) {
  const std::vector<FileReferences> files = {{"a.txt", {Awkward()}}, {"b,c.txt", {Found()}}};
  for (const bool withFile : {false, true}) {
    std::ostringstream out;
    WriteReferencesJson(out, files, withFile);
    const auto json = nlohmann::json::parse(out.str());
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
    EXPECT_EQ(a["ring_x"].get<double>(), -16250.2189308731);
    EXPECT_EQ(a["ring_y"], 0.0);
    EXPECT_EQ(a["hidden_layer"], false);
    EXPECT_EQ(json[1]["kind"], "network");
    EXPECT_EQ(json[1]["mark"], "○※");
    EXPECT_EQ(json[1]["reason"], "");
  }
  std::ostringstream none;
  WriteReferencesJson(none, {}, true);
  EXPECT_EQ(none.str(), "[]\n");
}

TEST(ReferenceWriters, CsvQuotesAsRfc4180) {
  std::ostringstream out;
  WriteReferencesCsv(out, {{"x.txt", {Awkward(), Found()}}}, true);
  EXPECT_EQ(out.str(),
            "file,text,kind,tested_path,host_path,mark,reason,width,height,ring_x,ring_y,hidden_"
            "layer,in_block\r\n"
            "x.txt,\"図面,\"\"写真\"\"\n1.jpg\",packed,"
            "\"C:\\jww\\tmp\\20240131-1\\図面,\"\"写真\"\"\n1.jpg\","
            "\"/wine/drive_c/jww/tmp/20240131-1/図面,\"\"写真\"\"\n1.jpg\","
            "×,no_pack_folder_today,100.0,75.5,-16250.2189308731,0.0,false,\r\n"
            "x.txt,\\\\srv\\share\\a.jpg,network,\\\\srv\\share\\a.jpg,"
            "/wine/dosdevices/unc/srv/share/a.jpg,○※,,0.0,0.0,0.0,0.0,false,\r\n");

  std::ostringstream single;
  TImageResolution empty;
  empty.kind = RefKind::kRelativeUnsaved;
  empty.mark = u"？";
  empty.reason = MissingReason::kUnsavedDrawing;
  WriteReferencesCsv(single, {{"y.txt", {empty}}}, false);
  // An empty first field still leaves its comma.
  EXPECT_EQ(single.str(),
            "text,kind,tested_path,host_path,mark,reason,width,height,ring_x,ring_y,hidden_layer,"
            "in_block\r\n"
            ",relative_unsaved,,,？,unsaved_drawing,0.0,0.0,0.0,0.0,false,\r\n");
}

TEST(ReferenceWriters, HiddenLayerAndBlock) {
  TImageResolution hidden;
  hidden.name = u"a.bmp";
  hidden.mark = u"○";
  hidden.reason = MissingReason::kPackedInDrawing;
  hidden.hiddenLayer = true;
  hidden.inBlock = u"扉,1";
  std::ostringstream csv;
  WriteReferencesCsv(csv, {{"d.jww", {hidden}}}, false);
  EXPECT_EQ(csv.str().substr(csv.str().find("\r\n") + 2),
            "a.bmp,absolute,,,○,packed_in_drawing,0.0,0.0,0.0,0.0,true,\"扉,1\"\r\n");
  std::ostringstream json;
  WriteReferencesJson(json, {{"d.jww", {hidden}}}, false);
  const auto record = nlohmann::json::parse(json.str())[0];
  EXPECT_EQ(record["hidden_layer"], true);
  EXPECT_EQ(record["in_block"], "扉,1");
  EXPECT_EQ(hidden.Line(), u"a.bmp　○（非表示レイヤ）（ブロック内）");
}

}  // namespace
}  // namespace vesk::cli
