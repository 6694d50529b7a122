/*
 * Runs MatchesWildcard over a table of masks and names, covering the Windows habit that "*.*" also
 * accepts names without a dot.
 */
#include "platform/wildcard.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/utf8.h"

namespace vesk {
namespace {

TEST(Wildcard, MatchesAsWindowsListsFolders) {
  struct Case {
    std::u16string mask;
    std::u16string name;
    bool matches;
  };
  // The '-' before "*.*" is still required, so "20240131" fails. In "*b*b" the last b must end the
  // name: "abab" fits, "abba" does not.
  const Case cases[] = {
      {u"20240131-*.*", u"20240131-024041-182", true},  // packing folder: no extension
      {u"20240131-*.*", u"20240131-1", true},
      {u"20240131-*.*", u"20240131-a.b.c", true},
      {u"20240131-*.*", u"20240131", false},
      {u"20240131-*.*", u"20240130-024041-182", false},
      {u"20240131-*.*", u"x20240131-1", false},
      {u"*.*", u"noext", true},
      {u"*.jpg", u"A.JPG", true},
      {u"*.jpg", u"a.jpeg", false},
      {u"a?c", u"abc", true},
      {u"a?c", u"ac", false},
      {u"*b*b", u"abab", true},
      {u"*b*b", u"abba", false},
      {u"ｆ*", u"Ｆile", true},  // full-width letters fold too
      {u"", u"a", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(MatchesWildcard(c.mask, c.name), c.matches)
        << ToUtf8(c.mask) << " vs " << ToUtf8(c.name);
  }
}

}  // namespace
}  // namespace vesk
