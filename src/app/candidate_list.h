// The result list with the candidates of its missing pictures: under each missing line the best
// candidates found so far, and a last line while the search runs or when a limit cut it short.
#pragma once

#include <string>
#include <vector>

#include "app/image_search.h"
#include "app/picture_candidates.h"

namespace vesk {

// Candidate lines under one missing line; its tooltip names as many.
inline constexpr std::size_t kCandidatesListed = 3;
inline constexpr std::u16string_view kCandidatesSearching = u"候補を検索中…（Escで中止）";

struct ListRow {
  int reference = -1;  // index in the result's references; -1 for the header and the last note
  int candidate = -1;  // the candidate a candidate line shows; -1 for the reference's own line
};

struct CandidateListView {
  std::vector<std::u16string> lines;
  std::vector<std::u16string> tips;
  std::vector<ListRow> rows;  // what each line shows
  int widest = 20;            // TextLen of the longest line, at least 20
};

// The list of the result; candidates null or not searched for: the result's own lines.
CandidateListView ListWithCandidates(const ImageSearchResult& result,
                                     const PictureCandidates* candidates);

// The number that line would have in the list without candidates (as the jump to a hit counts);
// -1 for a line that shows no reference.
int LineWithoutCandidates(const CandidateListView& view, int line);

// The candidate that a line stands for: its own on a candidate line, the best one on a missing
// line; null when there is none.
const ImageCandidate* CandidateOfLine(const CandidateListView& view,
                                      const PictureCandidates* candidates, int line);

}  // namespace vesk
