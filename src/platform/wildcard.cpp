/*
 * Matches a name by walking mask and name together, going back to the latest '*' on a mismatch;
 * masks ending in ".*" get a second try.
 */
#include "platform/wildcard.h"

#include <cstddef>

#include "platform/case_fold.h"

namespace vesk {

namespace {

// Greedy matching with backtracking to the last '*'; linear in practice, never exponential.
bool Matches(std::u16string_view mask, std::u16string_view name) {
  std::size_t m = 0;
  std::size_t n = 0;
  std::size_t starMask = std::u16string_view::npos;
  std::size_t starName = 0;
  while (n < name.size()) {
    if (m < mask.size() && mask[m] == u'*') {
      starMask = m++;
      starName = n;
    } else if (m < mask.size() && (mask[m] == u'?' || FoldCase(mask[m]) == FoldCase(name[n]))) {
      ++m;
      ++n;
    } else if (starMask != std::u16string_view::npos) {
      // The '*' takes one more character: "*ab" on "aab" fails at the second 'a' and resumes
      // there.
      m = starMask + 1;
      n = ++starName;
    } else {
      return false;
    }
  }
  while (m < mask.size() && mask[m] == u'*')
    ++m;
  return m == mask.size();
}

}  // namespace

bool MatchesWildcard(std::u16string_view mask, std::u16string_view name) {
  if (Matches(mask, name)) return true;
  // "a.*" is retried as "a", which matches the name "a".
  return mask.ends_with(u".*") && name.find(u'.') == std::u16string_view::npos &&
         Matches(mask.substr(0, mask.size() - 2), name);
}

}  // namespace vesk
