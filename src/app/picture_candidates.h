// The candidate search for the pictures that a search result lists as missing, and how its
// findings are told.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/image_search.h"
#include "search/image_candidates.h"

namespace vesk {

inline constexpr std::u16string_view kCandidatePrefix = u"→ 候補: ";

// The references searched for: those marked × and, in an unsaved drawing, ？. Marks stay as they
// are: a candidate is only a hint.
bool WantsCandidates(const TImageResolution& r);

class PictureCandidates {
 public:
  // Looks around the drawing of drawingLabel (none for a new drawing), in the folders of the
  // result's found pictures and, for "%temp%" names, in the packing folders of its auto-save
  // folder.
  PictureCandidates(const ImageSearchResult& result, std::u16string_view drawingLabel,
                    CandidateLimits limits = {});

  CandidateSearch& Search() { return search_; }
  const CandidateSearch& Search() const { return search_; }
  // Whether the search has anything (left) to do: a reference to look for and a folder to look
  // in.
  bool Any() const { return !targetOf_.empty() && !search_.Done(); }
  // The candidates of result.references[reference] found so far, best first; null when the
  // reference is not searched for.
  const std::vector<ImageCandidate>* Of(std::size_t reference) const;

 private:
  static CandidateSearch Start(const ImageSearchResult& result, std::u16string_view drawingLabel,
                               CandidateLimits limits,
                               std::vector<std::optional<std::size_t>>& targetOf);

  std::vector<std::optional<std::size_t>> targetOf_;  // per reference
  CandidateSearch search_;
};

// What a person is told when a limit cut the search short ("候補の検索は…で打ち切りました");
// empty when none did.
std::u16string CandidateCutText(const CandidateCuts& cuts);

// The lines of the candidates under a missing line, best first: "→ 候補: PATH".
std::vector<std::u16string> CandidateLines(const std::vector<ImageCandidate>& candidates,
                                           std::size_t most);

}  // namespace vesk
