// The candidate search on Linux walks the Wine prefix's drives as the resolution maps them and
// names what it finds as a program in the prefix would.
#include <gtest/gtest.h>

#include <filesystem>

#include "search/image_candidates.h"
#include "support/wine_test_prefix.h"

namespace vesk {
namespace {

TEST(CandidateSearchWine, WalksDrivesAndNamesCandidatesByWindowsPaths) {
  const testing::TestPrefix prefix;
  prefix.Write("drive_c/work/proj/plan.jww");
  prefix.Write("drive_c/work/proj/old/Img/A.jpg");
  prefix.Write("drive_c/work/other/a.jpg");
  prefix.Write("drive_c/jww/auto/20240131-1/a.jpg");
  // Like the folders that Wine links to the user's home: outside the drive, never walked.
  prefix.Write("home/a.jpg");
  std::filesystem::create_directory_symlink(prefix.Root() / "home",
                                            prefix.DriveC() / "work" / "Desktop");
  CandidateFolders folders;
  folders.drawingFolder = u"C:\\Work\\PROJ\\";  // the drawing's letter case, not the disk's
  folders.autoSaveFolder = u"c:\\JWW\\auto\\";
  CandidateSearch search({{u"img\\a.jpg", true}}, folders);
  search.Run();
  const std::vector<ImageCandidate>& found = search.Candidates(0);
  ASSERT_EQ(found.size(), 3u);
  EXPECT_EQ(found[0].path, u"C:\\Work\\PROJ\\old\\Img\\A.jpg");
  EXPECT_EQ(found[0].sharedParts, 2);
  EXPECT_EQ(found[1].path, u"C:\\Work\\other\\a.jpg");
  EXPECT_EQ(found[1].place, CandidatePlace::kParentFolder);
  EXPECT_EQ(found[2].path, u"c:\\JWW\\auto\\20240131-1\\a.jpg");
  EXPECT_EQ(found[2].place, CandidatePlace::kPackingFolder);
}

TEST(CandidateSearchWine, DriveRootHasNoParent) {
  const testing::TestPrefix prefix;
  prefix.Write("drive_c/a.jpg");
  CandidateFolders folders;
  folders.drawingFolder = u"C:\\";
  CandidateSearch search({{u"x\\a.jpg"}}, folders);
  search.Run();
  ASSERT_EQ(search.Candidates(0).size(), 1u);
  EXPECT_EQ(search.Candidates(0)[0].path, u"C:\\a.jpg");
}

}  // namespace
}  // namespace vesk
