#include "search/image_list.h"

#include "data/text_helpers.h"
#include "search/host_lookup.h"

namespace vesk {

namespace {

constexpr std::u16string_view kUnknown = u"　";
constexpr std::u16string_view kPackPrefix = u"%temp%";

}  // namespace

std::u16string DrawingLabel(const TJGdata& jg) {
  return jg.ZumenFile.empty() ? std::u16string(kNewDrawingLabel) : jg.ZumenFile;
}

std::u16string ImageRefLine(std::u16string_view s, std::u16string_view drawingLabel,
                            std::u16string_view packDir) {
  std::u16string name = TextFrom(s, 4);
  if (const int comma = IndexOfText(u",", name); comma >= 0) name = TextPart(name, 0, comma);
  if (name.empty()) name = kUnknown;

  std::u16string path = name;
  const bool relative = TextPart(name, 1, 2) != u":\\" && IndexOfText(u"\\\\", name) < 0;
  if (relative) {
    if (TextPart(name, 0, 6) == kPackPrefix) {
      path = std::u16string(packDir) + TextFrom(name, 6);
    } else if (drawingLabel == kNewDrawingLabel) {
      path = kUnknown;
    } else {
      path = FolderPart(drawingLabel) + name;
    }
  }

  if (path == kUnknown) return name + u"　？";
  std::u16string line = name + (FileFound(path) ? u"　○" : u"　×");
  if (IndexOfText(u"\\\\", line) >= 0) line += u"※";
  return line;
}

}  // namespace vesk
