/*
 * Builds the list of picture references a search finds, and the texts shown or copied from it.
 * SearchImageReferences sets the keyword, redraws, collects the hits, gathers the host's folders
 * and the pictures packed in the drawing, then resolves first the text hits and after them the
 * hidden-layer texts. Lines, Tips and CopyText read the finished result and change nothing.
 */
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

// Runs parallel to Lines: entry 0 is the header and entry k + 1 belongs to references[k], so one
// list index serves both.
std::vector<std::u16string> ImageSearchResult::Tips() const {
  std::vector<std::u16string> tips;
  tips.reserve(references.size() + 1);
  tips.push_back(headerTip);
  for (const ListedReference& listed : references) {
    const TImageResolution& r = listed.resolution;
    std::u16string tip;
    if (!r.testedPath.empty()) tip = u"確認したパス：" + r.testedPath;
    // A missing picture without a tested path gets the reason alone; the line feed goes in only
    // after a path.
    if (!r.Found())
      tip += (tip.empty() ? u"" : u"\n") + (u"理由：" + std::u16string(ReasonText(r.reason)));
    tips.push_back(std::move(tip));
  }
  return tips;
}

std::u16string ImageSearchResult::CopyText() const {
  std::u16string text = u"ファイル名\t状態\t確認したパス\t理由\n";
  for (const ListedReference& listed : references) {
    const TImageResolution& r = listed.resolution;
    // A tab or line break inside a name would shift the cells: shown as a blank instead.
    for (const std::u16string_view cell :
         {std::u16string_view(r.name), r.mark, std::u16string_view(r.testedPath),
          ReasonText(r.reason)}) {
      for (const char16_t c : cell)
        text += c == u'\t' || c == u'\n' || c == u'\r' ? u' ' : c;
      text += u'\t';
    }
    // Each cell appends a tab, so the fourth cell's tab is turned into the row end: four cells,
    // three tabs.
    text.back() = u'\n';
  }
  return text;
}

bool HoldsUnsearchedBlocks(const TPreview& preview) {
  return preview.Drawing.version == 0 && preview.JG.EntBlkN > 0;
}

ImageSearchResult SearchImageReferences(TPreview& preview, const std::function<void()>& redraw,
                                        std::u16string_view drawingLabel,
                                        std::u16string_view hostProgram) {
  TSearchState& search = preview.Search;
  // The keyword and the flag must be in place before redraw, whose drawing pass leaves the count
  // that the header reads below.
  search.b_chA = true;
  search.b_keyw = std::u16string(kImageRefMarker);
  redraw();
  // References whose letter case differs from the file's would otherwise list the folder each.
  const FolderListingCache listings;
  SearchStrings(preview.JG, search.b_keyw, preview.Hits);

  ImageSearchResult result;
  if (hostProgram.empty()) {
    // The host's settings file would otherwise be looked for in the current folder.
    result.autoSaveDir = kUnknownAutoSaveDir;
    result.headerTip = kHostNotFoundNote;
  } else {
    result.autoSaveDir = ReadAutoSaveDir(FolderPart(hostProgram) + u"jw_win.jwf");
    result.autoSaveDirFound = FolderExists(result.autoSaveDir);
    result.packFolder = NewestPackFolder(result.autoSaveDir, preview.TheClock());
  }
  TPackingFolder pack =
      PackingFolder(hostProgram, result.autoSaveDir, result.autoSaveDirFound, result.packFolder);
  for (const JwwPicture& picture : preview.Drawing.pictures)
    pack.inDrawing.push_back(picture.name);

  // The count comes from the drawing pass, not from references, so with hidden-layer references
  // the list can have more rows than the header says.
  result.header = u"画像参照文字数：" + IntText(search.b_out1);
  if (HoldsUnsearchedBlocks(preview))
    result.header += u"　" + std::u16string(kBlocksNotSearchedMessage);
  const std::vector<TSearchStr>& hits = preview.Hits.SearchHits;
  for (std::size_t k = 0; k < hits.size(); ++k) {
    if (hits[k].itp != 0) continue;
    ListedReference& r = result.references.emplace_back();
    // k counts the skipped hits too: if hits 0 and 2 are texts and hit 1 is not, the two
    // references get 0 and 2.
    r.hit = static_cast<int>(k);
    r.resolution = ResolveImageRef(hits[k], drawingLabel, pack, preview.Drawing.folder);
    r.resolution.inBlock = preview.Drawing.BlockOfText(hits[k].idx);
    result.widest = std::max(result.widest, TextLen(r.resolution.Line()));
  }
  // References on hidden layers of a drawing file: not drawn and not among the hits, but their
  // pictures belong to the drawing all the same.
  const JwwContents& drawing = preview.Drawing;
  for (std::size_t k = 0; k < drawing.hiddenTexts.size(); ++k) {
    const TJwwEntText& text = drawing.hiddenTexts[k];
    if (!BeginsWithKeyword(text.st, search.b_keyw)) continue;
    ListedReference& r = result.references.emplace_back();
    r.hit = -1;
    r.resolution = ResolveImageRef(TSearchStr{0, -1, text.x1, text.y1, text.st}, drawingLabel, pack,
                                   preview.Drawing.folder);
    r.resolution.hiddenLayer = true;
    // hiddenTextBlocks is read at the text's own index, so it needs an entry for each hidden text.
    r.resolution.inBlock = drawing.hiddenTextBlocks[k];
    result.widest = std::max(result.widest, TextLen(r.resolution.Line()));
  }
  return result;
}

void CountWithoutPicture(TPreview& preview) {
  // Counts with the keyword already in b_keyw, so it has to run after the search has set it, as
  // redraw does.
  preview.Search.b_out1 = CountKeywordTexts(preview.JG, preview.Search.b_keyw);
}

}  // namespace vesk
