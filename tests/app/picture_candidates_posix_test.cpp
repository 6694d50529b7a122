/*
 * Checks which picture references get a search for candidates and what that search turns up.
 * Reference() builds list entries, PictureCandidates picks those to look for, Search().Run() fills
 * in the results and Of(k) returns them by the entry's index. The first test works on files
 * written into a TestPrefix; the other two need none.
 */
#include "app/picture_candidates.h"

#include <gtest/gtest.h>

#include "search/image_list.h"
#include "support/wine_test_prefix.h"

namespace vesk {
namespace {

ListedReference Reference(std::u16string name, RefKind kind, MissingReason reason,
                          std::u16string tested = u"") {
  ListedReference listed;
  listed.resolution.name = std::move(name);
  listed.resolution.kind = kind;
  listed.resolution.reason = reason;
  listed.resolution.testedPath = std::move(tested);
  return listed;
}

TEST(PictureCandidates, MissingAndUndecidableReferencesAreLookedForAroundFoundPictures) {
  const testing::TestPrefix prefix;
  prefix.Write("drive_c/lib/a.jpg");
  prefix.Write("drive_c/lib/b.jpg");
  prefix.Write("drive_c/lib/c.jpg");
  prefix.Write("drive_c/jww/auto/20240131-1/p.jpg");
  ImageSearchResult result;
  result.autoSaveDir = u"C:\\jww\\auto\\";
  // The index in this list is the k passed to Of(). Entry 0 was found, and its folder C:\lib is
  // where the candidates for 1 and 3 lie, although 3 was tested on D:. Entry 2 turns up one folder
  // above its tested path.
  result.references = {
      Reference(u"C:\\lib\\c.jpg", RefKind::kAbsolute, MissingReason::kNone, u"C:\\lib\\c.jpg"),
      Reference(u"img\\a.jpg", RefKind::kRelativeUnsaved, MissingReason::kUnsavedDrawing),
      Reference(u"%temp%p.jpg", RefKind::kPacked, MissingReason::kFileNotFound,
                u"C:\\jww\\auto\\20240131-1\\x\\p.jpg"),
      Reference(u"D:\\gone\\b.jpg", RefKind::kAbsolute, MissingReason::kFolderNotFound,
                u"D:\\gone\\b.jpg"),
      Reference(u"", RefKind::kRelativeUnsaved, MissingReason::kUnsavedDrawing),
  };
  PictureCandidates candidates(result, kNewDrawingLabel);
  ASSERT_TRUE(candidates.Any());
  candidates.Search().Run();
  EXPECT_EQ(candidates.Of(0), nullptr);  // found: not looked for
  EXPECT_EQ(candidates.Of(4), nullptr);  // no name
  EXPECT_EQ(candidates.Of(5), nullptr);  // no such reference
  // Dereferences Of(k), so k must be an entry that has a candidate list, here 1, 2 or 3.
  const auto paths = [&candidates](std::size_t k) {
    std::vector<std::u16string> p;
    for (const ImageCandidate& c : *candidates.Of(k))
      p.push_back(c.path);
    return p;
  };
  EXPECT_EQ(paths(1), std::vector<std::u16string>{u"C:\\lib\\a.jpg"});
  EXPECT_EQ(paths(2), std::vector<std::u16string>{u"C:\\jww\\auto\\20240131-1\\p.jpg"});
  EXPECT_EQ(paths(3), std::vector<std::u16string>{u"C:\\lib\\b.jpg"});
  EXPECT_EQ(CandidateLines(*candidates.Of(3), 5),
            std::vector<std::u16string>{u"→ 候補: C:\\lib\\b.jpg"});
}

TEST(PictureCandidates, NothingMissingSearchesNothing) {
  ImageSearchResult result;
  result.references = {
      Reference(u"C:\\lib\\c.jpg", RefKind::kAbsolute, MissingReason::kNone, u"C:\\lib\\c.jpg")};
  PictureCandidates candidates(result, u"C:\\work\\plan.jww");
  EXPECT_FALSE(candidates.Any());
  // With nothing to look for, the search is done without a call to Run().
  EXPECT_TRUE(candidates.Search().Done());
}

TEST(PictureCandidates, CutText) {
  // No reason gives an empty text; several are joined with 、 in front of one shared ending.
  EXPECT_EQ(CandidateCutText({}), u"");
  EXPECT_EQ(CandidateCutText({.time = true}), u"候補の検索は時間の上限で打ち切りました");
  EXPECT_EQ(CandidateCutText({.depth = true, .stopped = true}),
            u"候補の検索はフォルダの深さの上限、中止で打ち切りました");
}

}  // namespace
}  // namespace vesk
