#include "app/image_search.h"

#include <algorithm>

#include "data/text_helpers.h"
#include "platform/file_system.h"
#include "search/host_lookup.h"
#include "search/image_ref.h"
#include "search/image_resolution.h"

namespace vesk {

std::vector<std::u16string> ImageSearchResult::Lines() const {
  std::vector<std::u16string> lines;
  lines.reserve(references.size() + 1);
  lines.push_back(header);
  for (const ListedReference& r : references)
    lines.push_back(r.resolution.Line());
  return lines;
}

ImageSearchResult SearchImageReferences(TPreview& preview, const std::function<void()>& redraw,
                                        std::u16string_view drawingLabel,
                                        std::u16string_view hostProgram) {
  TJGdata& jg = preview.JG;
  jg.b_chA = true;
  jg.b_keyw = std::u16string(kImageRefMarker);
  redraw();
  SearchStrings(jg, preview.Hits);

  ImageSearchResult result;
  result.autoSaveDir = ReadAutoSaveDir(FolderPart(hostProgram) + u"jw_win.jwf");
  result.autoSaveDirFound = FolderExists(result.autoSaveDir);
  result.packFolder = NewestPackFolder(result.autoSaveDir, preview.TheClock());
  const TPackingFolder pack =
      PackingFolder(hostProgram, result.autoSaveDir, result.autoSaveDirFound, result.packFolder);

  result.header = u"画像参照文字数：" + IntText(jg.b_out1);
  const std::vector<TSearchStr>& hits = preview.Hits.SearchHits;
  for (std::size_t k = 0; k < hits.size(); ++k) {
    if (hits[k].itp != 0) continue;
    ListedReference& r = result.references.emplace_back();
    r.hit = static_cast<int>(k);
    r.resolution = ResolveImageRef(hits[k], drawingLabel, pack);
    result.widest = std::max(result.widest, TextLen(r.resolution.Line()));
  }
  return result;
}

}  // namespace vesk
