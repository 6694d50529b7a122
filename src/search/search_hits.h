// The search over the loaded texts and dimension texts for those that begin with a keyword.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/jgdata.h"

namespace vesk {

// One hit of the search.
struct TSearchStr {
  int itp = 0;   // source: 0 a text entity, 1 the text of a dimension
  int idx = 0;   // index in EntText or EntDim
  double x = 0;  // the text's base point as stored, without the layer-group scale
  double y = 0;
  std::u16string s;  // the whole text, keyword included
};

// What the search asks of the drawing pass and the markings, and what the pass counts.
struct TSearchState {
  std::u16string b_keyw;  // keyword; empty before the first search
  bool b_chA = false;     // draw every entity
  int b_out1 = 0;         // number of texts that begin with the keyword
};

// The hit list; empty before the first search.
struct SearchHitList {
  std::vector<TSearchStr> SearchHits;
  int SearchHitN = 0;
};

// Whether a text begins with the keyword; never for an empty keyword.
bool BeginsWithKeyword(std::u16string_view st, std::u16string_view keyw);

// Rebuilds the hit list from every text, then every dimension text, that begins with b_keyw, each
// group in container order, whatever its layer or colour.
void SearchStrings(const TJGdata& jg, std::u16string_view b_keyw, SearchHitList& hits);

// The number of texts (not dimension texts) that begin with b_keyw: the count b_out1 that an
// uninterrupted drawing pass leaves.
int CountKeywordTexts(const TJGdata& jg, std::u16string_view b_keyw);

}  // namespace vesk
