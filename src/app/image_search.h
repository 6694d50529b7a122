// The search button: which pictures the selection references, and whether each one is there.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "app/preview.h"
#include "search/image_resolution.h"

namespace vesk {

// What the help line and the list header say when the selection holds blocks whose contents an
// exchange file does not carry.
inline constexpr std::u16string_view kBlocksNotSearchedMessage =
    u"ブロック内の画像参照は検索されません";

// Whether the preview came from an exchange file whose selection holds blocks: their contents,
// and the picture references among them, are not in the file.
bool HoldsUnsearchedBlocks(const TPreview& preview);

// One line of the result list below the header: the text hit it lists and how its file was
// resolved.
struct ListedReference {
  int hit = 0;  // index in SearchHits; -1 for a reference on a hidden layer of a drawing file
  TImageResolution resolution;
};

// The auto-save folder label when the host program, and so its settings, is unknown.
inline constexpr std::u16string_view kUnknownAutoSaveDir = u"（Jw_cadが見つからないため不明）";

struct ImageSearchResult {
  std::u16string autoSaveDir;     // the auto-save folder label
  bool autoSaveDirFound = false;  // false: the user is told that the folder does not exist
  std::u16string packFolder;      // the packing folder label: today's newest, or empty
  // "画像参照文字数：" and the count of the drawing pass; then, after U+3000,
  // kBlocksNotSearchedMessage when HoldsUnsearchedBlocks.
  std::u16string header;
  std::u16string headerTip;  // the header's tooltip: why packed pictures cannot be checked
  std::vector<ListedReference> references;  // one per text hit, in hit order
  int widest = 20;  // TextLen of the longest reference line, at least 20: the scroll width

  // The result list as the list box holds it: the header, then every reference line.
  std::vector<std::u16string> Lines() const;
  // The tooltip of every line of Lines(): headerTip for the header; for a reference the path that
  // was tested and, when the picture is not there, why.
  std::vector<std::u16string> Tips() const;
  // The whole list for the clipboard: a header row, then one row per reference with its name,
  // mark, tested path and reason, the cells separated by tabs, each row ending in a line feed.
  std::u16string CopyText() const;
};

// The search: sets the keyword "^@BM" and b_chA in preview.Search, calls redraw (whose drawing pass
// counts b_out1 and whose markings ring the references), rebuilds the hit list, reads the host's
// auto-save and packing folders next to hostProgram (empty when unknown), and resolves every text
// hit; relative names resolve beside the drawing file read, else against the folder of drawingLabel
// (the drawing file, or "(新規)" for a new drawing). A drawing file's packed pictures count as
// found, and the references on its hidden layers follow the hits.
ImageSearchResult SearchImageReferences(TPreview& preview, const std::function<void()>& redraw,
                                        std::u16string_view drawingLabel,
                                        std::u16string_view hostProgram);

// The redraw of a search that wants no picture: only the count b_out1 that an uninterrupted
// drawing pass leaves.
void CountWithoutPicture(TPreview& preview);

}  // namespace vesk
