/*
 * Checks the line built for one image reference: the listed name, a full-width blank and a mark
 * for the file's state. A prefix is filled with files first, and each row then gives the
 * reference's text with either a saved drawing's path or the label of a new drawing.
 */
#include "search/image_list.h"

#include <gtest/gtest.h>

#include <string>

#include "host_env.h"
#include "platform/utf8.h"

namespace vesk {
namespace {

using testing::TestPrefix;

TEST(ImageRefLine, MarksEveryStatus) {
  TestPrefix prefix;
  prefix.Write("drive_c/img/a.jpg");
  prefix.Write("drive_c/Work/Img/Pic.JPG");
  prefix.Write("drive_c/work/img/rel.jpg");
  // The percent signs are part of this file's name. Only lower-case %temp% stands for packDir; the
  // upper-case form is an ordinary relative name, looked up beside the drawing.
  prefix.Write("drive_c/work/%TEMP%up.jpg");
  prefix.Write("drive_c/jww/tmp/20240131-1/packed.jpg");
  prefix.Write("dosdevices/unc/srv/share/a.jpg");
  const std::u16string saved = u"C:\\work\\plan.jww";
  const std::u16string fresh(kNewDrawingLabel);
  const std::u16string packDir = u"C:\\jww\\tmp\\20240131-1\\";

  const struct {
    std::u16string s, drawing, line;
  } cases[] = {
      {u"^@BMC:\\img\\a.jpg,10,10", saved, u"C:\\img\\a.jpg　○"},
      {u"^@BMC:\\img\\b.jpg,10,10", saved, u"C:\\img\\b.jpg　×"},
      {u"^@BMC:\\img\\a.jpg", fresh, u"C:\\img\\a.jpg　○"},  // no comma: the rest is the name
      {u"^@BMc:\\WORK\\img\\pic.jpg,1", fresh, u"c:\\WORK\\img\\pic.jpg　○"},  // case differs
      {u"^@BM\\\\srv\\share\\a.jpg,10,10", fresh, u"\\\\srv\\share\\a.jpg　○※"},
      {u"^@BM\\\\srv\\share\\b.jpg,10,10", saved, u"\\\\srv\\share\\b.jpg　×※"},
      {u"^@BMimg\\rel.jpg,10,10", saved, u"img\\rel.jpg　○"},
      {u"^@BMimg\\gone.jpg,10,10", saved, u"img\\gone.jpg　×"},
      {u"^@BMimg\\rel.jpg,10,10", fresh, u"img\\rel.jpg　？"},
      {u"^@BM%temp%packed.jpg,10,10,0,0,1,0", fresh, u"%temp%packed.jpg　○"},
      {u"^@BM%temp%gone.jpg,10,10", saved, u"%temp%gone.jpg　×"},
      {u"^@BM%TEMP%up.jpg,10,10", saved, u"%TEMP%up.jpg　○"},  // not the packing folder
      {u"^@BM%TEMP%up.jpg,10,10", fresh, u"%TEMP%up.jpg　？"},
      {u"^@BM,10,10", fresh, u"　　？"},
      {u"^@BM", fresh, u"　　？"},
      {u"^@BM,10,10", saved, u"　　×"},
  };
  for (const auto& c : cases) {
    // Both sides are compared as UTF-8 so that a failing row prints as readable text.
    EXPECT_EQ(ToUtf8(ImageRefLine(c.s, c.drawing, packDir)), ToUtf8(c.line)) << ToUtf8(c.s);
  }
}

}  // namespace
}  // namespace vesk
