// The result list of the image search: which file each image reference names and whether it is
// there.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/jgdata.h"
#include "platform/clock.h"
#include "search/search_hits.h"

namespace vesk {

inline constexpr std::u16string_view kNewDrawingLabel = u"(新規)";
inline constexpr std::u16string_view kMissingAutoSaveDirMessage =
    u"指定された自動保存フォルダが存在しません。確認して下さい。";

// What the drawing-file label shows: the drawing's path, or "(新規)" for a new drawing.
std::u16string DrawingLabel(const TJGdata& jg);

struct ImageSearchResult {
  std::u16string autoSaveDir;         // the auto-save folder label
  bool autoSaveDirFound = false;      // false: the user is told that the folder does not exist
  std::u16string packFolder;          // the packing folder label: today's newest, or empty
  std::vector<std::u16string> lines;  // the header with the count, then one line per text hit
  int widest = 20;  // TextLen of the longest line, at least 20: the list's scroll width
};

// The list line of one image reference: its file name and a mark, "　○" found, "　×" missing,
// "　？" relative in a new drawing, followed by "※" for a network path. Relative names resolve
// against the drawing label's folder, "%temp%" names against the packing folder packDir.
std::u16string ImageRefLine(std::u16string_view s, std::u16string_view drawingLabel,
                            std::u16string_view packDir);

// The search once the keyword is set and the drawing pass has counted b_out1: rebuilds the hit
// list, reads the host's auto-save and packing folders next to hostProgram, and lists every text
// hit under the header "画像参照文字数：" with b_out1.
ImageSearchResult ListImageReferences(const TJGdata& jg, SearchHitList& hits,
                                      std::u16string_view drawingLabel,
                                      std::u16string_view hostProgram, const Clock& clock);

}  // namespace vesk
