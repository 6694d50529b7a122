// The result list of the image search: which file each image reference names and whether it is
// there.
#pragma once

#include <string>
#include <string_view>

#include "data/jgdata.h"

namespace vesk {

inline constexpr std::u16string_view kNewDrawingLabel = u"(新規)";
inline constexpr std::u16string_view kMissingAutoSaveDirMessage =
    u"指定された自動保存フォルダが存在しません。確認して下さい。";

// What the drawing-file label shows: the drawing's path, or "(新規)" for a new drawing.
std::u16string DrawingLabel(const TJGdata& jg);

// The list line of one image reference: its file name and a mark, "　○" found, "　×" missing,
// "　？" relative in a new drawing, followed by "※" for a network path. Relative names resolve
// against the drawing label's folder, "%temp%" names against the packing folder packDir.
std::u16string ImageRefLine(std::u16string_view s, std::u16string_view drawingLabel,
                            std::u16string_view packDir);

}  // namespace vesk
