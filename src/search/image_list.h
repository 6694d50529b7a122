// What the result list's panel shows besides the list: the drawing-file label and the message
// about a missing auto-save folder.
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

}  // namespace vesk
