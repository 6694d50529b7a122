// The candidate search over folder layouts built in a temporary tree. The paths are the host's
// own (on Windows, and under Wine, Windows paths), so the same cases run on both platforms; the
// Wine drive mapping has its own test.
#include "search/image_candidates.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/utf8.h"

#ifndef _WIN32
#include <unistd.h>
#endif

namespace vesk {
namespace {

namespace fs = std::filesystem;
using P = CandidatePlace;

// A fresh folder, removed afterwards; paths below it are written with "\".
class Tree {
 public:
  // The process id keeps test programs that run at once apart, and the serial does so for trees
  // within one program. Removing the folder first clears what an earlier process with the same id
  // may have left, which could otherwise turn up as extra candidates.
  Tree() {
    static int serial = 0;
    root_ = fs::temp_directory_path() /
            ("vesk-candidates-" + std::to_string(::getpid()) + "-" + std::to_string(++serial));
    fs::remove_all(root_);
    fs::create_directories(root_);
  }
  ~Tree() {
    // With an error_code a failed cleanup is ignored. The throwing overloads would end the whole
    // test program, because an exception may not leave a destructor.
    std::error_code ec;
    fs::permissions(root_ / "locked", fs::perms::owner_all, ec);
    fs::remove_all(root_, ec);
  }
  // A copy would share root_, and the first of the two to be destroyed would delete the folder
  // under the other.
  Tree(const Tree&) = delete;
  Tree& operator=(const Tree&) = delete;

  // On Linux a backslash is an ordinary character in a file name, so "p\a.jpg" would become one
  // oddly named file unless the separators were changed first.
  fs::path Host(std::u16string_view relative) const {
    std::u16string r(relative);
    std::replace(r.begin(), r.end(), u'\\', u'/');
    return root_ / PathFromText(r);
  }
  // The path as the search names it: the root's text, then the names.
  std::u16string Text(std::u16string_view relative) const {
    std::u16string text = TextFromPath(root_);
    if (relative.empty()) return text;
    std::u16string r(relative);
    // The root's first character tells the platform's style: "/" means that the names are joined
    // with "/", anything else with "\". Under the root /tmp/t, "p\a.jpg" becomes /tmp/t/p/a.jpg.
    // An empty argument has already returned the root without a separator at its end.
    if (text[0] == u'/') std::replace(r.begin(), r.end(), u'\\', u'/');
    return text + (text[0] == u'/' ? u"/" : u"\\") + r;
  }
  void File(std::u16string_view relative) const {
    fs::create_directories(Host(relative).parent_path());
    // The stream is a temporary, so the file is written and closed before the statement ends and a
    // search started next sees it on disk.
    std::ofstream(Host(relative)) << "x";
  }
  void Folder(std::u16string_view relative) const { fs::create_directories(Host(relative)); }

 private:
  fs::path root_;
};

struct Expected {
  std::u16string path;  // below the tree's root
  CandidatePlace place;
};

// One row of the table below. Rows are filled by position, so a new field belongs at the end with
// a default; anywhere else it would shift the values of the existing rows.
struct Layout {
  const char* what;
  std::vector<std::u16string> files;
  std::u16string drawing;                      // the drawing's folder; empty for a new drawing
  std::vector<std::u16string> pictureFolders;  // folders of found pictures
  CandidateTarget target;
  std::vector<Expected> expected;  // best first
  // Empty braces keep the search's own default limits, so a row names limits only when it tests
  // one.
  CandidateLimits limits = {};
  bool depthCut = false;
  bool entriesCut = false;
  std::u16string autoSave;  // the auto-save folder
};

std::vector<std::u16string> Paths(const std::vector<ImageCandidate>& candidates) {
  std::vector<std::u16string> paths;
  for (const ImageCandidate& c : candidates)
    paths.push_back(c.path);
  return paths;
}

// Each row builds its files, searches for one target and compares the full candidate list, order
// included. A file that must not be found therefore needs no check of its own: it would show up as
// an extra path.
TEST(CandidateSearch, FolderLayouts) {
  // The values are depth, entries and time. With depth 2, proj\1\2\a.jpg is still found but
  // proj\1\2\3\a.jpg is not, so the starting folder counts as level 0. The full minute keeps time
  // from being what cuts the walk.
  const CandidateLimits depth2{2, 200'000, std::chrono::milliseconds(60'000)};
  // The row that uses this has five files in one folder, so the walk ends with two of them unread.
  const CandidateLimits entries3{6, 3, std::chrono::milliseconds(60'000)};
  const Layout layouts[] = {
      {"a moved folder: the one that keeps the reference's folder ranks first",
       {u"proj\\plan.jww", u"proj\\x\\a.jpg", u"proj\\old\\img\\a.jpg"},
       u"proj",
       {},
       {u"img\\a.jpg"},
       {{u"proj\\old\\img\\a.jpg", P::kDrawingFolder}, {u"proj\\x\\a.jpg", P::kDrawingFolder}},
       {},
       false,
       false,
       u""},
      {"a renamed parent: found beside the drawing's folder",
       {u"draw\\plan.jww", u"site_old\\img\\a.jpg", u"misc\\a.jpg"},
       u"draw",
       {},
       {u"D:\\site\\img\\a.jpg"},
       {{u"site_old\\img\\a.jpg", P::kParentFolder}, {u"misc\\a.jpg", P::kParentFolder}},
       {},
       false,
       false,
       u""},
      {"a sibling project, after the folder of the drawing's other pictures",
       {u"p1\\plan.jww", u"p2\\img\\b.jpg", u"lib\\c.jpg", u"lib\\b.jpg"},
       u"p1",
       {u"lib"},
       {u"img\\b.jpg"},
       {{u"lib\\b.jpg", P::kPictureFolder}, {u"p2\\img\\b.jpg", P::kParentFolder}},
       {},
       false,
       false,
       u""},
      {"two files of one name: the shallower first, then by path",
       {u"proj\\b\\deep\\x.jpg", u"proj\\b\\x.jpg", u"proj\\a\\x.jpg"},
       u"proj",
       {},
       {u"x.jpg"},
       {{u"proj\\a\\x.jpg", P::kDrawingFolder},
        {u"proj\\b\\x.jpg", P::kDrawingFolder},
        {u"proj\\b\\deep\\x.jpg", P::kDrawingFolder}},
       {},
       false,
       false,
       u""},
      {"two files of one name: the one in the reference's folder first",
       {u"proj\\b\\x.jpg", u"proj\\a\\x.jpg"},
       u"proj",
       {},
       {u"b\\x.jpg"},
       {{u"proj\\b\\x.jpg", P::kDrawingFolder}, {u"proj\\a\\x.jpg", P::kDrawingFolder}},
       {},
       false,
       false,
       u""},
      {"a name that differs in case only",
       {u"proj\\old\\img\\plan.bmp"},
       u"proj",
       {},
       {u"IMG\\Plan.BMP"},
       {{u"proj\\old\\img\\plan.bmp", P::kDrawingFolder}},
       {},
       false,
       false,
       u""},
      {"full-width letters match full-width ones in either case, never half-width ones",
       {u"proj\\h\\a.jpg", u"proj\\f\\Ａ.JPG"},
       u"proj",
       {},
       {u"ａ.jpg"},
       {{u"proj\\f\\Ａ.JPG", P::kDrawingFolder}},
       {},
       false,
       false,
       u""},
      {"half-width letters never match full-width ones",
       {u"proj\\f\\ａ.jpg", u"proj\\f\\ａ.ｊｐｇ"},
       u"proj",
       {},
       {u"a.jpg"},
       {},
       {},
       false,
       false,
       u""},
      {"a new drawing: only the folders of found pictures",
       {u"lib\\a.jpg", u"other\\a.jpg"},
       u"",
       {u"lib"},
       {u"img\\a.jpg"},
       {{u"lib\\a.jpg", P::kPictureFolder}},
       {},
       false,
       false,
       u""},
      {"packed names: the packing folders, newest first, after the drawing's folders",
       {u"w\\proj\\a.jpg", u"jww\\auto\\20240130-1\\a.jpg", u"jww\\auto\\20240131-2\\a.jpg",
        u"jww\\auto\\backup\\a.jpg"},
       u"w\\proj",
       {},
       {u"a.jpg", true},
       {{u"w\\proj\\a.jpg", P::kDrawingFolder},
        {u"jww\\auto\\20240131-2\\a.jpg", P::kPackingFolder},
        {u"jww\\auto\\20240130-1\\a.jpg", P::kPackingFolder}},
       {},
       false,
       false,
       u"jww\\auto"},
      {"the depth limit",
       {u"proj\\1\\a.jpg", u"proj\\1\\2\\a.jpg", u"proj\\1\\2\\3\\a.jpg"},
       u"proj",
       {},
       {u"a.jpg"},
       {{u"proj\\1\\a.jpg", P::kDrawingFolder}, {u"proj\\1\\2\\a.jpg", P::kDrawingFolder}},
       depth2,
       true,
       false,
       u""},
      {"the entry limit",
       {u"proj\\a.jpg", u"proj\\b.jpg", u"proj\\c.jpg", u"proj\\d.jpg", u"proj\\e.jpg"},
       u"proj",
       {},
       {u"zzz.jpg"},
       {},
       entries3,
       false,
       true,
       u""},
  };
  for (const Layout& layout : layouts) {
    SCOPED_TRACE(layout.what);
    // A new tree for each row keeps the files of one row out of the next. Drawing folders lie at
    // least one level below the root, because their parent is searched too and would otherwise be
    // the shared temporary folder.
    const Tree tree;
    for (const std::u16string& file : layout.files)
      tree.File(file);
    CandidateFolders folders;
    // The added backslash is there even where the host's paths use "/", while the picture folders
    // are passed without a separator at the end. The expected paths hold a single separator in
    // both cases. With no drawing the field keeps its default, as for a new drawing.
    if (!layout.drawing.empty()) folders.drawingFolder = tree.Text(layout.drawing) + u"\\";
    for (const std::u16string& folder : layout.pictureFolders)
      folders.pictureFolders.push_back(tree.Text(folder));
    // In the packed row auto\backup holds an a.jpg as well but is not expected, so the subfolder's
    // name decides whether it counts as a packing folder.
    if (!layout.autoSave.empty()) folders.autoSaveFolder = tree.Text(layout.autoSave);
    CandidateSearch search({layout.target}, folders, layout.limits);
    search.Run();
    std::vector<std::u16string> expected;
    for (const Expected& e : layout.expected)
      expected.push_back(tree.Text(e.path));
    EXPECT_EQ(Paths(search.Candidates(0)), expected);
    // The comparison above does not end the test when it fails, so the loop is bounded by both
    // lengths; a result that is too short would otherwise be read past its end.
    for (std::size_t k = 0; k < layout.expected.size() && k < search.Candidates(0).size(); ++k)
      EXPECT_EQ(search.Candidates(0)[k].place, layout.expected[k].place) << k;
    EXPECT_EQ(search.Cuts().depth, layout.depthCut);
    EXPECT_EQ(search.Cuts().entries, layout.entriesCut);
    if (layout.entriesCut) {
      EXPECT_EQ(search.Entries(), layout.limits.entries);
    }
    // A time cut would make the list depend on the speed of the machine, so no row may have one.
    EXPECT_FALSE(search.Cuts().time);
  }
}

TEST(CandidateSearch, PackingFoldersOnlyForPackedNames) {
  const Tree tree;
  tree.File(u"w\\proj\\plan.jww");
  tree.File(u"jww\\auto\\20240131-1\\img\\a.jpg");
  CandidateFolders folders;
  folders.drawingFolder = tree.Text(u"w\\proj");
  folders.autoSaveFolder = tree.Text(u"jww\\auto") + u"\\";
  // The two targets differ only in the packed flag. No a.jpg lies below w, so whatever is found
  // must come from the auto-save folder, and only the first target may look there.
  CandidateSearch search({{u"img\\a.jpg", true}, {u"img\\a.jpg", false}}, folders);
  search.Run();
  ASSERT_EQ(search.Candidates(0).size(), 1u);
  EXPECT_EQ(search.Candidates(0)[0].path, tree.Text(u"jww\\auto\\20240131-1\\img\\a.jpg"));
  EXPECT_EQ(search.Candidates(0)[0].place, P::kPackingFolder);
  // Parts are compared from the end of the path: a.jpg matches, then img, and then the reference
  // has no parts left, which gives 2.
  EXPECT_EQ(search.Candidates(0)[0].sharedParts, 2);
  EXPECT_TRUE(search.Candidates(1).empty());
}

TEST(CandidateSearch, StepsInSlicesGiveTheResultOfOneRunAndStopEndsIt) {
  const Tree tree;
  for (const char16_t* file : {u"p\\a\\1\\a.jpg", u"p\\b\\a.jpg", u"p\\c\\2\\3\\a.jpg"})
    tree.File(file);
  CandidateFolders folders;
  folders.drawingFolder = tree.Text(u"p");
  CandidateSearch whole({{u"a.jpg"}}, folders);
  whole.Run();
  // Without this check the comparison further down could pass on two empty lists.
  ASSERT_EQ(whole.Candidates(0).size(), 3u);

  CandidateSearch sliced({{u"a.jpg"}}, folders);
  int steps = 0;
  // A budget of zero still reads one folder per call; if the clock were checked first, this loop
  // would never end. The call that finishes the walk returns false, so it is not counted in steps.
  while (sliced.Step(std::chrono::nanoseconds(0)))
    ++steps;
  EXPECT_GE(steps, 5);  // one folder a step: p, a, b, c, 1, 2, 3
  EXPECT_EQ(Paths(sliced.Candidates(0)), Paths(whole.Candidates(0)));
  // Running out of a slice's budget is not the time limit and must not be reported as a cut.
  EXPECT_FALSE(sliced.Cuts().Any());

  CandidateSearch stopped({{u"a.jpg"}}, folders);
  // The folder p holds only subfolders, so this first step finds nothing and leaves work for Stop
  // to end.
  EXPECT_TRUE(stopped.Step(std::chrono::nanoseconds(0)));
  stopped.Stop();
  EXPECT_TRUE(stopped.Done());
  // Even a generous budget does not resume a stopped search.
  EXPECT_FALSE(stopped.Step(std::chrono::seconds(1)));
  EXPECT_TRUE(stopped.Cuts().stopped);
  EXPECT_TRUE(stopped.Candidates(0).empty());
}

TEST(CandidateSearch, TimeLimitEndsTheWalkAfterItsFirstFolder) {
  const Tree tree;
  // The files lie one level below p, so reading p alone yields 50 entries and no candidate. That
  // makes it visible where the walk ended.
  for (int k = 0; k < 50; ++k)
    tree.File(u"p\\" + FromUtf8(std::to_string(k)) + u"\\a.jpg");
  CandidateFolders folders;
  folders.drawingFolder = tree.Text(u"p");
  // The limit of zero has already passed when the walk starts, yet the first folder is read to its
  // end: all 50 entries count, and the cut comes before any subfolder is opened.
  CandidateSearch search({{u"a.jpg"}}, folders, {6, 200'000, std::chrono::milliseconds(0)});
  search.Run();
  EXPECT_TRUE(search.Cuts().time);
  EXPECT_EQ(search.Entries(), 50);
  EXPECT_TRUE(search.Candidates(0).empty());
}

TEST(CandidateSearch, NothingToLookForReadsNothing) {
  const Tree tree;
  tree.File(u"p\\a.jpg");
  CandidateFolders folders;
  folders.drawingFolder = tree.Text(u"p");
  // Neither reference has a file name, as the second ends at its separator. The search is
  // therefore done before Run, and no entry is read although p\a.jpg exists.
  CandidateSearch search({{u""}, {u"img\\"}}, folders);
  EXPECT_TRUE(search.Done());
  search.Run();
  EXPECT_EQ(search.Entries(), 0);
}

#ifndef _WIN32

TEST(CandidateSearch, LinksInsideTheTreeOnlyAndNoLoop) {
  const Tree tree;
  tree.File(u"w\\proj\\sub\\a.jpg");
  tree.File(u"outside\\a.jpg");
  tree.File(u"w\\proj\\shared\\a.jpg");
  // This link leads back to a folder above itself. Followed blindly it would give
  // sub\loop\sub\loop and so on down to the depth limit, which is why the end of the test also
  // expects no cut.
  fs::create_directory_symlink(tree.Host(u"w\\proj"), tree.Host(u"w\\proj\\sub\\loop"));
  // A relative link target is resolved from the folder that holds the link, so this is a second
  // way into proj\sub.
  fs::create_directory_symlink("../sub", tree.Host(u"w\\proj\\shared\\again"));
  // The folder outside lies beside w, so it is beyond both the drawing's folder and its parent.
  // With the drawing directly below the root, the parent search would reach it without any link.
  fs::create_directory_symlink(tree.Host(u"outside"), tree.Host(u"w\\proj\\out"));
  // By name "in" sorts before "shared", but the expected path is the one through the real folder
  // and not the one through the link.
  fs::create_directory_symlink(tree.Host(u"w\\proj\\shared"), tree.Host(u"w\\proj\\in"));
  CandidateFolders folders;
  folders.drawingFolder = tree.Text(u"w\\proj");
  CandidateSearch search({{u"a.jpg"}}, folders);
  search.Run();
  // Every file once; none reached through the link that leaves the tree.
  EXPECT_EQ(Paths(search.Candidates(0)),
            (std::vector<std::u16string>{tree.Text(u"w\\proj\\shared\\a.jpg"),
                                         tree.Text(u"w\\proj\\sub\\a.jpg")}));
  EXPECT_FALSE(search.Cuts().Any());
}

TEST(CandidateSearch, UnreadableFolderIsPassedOver) {
  // Root reads a folder whatever its permissions, so nothing would be unreadable and the count
  // below would be 0.
  if (::geteuid() == 0) GTEST_SKIP() << "every folder is readable to root";
  const Tree tree;
  tree.File(u"proj\\locked\\a.jpg");
  tree.File(u"proj\\open\\a.jpg");
  // The permissions go last, because the file inside could not be created once the folder is
  // closed.
  fs::permissions(tree.Host(u"proj\\locked"), fs::perms::none);
  CandidateFolders folders;
  folders.drawingFolder = tree.Text(u"proj");
  CandidateSearch search({{u"a.jpg"}}, folders);
  search.Run();
  EXPECT_EQ(Paths(search.Candidates(0)),
            (std::vector<std::u16string>{tree.Text(u"proj\\open\\a.jpg")}));
  // The locked folder also lies below the drawing's parent, which is searched as well, but it is
  // counted once.
  EXPECT_EQ(search.UnreadableFolders(), 1);
}

#endif

}  // namespace
}  // namespace vesk
