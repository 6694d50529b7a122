/*
 * Checks how candidates for missing pictures are woven into the result list, and how a line of the
 * longer list is traced back to its plain line and its candidate. Both tests share one hand-made
 * result, put real files under a test prefix where drive_c is the C: drive, and run the search
 * themselves, so the list can be examined at a known stage.
 */
#include "app/candidate_list.h"

#include <gtest/gtest.h>

#include "support/wine_test_prefix.h"

namespace vesk {
namespace {

// One missing and one found reference, with hits 0 and 1. Only the missing one carries a reason,
// which its tooltip must repeat.
ImageSearchResult Result() {
  ImageSearchResult result;
  result.header = u"画像参照文字数：2";
  ListedReference& missing = result.references.emplace_back();
  missing.hit = 0;
  missing.resolution.name = u"img\\a.jpg";
  missing.resolution.kind = RefKind::kRelative;
  missing.resolution.testedPath = u"C:\\w\\img\\a.jpg";
  missing.resolution.mark = u"×";
  missing.resolution.reason = MissingReason::kFolderNotFound;
  ListedReference& found = result.references.emplace_back();
  found.hit = 1;
  found.resolution.name = u"C:\\w\\b.jpg";
  found.resolution.testedPath = u"C:\\w\\b.jpg";
  found.resolution.mark = u"○";
  return result;
}

TEST(CandidateList, CandidatesFillInUnderTheMissingLine) {
  const testing::TestPrefix prefix;
  prefix.Write("drive_c/w/b.jpg");
  prefix.Write("drive_c/w/old/img/a.jpg");
  prefix.Write("drive_c/w/x/a.jpg");
  const ImageSearchResult result = Result();
  PictureCandidates candidates(result, u"C:\\w\\plan.jww");

  // Before the search has read anything: the result's lines and a note that it runs.
  CandidateListView view = ListWithCandidates(result, &candidates);
  EXPECT_EQ(view.lines,
            (std::vector<std::u16string>{u"画像参照文字数：2", u"img\\a.jpg　×", u"C:\\w\\b.jpg　○",
                                         std::u16string(kCandidatesSearching)}));
  EXPECT_EQ(view.tips[1],
            u"確認したパス：C:\\w\\img\\a.jpg\n理由：フォルダがありません\n候補：検索中…");

  // The earlier view is a value made before the run, so it has to be built again to take in the
  // candidates.
  candidates.Search().Run();
  view = ListWithCandidates(result, &candidates);
  EXPECT_EQ(view.lines,
            (std::vector<std::u16string>{u"画像参照文字数：2", u"img\\a.jpg　×",
                                         u"　→ 候補: C:\\w\\old\\img\\a.jpg",
                                         u"　→ 候補: C:\\w\\x\\a.jpg", u"C:\\w\\b.jpg　○"}));
  EXPECT_EQ(view.tips[1],
            u"確認したパス：C:\\w\\img\\a.jpg\n理由：フォルダがありません\n候補：\n"
            u"C:\\w\\old\\img\\a.jpg\nC:\\w\\x\\a.jpg");
  EXPECT_EQ(view.tips[3], u"候補：C:\\w\\x\\a.jpg\n見つかった場所：図面のフォルダ");
  EXPECT_EQ(view.tips[4], u"確認したパス：C:\\w\\b.jpg");

  // Lines as the list without candidates numbers them, for the jump to a hit.
  const int expectedLines[] = {-1, 1, 1, 1, 2, -1};
  for (int line = 0; line < 6; ++line)
    EXPECT_EQ(LineWithoutCandidates(view, line), expectedLines[line]) << line;
  // The candidate of a line: the best one on the missing line, its own on a candidate line.
  EXPECT_EQ(CandidateOfLine(view, &candidates, 1)->path, u"C:\\w\\old\\img\\a.jpg");
  EXPECT_EQ(CandidateOfLine(view, &candidates, 3)->path, u"C:\\w\\x\\a.jpg");
  // No candidate belongs to a line before the start, the header, the found picture or a line past
  // the end.
  for (const int none : {-1, 0, 4, 5})
    EXPECT_EQ(CandidateOfLine(view, &candidates, none), nullptr) << none;
}

TEST(CandidateList, NothingFoundAndCutShort) {
  const testing::TestPrefix prefix;
  prefix.Write("drive_c/w/b.jpg");
  prefix.Write("drive_c/w/sub/a.jpg");  // below the depth limit
  const ImageSearchResult result = Result();
  // A depth of 0 keeps the search out of subfolders, so sub/a.jpg stays unfound and the list must
  // say that the depth limit cut the search short.
  PictureCandidates candidates(result, u"C:\\w\\plan.jww", {0, 200'000, std::chrono::seconds(60)});
  candidates.Search().Run();
  const CandidateListView view = ListWithCandidates(result, &candidates);
  // Header, missing picture, found picture and closing note make four. ASSERT ends the test here
  // on a mismatch, before the indexes below could run past the vector.
  ASSERT_EQ(view.lines.size(), 4u);
  EXPECT_TRUE(view.tips[1].ends_with(u"\n候補：見つかりません"));
  EXPECT_EQ(view.lines[3], u"候補の検索はフォルダの深さの上限で打ち切りました");
  EXPECT_EQ(CandidateOfLine(view, &candidates, 1), nullptr);

  // Without a candidate search: the result's own lines and tips.
  const CandidateListView plain = ListWithCandidates(result, nullptr);
  EXPECT_EQ(plain.lines, result.Lines());
  EXPECT_EQ(plain.tips, result.Tips());
}

}  // namespace
}  // namespace vesk
