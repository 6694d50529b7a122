/*
 * Builds the result list in one pass: lines, tooltips and row tags grow together, so one index
 * serves all three. The lookups further down use the tags to lead a line back to its reference or
 * candidate. CandidateOfLine needs the candidates the view was built from, since a tag holds only
 * indexes into them.
 */
#include "app/candidate_list.h"

#include <algorithm>

#include "data/text_helpers.h"

namespace vesk {

namespace {

constexpr std::u16string_view kIndent = u"　";

std::u16string_view PlaceText(CandidatePlace place) {
  switch (place) {
    case CandidatePlace::kDrawingFolder:
      return u"図面のフォルダ";
    case CandidatePlace::kPictureFolder:
      return u"ほかの画像のフォルダ";
    case CandidatePlace::kParentFolder:
      return u"図面の親フォルダ";
    case CandidatePlace::kPackingFolder:
      return u"画像同梱フォルダ";
  }
  return u"";
}

}  // namespace

CandidateListView ListWithCandidates(const ImageSearchResult& result,
                                     const PictureCandidates* candidates) {
  CandidateListView view;
  const std::vector<std::u16string> tips = result.Tips();
  const auto add = [&view](std::u16string line, std::u16string tip, ListRow row) {
    view.widest = std::max(view.widest, TextLen(line));
    view.lines.push_back(std::move(line));
    view.tips.push_back(std::move(tip));
    view.rows.push_back(row);
  };
  add(result.header, tips[0], {});
  const bool searching = candidates != nullptr && !candidates->Search().Done();
  for (std::size_t k = 0; k < result.references.size(); ++k) {
    const int reference = static_cast<int>(k);
    const std::vector<ImageCandidate>* found = candidates ? candidates->Of(k) : nullptr;
    // The header's tip comes first, so reference 0 has tips[1].
    std::u16string tip = tips[k + 1];
    if (found != nullptr) {
      tip += u"\n候補：";
      // An empty list is not final while the search runs; it reads as not found only once the
      // search is done.
      if (found->empty()) tip += searching ? u"検索中…" : u"見つかりません";
      for (std::size_t c = 0; c < found->size() && c < kCandidatesListed; ++c)
        tip += u"\n" + (*found)[c].path;
    }
    add(result.references[k].resolution.Line(), std::move(tip), {reference, -1});
    if (found == nullptr) continue;
    for (std::size_t c = 0; c < found->size() && c < kCandidatesListed; ++c) {
      const ImageCandidate& candidate = (*found)[c];
      add(std::u16string(kIndent) + std::u16string(kCandidatePrefix) + candidate.path,
          u"候補：" + candidate.path + u"\n見つかった場所：" +
              std::u16string(PlaceText(candidate.place)),
          {reference, static_cast<int>(c)});
    }
  }
  if (searching) {
    add(std::u16string(kCandidatesSearching), u"", {});
  } else if (candidates != nullptr) {
    // Limits are reported only after the search has ended; until then the searching note takes
    // this last line.
    if (std::u16string cut = CandidateCutText(candidates->Search().Cuts()); !cut.empty())
      add(std::move(cut), u"", {});
  }
  return view;
}

int LineWithoutCandidates(const CandidateListView& view, int line) {
  if (line < 0 || line >= static_cast<int>(view.rows.size())) return -1;
  const int reference = view.rows[static_cast<std::size_t>(line)].reference;
  return reference < 0 ? -1 : reference + 1;
}

const ImageCandidate* CandidateOfLine(const CandidateListView& view,
                                      const PictureCandidates* candidates, int line) {
  if (candidates == nullptr || line < 0 || line >= static_cast<int>(view.rows.size())) {
    return nullptr;
  }
  const ListRow row = view.rows[static_cast<std::size_t>(line)];
  if (row.reference < 0) return nullptr;
  const std::vector<ImageCandidate>* found =
      candidates->Of(static_cast<std::size_t>(row.reference));
  // A reference's own line carries -1 and stands for its first candidate; the size check then
  // turns an empty list into null.
  const std::size_t c = row.candidate < 0 ? 0 : static_cast<std::size_t>(row.candidate);
  return found != nullptr && c < found->size() ? &(*found)[c] : nullptr;
}

}  // namespace vesk
