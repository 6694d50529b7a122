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

std::vector<std::u16string> ImageSearchResult::Tips() const {
  std::vector<std::u16string> tips;
  tips.reserve(references.size() + 1);
  tips.push_back(headerTip);
  for (const ListedReference& listed : references) {
    const TImageResolution& r = listed.resolution;
    std::u16string tip;
    if (!r.testedPath.empty()) tip = u"確認したパス：" + r.testedPath;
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
    text.back() = u'\n';
  }
  return text;
}

bool HoldsUnsearchedBlocks(const TPreview& preview) {
  return preview.Drawing.version == 0 && preview.JG.EntBlkN > 0;
}

ImageSearch::ImageSearch(TPreview& preview, const std::function<void()>& redraw,
                         std::u16string_view drawingLabel, std::u16string_view hostProgram)
    : preview_(preview), drawingLabel_(drawingLabel) {
  TSearchState& search = preview.Search;
  search.b_chA = true;
  search.b_keyw = std::u16string(kImageRefMarker);
  redraw();
  SearchStrings(preview.JG, search.b_keyw, preview.Hits);

  if (hostProgram.empty()) {
    // The host's settings file would otherwise be looked for in the current folder.
    head_.autoSaveDir = kUnknownAutoSaveDir;
    head_.headerTip = kHostNotFoundNote;
  } else {
    head_.autoSaveDir = ReadAutoSaveDir(FolderPart(hostProgram) + u"jw_win.jwf");
    head_.autoSaveDirFound = FolderExists(head_.autoSaveDir);
    head_.packFolder = NewestPackFolder(head_.autoSaveDir, preview.TheClock());
  }
  pack_ = PackingFolder(hostProgram, head_.autoSaveDir, head_.autoSaveDirFound, head_.packFolder);
  for (const JwwPicture& picture : preview.Drawing.pictures)
    pack_.inDrawing.push_back(picture.name);

  head_.header = u"画像参照文字数：" + IntText(search.b_out1);
  if (HoldsUnsearchedBlocks(preview))
    head_.header += u"　" + std::u16string(kBlocksNotSearchedMessage);
}

void ImageSearch::ForEachReference(const std::function<void(ListedReference&&)>& each) const {
  const std::vector<TSearchStr>& hits = preview_.Hits.SearchHits;
  const JwwContents& drawing = preview_.Drawing;
  for (std::size_t k = 0; k < hits.size(); ++k) {
    if (hits[k].itp != 0) continue;
    ListedReference r;
    r.hit = static_cast<int>(k);
    r.resolution = ResolveImageRef(hits[k], drawingLabel_, pack_, drawing.folder);
    r.resolution.inBlock = drawing.BlockOfText(hits[k].idx);
    each(std::move(r));
  }
  // References on hidden layers of a drawing file: not drawn and not among the hits, but their
  // pictures belong to the drawing all the same.
  for (std::size_t k = 0; k < drawing.hiddenTexts.size(); ++k) {
    const TJwwEntText& text = drawing.hiddenTexts[k];
    if (!BeginsWithKeyword(text.st, preview_.Search.b_keyw)) continue;
    ListedReference r;
    r.hit = -1;
    r.resolution = ResolveImageRef(TSearchStr{0, -1, text.x1, text.y1, text.st}, drawingLabel_,
                                   pack_, drawing.folder);
    r.resolution.hiddenLayer = true;
    r.resolution.inBlock = drawing.hiddenTextBlocks[k];
    each(std::move(r));
  }
}

ImageSearchResult SearchImageReferences(TPreview& preview, const std::function<void()>& redraw,
                                        std::u16string_view drawingLabel,
                                        std::u16string_view hostProgram) {
  const ImageSearch search(preview, redraw, drawingLabel, hostProgram);
  ImageSearchResult result = search.Head();
  search.ForEachReference([&result](ListedReference&& r) {
    result.widest = std::max(result.widest, TextLen(r.resolution.Line()));
    result.references.push_back(std::move(r));
  });
  return result;
}

void CountWithoutPicture(TPreview& preview) {
  preview.Search.b_out1 = CountKeywordTexts(preview.JG, preview.Search.b_keyw);
}

}  // namespace vesk
