/*
 * Checks how ResolveImageRef turns a hit's text, "^@BM" then a name then optional comma-separated
 * numbers, into a path, a mark and a reason. The tests create host files under a TestPrefix before
 * resolving, because the outcome depends on what exists on disk at that moment. PackingFolder's
 * result goes into ResolveImageRef for names that begin with %temp%, while relative names depend
 * on the drawing label or on the host folder passed as the last argument. Most checks run from
 * tables whose rows pair an input with the expected line and reason.
 */
#include "search/image_resolution.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/utf8.h"
#include "search/image_list.h"
#include "support/host_env.h"

namespace vesk {
namespace {

using testing::TestPrefix;

TEST(ResolveImageRef, KindsMarksAndReasons) {
  TestPrefix prefix;
  prefix.Write("drive_c/img/a.jpg");
  // On a case-sensitive host Work/Img and work/img are two folders. The case c:\WORK\img\pic.jpg
  // matches only in the first and C:\work\img\rel.jpg only in the second, so a lookup that stops
  // at the first folder whose name fits would fail one of them.
  prefix.Write("drive_c/Work/Img/Pic.JPG");
  prefix.Write("drive_c/work/img/rel.jpg");
  // A file whose name really contains %TEMP%, for the case where the upper-case spelling is an
  // ordinary relative name.
  prefix.Write("drive_c/work/%TEMP%up.jpg");
  prefix.Write("drive_c/jww/tmp/20240131-1/packed.jpg");
  prefix.MakeFolder("drive_c/jww/tmp/20240131-1/sub");
  // Network names are looked up here: \\srv\share\a.jpg maps to dosdevices/unc/srv/share/a.jpg.
  prefix.Write("dosdevices/unc/srv/share/a.jpg");
  const std::u16string saved = u"C:\\work\\plan.jww";
  const std::u16string fresh(kNewDrawingLabel);
  const TPackingFolder pack =
      PackingFolder(u"C:\\jww\\Jw_win.exe", u"C:\\jww\\tmp\\", true, u"20240131-1");
  // The packed cases below build on this folder, so a wrong join of auto-save folder, folder name
  // and closing backslash stops the test here.
  ASSERT_EQ(pack.dir, u"C:\\jww\\tmp\\20240131-1\\");
  ASSERT_EQ(pack.unusable, MissingReason::kNone);

  using K = RefKind;
  using R = MissingReason;
  // In the expected line a full-width space separates name and mark: ○ found, × missing, ？ no path
  // to test, with ※ added for network names. An empty name is itself shown as a full-width space,
  // which gives two spaces before the mark.
  const struct {
    std::u16string s, drawing, line;
    RefKind kind;
    // The Windows path that was looked for, in the reference's own spelling even when the file on
    // disk differs in case; empty when there was no folder to complete the name with.
    std::u16string tested;
    MissingReason reason;
  } cases[] = {
      {u"^@BMC:\\img\\a.jpg,10,10", saved, u"C:\\img\\a.jpg　○", K::kAbsolute, u"C:\\img\\a.jpg",
       R::kNone},
      {u"^@BMC:\\img\\b.jpg,10,10", saved, u"C:\\img\\b.jpg　×", K::kAbsolute, u"C:\\img\\b.jpg",
       R::kFileNotFound},
      {u"^@BMC:\\gone\\b.jpg,10,10", saved, u"C:\\gone\\b.jpg　×", K::kAbsolute, u"C:\\gone\\b.jpg",
       R::kFolderNotFound},
      // No comma: the rest of the text is the name; case differences are found as on Windows.
      {u"^@BMC:\\img\\a.jpg", fresh, u"C:\\img\\a.jpg　○", K::kAbsolute, u"C:\\img\\a.jpg",
       R::kNone},
      {u"^@BMc:\\WORK\\img\\pic.jpg,1", fresh, u"c:\\WORK\\img\\pic.jpg　○", K::kAbsolute,
       u"c:\\WORK\\img\\pic.jpg", R::kNone},
      {u"^@BM\\\\srv\\share\\a.jpg,10,10", fresh, u"\\\\srv\\share\\a.jpg　○※", K::kNetwork,
       u"\\\\srv\\share\\a.jpg", R::kNone},
      {u"^@BM\\\\srv\\share\\b.jpg,10,10", saved, u"\\\\srv\\share\\b.jpg　×※", K::kNetwork,
       u"\\\\srv\\share\\b.jpg", R::kFileNotFound},
      {u"^@BMimg\\rel.jpg,10,10", saved, u"img\\rel.jpg　○", K::kRelative,
       u"C:\\work\\img\\rel.jpg", R::kNone},
      {u"^@BMimg\\gone.jpg,10,10", saved, u"img\\gone.jpg　×", K::kRelative,
       u"C:\\work\\img\\gone.jpg", R::kFileNotFound},
      {u"^@BMimg\\rel.jpg,10,10", fresh, u"img\\rel.jpg　？", K::kRelativeUnsaved, u"",
       R::kUnsavedDrawing},
      {u"^@BM%temp%packed.jpg,10,10,0,0,1,0", fresh, u"%temp%packed.jpg　○", K::kPacked,
       u"C:\\jww\\tmp\\20240131-1\\packed.jpg", R::kNone},
      {u"^@BM%temp%gone.jpg,10,10", saved, u"%temp%gone.jpg　×", K::kPacked,
       u"C:\\jww\\tmp\\20240131-1\\gone.jpg", R::kFileNotFound},
      {u"^@BM%temp%x\\gone.jpg,10,10", saved, u"%temp%x\\gone.jpg　×", K::kPacked,
       u"C:\\jww\\tmp\\20240131-1\\x\\gone.jpg", R::kFolderNotFound},
      // Upper case is not the packing folder's name: relative to the drawing.
      {u"^@BM%TEMP%up.jpg,10,10", saved, u"%TEMP%up.jpg　○", K::kRelative,
       u"C:\\work\\%TEMP%up.jpg", R::kNone},
      {u"^@BM%TEMP%up.jpg,10,10", fresh, u"%TEMP%up.jpg　？", K::kRelativeUnsaved, u"",
       R::kUnsavedDrawing},
      {u"^@BM,10,10", fresh, u"　　？", K::kRelativeUnsaved, u"", R::kUnsavedDrawing},
      {u"^@BM", fresh, u"　　？", K::kRelativeUnsaved, u"", R::kUnsavedDrawing},
      {u"^@BM,10,10", saved, u"　　×", K::kRelative, u"C:\\work\\　", R::kFileNotFound},
  };
  for (const auto& c : cases) {
    const TImageResolution r = ResolveImageRef(TSearchStr{0, 0, 1.5, -2, c.s}, c.drawing, pack);
    const std::string what = ToUtf8(c.s) + " in " + ToUtf8(c.drawing);
    // Both sides are converted to UTF-8 so that a failure prints readable text.
    EXPECT_EQ(ToUtf8(r.Line()), ToUtf8(c.line)) << what;
    EXPECT_EQ(r.kind, c.kind) << what;
    EXPECT_EQ(ToUtf8(r.testedPath), ToUtf8(c.tested)) << what;
    EXPECT_EQ(r.reason, c.reason) << what;
    EXPECT_EQ(r.Found(), c.reason == R::kNone) << what;
    // A missing file still gets a host path; only a reference without a tested path leaves it
    // empty.
    EXPECT_EQ(r.hostPath.empty(), c.tested.empty()) << what;
    EXPECT_EQ(r.ringX, 1.5);
    EXPECT_EQ(r.ringY, -2);
  }
}

TEST(ResolveImageRef, HostPathSizeAndName) {
  TestPrefix prefix;
  const std::filesystem::path file = prefix.Write("drive_c/img/a.jpg");
  const TImageResolution r = ResolveImageRef(
      TSearchStr{0, 3, 0, 0, u"^@BMC:\\IMG\\a.jpg,100,75,0,0,1,0"}, u"(新規)", TPackingFolder{});
  EXPECT_EQ(r.name, u"C:\\IMG\\a.jpg");
  // canonical resolves symbolic links and throws for a missing file, so the two paths may reach
  // the picture by different routes and still compare equal.
  EXPECT_EQ(std::filesystem::canonical(ToUtf8(r.hostPath)), std::filesystem::canonical(file));
  EXPECT_EQ(r.width, 100);
  EXPECT_EQ(r.height, 75);

  const TImageResolution wide =
      ResolveImageRef(TSearchStr{0, 0, 0, 0, u"^@BMa.jpg,40"}, u"C:\\p.jww", TPackingFolder{});
  // With a single number the height takes the width's value: "a.jpg,40" gives 40 by 40.
  EXPECT_EQ(wide.width, 40);
  EXPECT_EQ(wide.height, 40);
  const TImageResolution bare =
      ResolveImageRef(TSearchStr{0, 0, 0, 0, u"^@BM"}, u"C:\\p.jww", TPackingFolder{});
  EXPECT_EQ(bare.name, u"");
  EXPECT_EQ(bare.width, 0);
}

// A drawing file's relative names count from the host folder it was read from, whatever the
// current folder holds and whether a drive holds the drawing; a label without a folder is never
// completed with the current folder.
TEST(ResolveImageRef, RelativeNamesLieBesideTheDrawingFile) {
  TestPrefix prefix;
  const std::filesystem::path project = prefix.MakeFolder("elsewhere/project/plans");
  prefix.Write("elsewhere/project/plans/Sub/Pic_Rel.BMP");
  prefix.Write("elsewhere/project/up.bmp");
  // The current folder holds decoys of the same names.
  prefix.Write("cwd/sub/pic_rel.bmp");
  // This decoy makes the × for gone.bmp meaningful: completing the name with the current folder
  // would find it and give ○.
  prefix.Write("cwd/gone.bmp");
  // The current folder belongs to the whole process, so it is kept here and put back at the end
  // for the tests that follow.
  const std::filesystem::path oldCurrent = std::filesystem::current_path();
  std::filesystem::current_path(prefix.Root() / "cwd");
  const std::u16string hostLabel = TextFromPath(project / "plan.jww");

  // The label and the host folder are separate inputs. The last row has a label without a folder
  // and an empty host folder, so nothing can be tested and the mark is ？ rather than ×.
  const struct {
    std::u16string s, drawing;
    std::filesystem::path folder;
    std::u16string line;
    MissingReason reason;
  } cases[] = {
      {u"^@BMsub\\pic_rel.bmp,1", hostLabel, project, u"sub\\pic_rel.bmp　○", MissingReason::kNone},
      {u"^@BM..\\up.bmp,1", hostLabel, project, u"..\\up.bmp　○", MissingReason::kNone},
      {u"^@BMgone.bmp,1", hostLabel, project, u"gone.bmp　×", MissingReason::kFileNotFound},
      {u"^@BMno\\gone.bmp,1", hostLabel, project, u"no\\gone.bmp　×",
       MissingReason::kFolderNotFound},
      // An exchange file: the host's drawing name without a folder.
      {u"^@BMgone.bmp,1", u"plan.jww", {}, u"gone.bmp　？", MissingReason::kNoDrawingFolder},
  };
  for (const auto& c : cases) {
    const TImageResolution r =
        ResolveImageRef(TSearchStr{0, 0, 0, 0, c.s}, c.drawing, TPackingFolder{}, c.folder);
    EXPECT_EQ(ToUtf8(r.Line()), ToUtf8(c.line)) << ToUtf8(c.s);
    EXPECT_EQ(r.reason, c.reason) << ToUtf8(c.s);
  }
  const TImageResolution found = ResolveImageRef(TSearchStr{0, 0, 0, 0, u"^@BMsub\\pic_rel.bmp"},
                                                 hostLabel, TPackingFolder{}, project);
  // The host path carries the spelling on disk, Sub/Pic_Rel.BMP, although the reference says
  // sub\pic_rel.bmp. The paths are compared as text, so the case matters.
  EXPECT_EQ(std::filesystem::path(ToUtf8(found.hostPath)), project / "Sub/Pic_Rel.BMP");
  std::filesystem::current_path(oldCurrent);
}

// A packed picture that cannot be there says why: the first of host unknown, auto-save folder
// missing, no packing folder today.
TEST(ResolveImageRef, PackedPicturesSayWhyTheirFolderIsUnusable) {
  TestPrefix prefix;
  const TSearchStr hit{0, 0, 0, 0, u"^@BM%temp%a.bmp,1"};
  // The rows follow the order of precedence. In the second row the auto-save folder and the pack
  // folder are both given, yet the unknown host still decides the reason. In the last row nothing
  // is unusable, so the normal lookup runs and reports the folder that was never created under the
  // prefix.
  const struct {
    std::u16string host, autoSaveDir;
    bool autoSaveDirFound;
    std::u16string packFolder;
    MissingReason reason;
  } cases[] = {
      {u"", u"", false, u"", MissingReason::kHostUnknown},
      {u"", u"C:\\t\\", true, u"20240131-1", MissingReason::kHostUnknown},
      {u"C:\\J\\Jw_win.exe", u"C:\\gone\\", false, u"", MissingReason::kAutoSaveDirMissing},
      {u"C:\\J\\Jw_win.exe", u"C:\\J\\", true, u"", MissingReason::kNoPackFolderToday},
      {u"C:\\J\\Jw_win.exe", u"C:\\J\\", true, u"20240131-1", MissingReason::kFolderNotFound},
  };
  for (const auto& c : cases) {
    const TPackingFolder pack =
        PackingFolder(c.host, c.autoSaveDir, c.autoSaveDirFound, c.packFolder);
    const TImageResolution r = ResolveImageRef(hit, u"C:\\p.jww", pack);
    EXPECT_EQ(r.reason, c.reason) << ToUtf8(c.host) << ' ' << ToUtf8(c.autoSaveDir);
    // An unusable packing folder counts as missing, ×, and not as untestable, ？.
    EXPECT_EQ(ToUtf8(r.mark), "×");
  }
}

}  // namespace
}  // namespace vesk
