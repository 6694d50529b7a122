/*
 * An empty path becomes kNewDrawingLabel, which ResolveImageRef compares to detect unsaved
 * drawings.
 */
#include "search/image_list.h"

namespace vesk {

std::u16string DrawingLabel(const TJGdata& jg) {
  return jg.ZumenFile.empty() ? std::u16string(kNewDrawingLabel) : jg.ZumenFile;
}

}  // namespace vesk
