#include "data/temp_tokens.h"

#include "data/text_helpers.h"

namespace vesk {

void TempTokens::Split(std::u16string_view line) {
  text_.resize(line.size());
  char16_t* out = text_.data();
  std::uint32_t length = 0;
  int i = 0;
  start_[0] = 0;
  bool splitting = true;
  for (std::size_t j = 0; j < line.size(); ++j) {
    const char16_t c = line[j];
    if (splitting && (c == u' ' || c == u'\t')) {
      if (length == start_[i]) continue;
      if (i + 1 == kMaxTokens) break;
      start_[++i] = length;
      continue;
    }
    if (!IsHalfWidth(c)) {
      out[length++] = c;
      if (c >= 0xD800 && c <= 0xDBFF && j + 1 < line.size() && line[j + 1] >= 0xDC00 &&
          line[j + 1] <= 0xDFFF) {
        out[length++] = line[++j];
      }
      continue;
    }
    if (splitting && c == u'"') {
      splitting = false;
      continue;
    }
    if (splitting && c == u'=') splitting = false;
    out[length++] = c;
  }
  count_ = i + 1;
  start_[count_] = length;
}

}  // namespace vesk
