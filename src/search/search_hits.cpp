#include "search/search_hits.h"

namespace vesk {

bool BeginsWithKeyword(std::u16string_view st, std::u16string_view keyw) {
  return !keyw.empty() && st.starts_with(keyw);
}

void SearchStrings(const TJGdata& jg, std::u16string_view b_keyw, SearchHitList& hits) {
  hits.SearchHits.clear();
  // The list takes its size once: grown by doubling, a million hits would hold the old and the new
  // array at once, and the heap would keep the smaller ones it left.
  int dimensionHits = 0;
  for (int j = 0; j < jg.EntDimN; ++j) {
    if (BeginsWithKeyword(jg.EntDim[j].txt.st, b_keyw)) ++dimensionHits;
  }
  hits.SearchHits.reserve(static_cast<std::size_t>(CountKeywordTexts(jg, b_keyw) + dimensionHits));
  const auto add = [&hits, b_keyw](int itp, int idx, const TJwwEntText& text) {
    if (BeginsWithKeyword(text.st, b_keyw)) {
      hits.SearchHits.push_back(TSearchStr{itp, idx, text.x1, text.y1, text.st});
    }
  };
  for (int i = 0; i < jg.EntTextN; ++i)
    add(0, i, jg.EntText[i]);
  for (int j = 0; j < jg.EntDimN; ++j)
    add(1, j, jg.EntDim[j].txt);
  hits.SearchHitN = static_cast<int>(hits.SearchHits.size());
}

int CountKeywordTexts(const TJGdata& jg, std::u16string_view b_keyw) {
  int count = 0;
  for (int i = 0; i < jg.EntTextN; ++i) {
    if (BeginsWithKeyword(jg.EntText[i].st, b_keyw)) ++count;
  }
  return count;
}

}  // namespace vesk
