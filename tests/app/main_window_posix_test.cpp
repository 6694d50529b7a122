#include "app/main_window.h"
#include "app/zoom_preview.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/utf8.h"
#include "search/image_list.h"
#include "support/drawing_builder.h"
#include "support/fake_window.h"
#include "support/fakes.h"
#include "support/temp_folder.h"
#include "support/wine_test_prefix.h"

namespace vesk {
namespace {

using test::CountingKeyboard;
using test::FakeControls;
using test::FixedClock;
using test::ReleasingKeyboard;

// A window over a fresh folder that holds the exchange file and the settings file.
class Window : public ::testing::Test {
 protected:
  std::string Path(const char* name) const { return folder_.Path(name); }
  void Write(const char* name, const std::string& bytes) const { folder_.Write(name, bytes); }
  std::string Read(const char* name) const { return folder_.Read(name); }
  // A line from (0, 0) to (200, 100), and the given texts at (10, 10).
  void WriteDrawing(const std::string& extra = "") const {
    Write("JWC_TEMP.TXT", "hq\r\nfile=\r\nlg0\r\nly0\r\nlc2\r\nlt1\r\n 0 0 200 100\r\n" + extra);
  }
  void Show() { window.Show({FromUtf8(Path("JWC_TEMP.TXT")), Path("vesk.dat"), nullptr}); }
  int DrawPasses() const { return keyboard.polls; }
  std::vector<std::string> Trace() const { return controls.surface.canvas.TraceLines(); }

  test::TempFolder folder_;
  FakeControls controls{400, 300};
  CountingKeyboard keyboard;
  FixedClock clock;
  TMainWindow window{controls, keyboard, clock};
};

TEST_F(Window, FirstShowLaysOutLabelsAndFitsButDrawsNothing) {
  WriteDrawing();
  Show();
  EXPECT_TRUE(window.IsShown());
  EXPECT_FALSE(window.OkPressed());
  EXPECT_EQ(controls.window.left, 50);
  EXPECT_EQ(controls.window.top, 50);
  EXPECT_EQ(controls.window.width, 480);
  EXPECT_EQ(controls.window.height, 480);
  EXPECT_EQ(controls.p3w, 185);
  EXPECT_EQ(controls.p4h, 200);
  EXPECT_EQ(controls.labels[WindowLabel::Label2], u"(新規)");
  EXPECT_EQ(controls.labels[WindowLabel::Label3],
            u"（Jw_cadが見つかりません：同梱画像は確認できません）");
  EXPECT_EQ(controls.labels[WindowLabel::Label4], u"---");
  EXPECT_EQ(controls.labels[WindowLabel::Label5], u"---");
  EXPECT_EQ(controls.labels[WindowLabel::LabelM], u"");
  EXPECT_EQ(controls.labels[WindowLabel::LabelN], u"");
  EXPECT_TRUE(controls.list.empty());
  EXPECT_EQ(window.Preview.Grid.grd, 0);
  EXPECT_EQ(window.Preview.View.DispW, 400);
  EXPECT_DOUBLE_EQ(window.Preview.View.DispScale, 1.2);  // extents -100..200 x -100..100
  EXPECT_TRUE(Trace().empty());
  EXPECT_EQ(window.BackBuffer(), nullptr);
}

// A drawing file given at the start is read whole, whatever its name; the label shows its own
// name. A file that cannot be read leaves an empty drawing, a label that says so (never "(新規)")
// and a message box, the last step of the show, that names the file and the fault.
TEST_F(Window, OpensADrawingFileAndSaysWhyAFileCannotBeRead) {
  testing::TestPrefix prefix;  // no drive holds the folder: the name is the host path
  const std::string drawing = test::ReadFixture("imgtest-packed.jww");
  Write("plan.txt", drawing);
  window.Show({FromUtf8(Path("plan.txt")), Path("vesk.dat"), nullptr});
  EXPECT_EQ(controls.labels[WindowLabel::Label2], FromUtf8(Path("plan.txt")));
  EXPECT_EQ(window.Preview.JG.EntTextN, 45);
  EXPECT_EQ(window.Preview.Drawing.pictures.size(), 2u);
  EXPECT_TRUE(window.Load().ok());
  EXPECT_EQ(window.LoadErrorText(), "");
  EXPECT_EQ(controls.message, u"");

  Write("cut.jww", drawing.substr(0, 15000));
  const struct {
    const char* file;
    std::u16string reason;  // in the message box
    std::string text;       // for standard error, after the file's name
  } cases[] = {
      {"cut.jww", u"図面ファイルが 14835 バイト目で壊れています（", ": byte 14835: "},
      {"none.txt", u"ファイルがありません。", ": no such file"},
      {"", u"ファイルではありません", ": not a file"},  // the folder itself
  };
  for (const auto& c : cases) {
    FakeControls ui;
    TMainWindow other{ui, keyboard, clock};
    const std::u16string file = FromUtf8(Path(c.file));
    other.Show({file, Path("vesk.dat"), nullptr});
    EXPECT_EQ(other.Preview.JG.EntN, 0) << c.file;
    EXPECT_EQ(ui.labels[WindowLabel::Label2], u"(読込失敗) " + file);
    ASSERT_FALSE(ui.events.empty());
    EXPECT_EQ(ui.events.back(), "message") << c.file;
    EXPECT_NE(ui.message.find(u"\n" + file + u"\n"), std::u16string::npos) << c.file;
    EXPECT_NE(ui.message.find(c.reason), std::u16string::npos) << ToUtf8(ui.message);
    EXPECT_EQ(other.LoadErrorText().rfind(Path(c.file) + c.text, 0), 0u) << other.LoadErrorText();
    // The window still works: a search finds nothing and says so.
    other.Search();
    EXPECT_EQ(ui.list, std::vector<std::u16string>{u"画像参照文字数：0"}) << c.file;
  }
}

// The help line says when the selection holds blocks, whose contents the exchange file leaves out.
TEST_F(Window, SelectionWithBlocksSaysTheyAreNotSearched) {
  WriteDrawing("BL 0 0 \"DOOR\r\n#\r\n");
  Show();
  EXPECT_EQ(controls.labels[WindowLabel::LabelN], u"ブロック内の画像参照は検索されません");
}

TEST_F(Window, IndicatedPointsForceTheGridWhichOkSavesAsOn) {
  WriteDrawing();
  Write("JWC_TEMP.TXT", Read("JWC_TEMP.TXT") + "hp1 30 40\r\nhp2 50 60\r\n");
  Show();
  EXPECT_EQ(window.Preview.Grid.grd, 1);
  EXPECT_EQ(window.Preview.Grid.grdx, 30);
  EXPECT_EQ(window.Preview.Grid.grdy, 40);
  controls.window = {70, 80, 600, 500};
  controls.p3w = 210;
  controls.p4h = 150;
  window.OK();
  EXPECT_EQ(controls.closeRequests, 1);
  window.Close();
  EXPECT_EQ(Read("vesk.dat"),
            "\xEF\xBB\xBF"
            "70\r\n80\r\n600\r\n500\r\n1\r\n10\r\n210\r\n150\r\n");
}

TEST_F(Window, CloseWithoutOkLeavesTheSettingsFile) {
  Write("vesk.dat", "100\r\n");
  WriteDrawing();
  Show();
  EXPECT_EQ(controls.window.left, 100);
  controls.window = {300, 300, 700, 700};
  window.Close();
  EXPECT_EQ(Read("vesk.dat"), "100\r\n");
  EXPECT_FALSE(window.IsShown());
  window.Paint();
  EXPECT_TRUE(Trace().empty());
}

TEST_F(Window, FirstPaintFitsAndDrawsThenPaintsOnlyCopyTheBackBuffer) {
  WriteDrawing();
  Show();
  window.Preview.View.DispScale = 99;  // the first paint fits again
  window.Paint();
  EXPECT_DOUBLE_EQ(window.Preview.View.DispScale, 1.2);  // extents -100..200 x -100..100
  const int onePass = DrawPasses();
  EXPECT_GT(onePass, 0);
  ASSERT_NE(window.BackBuffer(), nullptr);
  EXPECT_EQ(controls.surface.log, std::vector<std::string>{"COPY 400 300 #1"});
  EXPECT_EQ(controls.shown, 1);
  const std::size_t drawn = Trace().size();
  EXPECT_EQ(Trace()[1], "RECT 0 0 399 299 pen=00ffff,0,solid,copy brush=ffffff,clear");

  window.Paint();
  controls.surface.Resize(300, 200);  // smaller: the picture covers the area
  window.Paint();
  EXPECT_EQ(DrawPasses(), onePass);
  EXPECT_EQ(Trace().size(), drawn);
  EXPECT_EQ(controls.surface.log,
            (std::vector<std::string>{"COPY 400 300 #1", "BLIT #1 0 0", "BLIT #1 0 0"}));
}

TEST_F(Window, GrownPaintAreaShowsTheBlueFrameBesideTheOldPicture) {
  WriteDrawing();
  Show();
  window.Paint();
  controls.surface.canvas.ClearOps();
  controls.surface.Resize(450, 300);  // a splitter drag: no window resize
  window.Paint();
  EXPECT_EQ(Trace(), (std::vector<std::string>{
                         "RECT 0 0 450 300 pen=ffffff,1,solid,copy brush=ffffff,solid",
                         "RECT 0 0 449 299 pen=0000ff,0,solid,copy brush=ffffff,clear",
                     }));
  EXPECT_EQ(controls.surface.log.back(), "BLIT #1 0 0");
  EXPECT_EQ(window.Preview.View.DispW, 400);

  // The next redraw fills and frames the whole grown area.
  controls.surface.canvas.ClearOps();
  window.DrawView();
  EXPECT_EQ(Trace()[0], "RECT 0 0 450 300 pen=ffffff,1,solid,copy brush=ffffff,solid");
  EXPECT_EQ(controls.surface.log.back(), "COPY 450 300 #2");
}

// A resize keeps the view's centre and scale and shows the last picture where the new view puts
// it at once; picks and jumps then agree with what is seen. One redraw follows the last resize,
// later when the last redraw was slow.
TEST_F(Window, ResizeMovesTheOldPictureWithTheViewThenRedrawsOnce) {
  WriteDrawing();
  Show();
  window.Paint();
  const int onePass = DrawPasses();
  const TViewWindow before = window.Preview.View;
  std::vector<std::string>& log = controls.surface.log;
  controls.surface.Resize(500, 200);
  window.Resize();
  controls.surface.Resize(600, 100);
  window.Resize();
  window.Paint();
  const TViewWindow& v = window.Preview.View;
  EXPECT_EQ(v.DispW, 600);
  EXPECT_EQ(v.DispH, 100);
  EXPECT_DOUBLE_EQ(v.DispScale, before.DispScale);
  EXPECT_DOUBLE_EQ((v.DispX1 + v.DispX2) / 2, (before.DispX1 + before.DispX2) / 2);
  EXPECT_DOUBLE_EQ((v.DispY1 + v.DispY2) / 2, (before.DispY1 + before.DispY2) / 2);
  EXPECT_DOUBLE_EQ(v.DispX2 - v.DispX1, 600 / before.DispScale);
  EXPECT_EQ(DrawPasses(), onePass);
  EXPECT_EQ(controls.redrawRequests, 2);
  EXPECT_EQ(controls.redrawDelayMs, 0);
  // The 400 x 300 picture's middle row band, unscaled, 100 pixels right of where it was.
  EXPECT_EQ(log.back(), "STRETCH #1 0 100 400 100 TO 100 0 400 100");
  EXPECT_EQ(log[log.size() - 2], log.back());  // the paint shows the same
  window.RunPendingRedraw();
  window.RunPendingRedraw();
  EXPECT_EQ(DrawPasses(), 2 * onePass);
  EXPECT_EQ(log.back(), "COPY 600 100 #2");

  controls.surface.clock = &clock;
  controls.surface.slowPixelsMs = static_cast<int>(kSlowRedrawMs) + 10;
  window.DrawView();
  controls.surface.Resize(400, 300);
  window.Resize();
  EXPECT_EQ(controls.redrawDelayMs, kZoomSettleMs);
  EXPECT_TRUE(window.RedrawPending());
}

TEST_F(Window, ResizeBeforeTheFirstShowDoesNothing) {
  window.Resize();
  window.Paint();
  window.Search();
  EXPECT_EQ(window.Preview.View.DispW, 0);
  EXPECT_TRUE(Trace().empty());
  EXPECT_TRUE(controls.events.empty());
}

TEST_F(Window, SearchRedrawsWithRingsThenFillsLabelsAndList) {
  WriteDrawing(
      "cn0 2 2 0 4\r\nch 10 10 8 0 \"^@BMa-rather-long-picture-name.jpg,20,10\r\n"
      "ch 10 20 8 0 \"plain\r\nch 20 20 8 0 \"^@BMb.jpg\r\n");
  Show();
  window.Paint();
  const int onePass = DrawPasses();
  controls.events.clear();
  window.Search();
  EXPECT_EQ(DrawPasses(), 2 * onePass);
  EXPECT_EQ(controls.surface.copies, 2);
  // No host program: no message about its auto-save folder; the label and the header's tooltip
  // say why packed pictures cannot be checked.
  EXPECT_EQ(controls.events, (std::vector<std::string>{"label", "label", "list"}));
  EXPECT_EQ(controls.labels[WindowLabel::Label4], kUnknownAutoSaveDir);
  EXPECT_EQ(controls.tips.at(0), kHostNotFoundNote);
  EXPECT_EQ(controls.list,
            (std::vector<std::u16string>{u"画像参照文字数：2",
                                         u"a-rather-long-picture-name.jpg　？", u"b.jpg　？"}));
  EXPECT_EQ(controls.scrollWidth, 32 * 7 + 8);
  EXPECT_EQ(window.SearchResult().references.size(), 2u);
  std::size_t rings = 0;
  for (const TraceOp& op : controls.surface.canvas.Ops())
    rings += op.kind == TraceKind::Line && op.pen.color == 0x0000FF && op.pen.width == 3;
  EXPECT_EQ(rings, 2u * 72u);
}

TEST_F(Window, ListLinesHaveTipsAndTheListCopiesToTheClipboard) {
  WriteDrawing("ch 10 10 8 0 \"^@BMC:\\gone\\a.jpg,20,10\r\nch 20 20 8 0 \"^@BMb.jpg\r\n");
  Show();
  window.CopyList();  // nothing listed yet: the clipboard is left alone
  EXPECT_EQ(controls.clipboard, u"");
  window.Paint();
  window.Search();
  EXPECT_EQ(controls.tips, (std::vector<std::u16string>{
                               std::u16string(kHostNotFoundNote),
                               u"確認したパス：C:\\gone\\a.jpg\n理由：フォルダがありません",
                               u"理由：図面が保存されていないため、相対パスの場所が分かりません"}));
  window.CopyList();
  EXPECT_EQ(controls.clipboard, window.SearchResult().CopyText());
  EXPECT_EQ(controls.clipboard.substr(0, controls.clipboard.find(u'\n')),
            u"ファイル名\t状態\t確認したパス\t理由");
}

TEST_F(Window, CandidatesFillInAfterTheListAndTheMenuActsOnThem) {
  testing::TestPrefix prefix;
  prefix.Write("drive_c/w/old/img/a.jpg");
  Write("JWC_TEMP.TXT",
        "hq\r\nfile=C:\\w\\plan.jww\r\nlg0\r\nly0\r\nlc2\r\nlt1\r\n 0 0 200 100\r\n"
        "ch 10 10 8 0 \"^@BMimg\\a.jpg,20,10\r\n");
  Show();
  window.Paint();
  window.Search();
  // The list first, then the search in slices that the front end asks for one at a time.
  EXPECT_EQ(controls.list, (std::vector<std::u16string>{u"画像参照文字数：1", u"img\\a.jpg　×",
                                                        u"候補を検索中…（Escで中止）"}));
  EXPECT_EQ(controls.continueRequests, 1);
  for (int slices = 0; slices < 100 && window.Candidates() && !window.Candidates()->Search().Done();
       ++slices) {
    window.ContinueCandidateSearch();
  }
  EXPECT_EQ(controls.list, (std::vector<std::u16string>{u"画像参照文字数：1", u"img\\a.jpg　×",
                                                        u"　→ 候補: C:\\w\\old\\img\\a.jpg"}));
  EXPECT_TRUE(controls.tips[1].ends_with(u"\n候補：\nC:\\w\\old\\img\\a.jpg"));
  const int requests = controls.continueRequests;
  window.ContinueCandidateSearch();  // a late call after the end does nothing
  EXPECT_EQ(controls.continueRequests, requests);

  window.OpenCandidateFolder(2);
  window.CopyCandidatePath(1);
  EXPECT_EQ(controls.shownInFileManager, std::vector<std::u16string>{u"C:\\w\\old\\img\\a.jpg"});
  EXPECT_EQ(controls.clipboard, u"C:\\w\\old\\img\\a.jpg");
  controls.events.clear();
  window.OpenCandidateFolder(0);  // the header has no candidate
  window.CopyCandidatePath(7);
  EXPECT_EQ(controls.events, (std::vector<std::string>{"beep", "beep"}));
  // The menu offers the candidate's entries only where there is one: the missing line and its
  // candidate line.
  EXPECT_EQ((std::vector<bool>{window.HasCandidate(0), window.HasCandidate(1),
                               window.HasCandidate(2), window.HasCandidate(7)}),
            (std::vector<bool>{false, true, true, false}));
  // A file manager that cannot be started is told, never passed over.
  controls.fileManagerStarts = false;
  controls.events.clear();
  window.OpenCandidateFolder(1);
  EXPECT_EQ(controls.events, std::vector<std::string>{"message"});
  EXPECT_EQ(controls.message, u"候補のフォルダを開けませんでした。\nC:\\w\\old\\img\\");
  // A candidate line jumps to its reference as the reference's own line does.
  const int passes = DrawPasses();
  window.ListDoubleClick(2);
  EXPECT_GT(DrawPasses(), passes);

  // Escape stops a search under way; the list says so.
  window.Search();
  EXPECT_TRUE(window.KeyDown(kVkEscape, false, CursorZone::Elsewhere));
  EXPECT_EQ(controls.list.back(), u"候補の検索は中止で打ち切りました");
  EXPECT_TRUE(window.Candidates()->Search().Cuts().stopped);
}

TEST(WindowCommands, KeysGiveTheirCommand) {
  using B = WindowButton;
  using C = WindowCommand;
  const struct {
    int key;
    bool alt;
    bool ctrl;
    B focused;
    C want;
  } cases[] = {
      {kVkReturn, false, false, B::kNone, C::kOk},        // the default button
      {kVkReturn, false, false, B::kOk, C::kOk},          //
      {kVkReturn, false, false, B::kSearch, C::kSearch},  // the focused button
      {kVkReturn, true, false, B::kNone, C::kNone},       //
      {kVkS, true, false, B::kOk, C::kSearch},            // whatever has the focus
      {kVkY, true, false, B::kSearch, C::kOk},            //
      {kVkC, false, true, B::kNone, C::kCopyList},        //
      {kVkS, false, false, B::kNone, C::kNone},           // a plain letter is the control's
      {kVkC, true, false, B::kNone, C::kNone},            //
      {kVkS, false, true, B::kNone, C::kNone},            //
      {kVkS, true, true, B::kNone, C::kNone},             // AltGr
      {kVkEscape, false, false, B::kNone, C::kNone},      //
  };
  for (const auto& c : cases)
    EXPECT_EQ(CommandOfKey(c.key, c.alt, c.ctrl, c.focused), c.want)
        << c.key << " alt " << c.alt << " ctrl " << c.ctrl;
}

// Alt+S searches once and leaves the focus alone, so Enter then means ＯＫ; the close that
// follows saves once however often the toolkit reports it.
TEST_F(Window, CommandKeysSearchOkAndCopyAndTheCloseCountsOnce) {
  WriteDrawing("ch 20 20 8 0 \"^@BMb.jpg\r\n");
  Show();
  window.Paint();
  EXPECT_FALSE(window.CommandKey(kVkS, false, false, WindowButton::kNone));
  EXPECT_TRUE(controls.list.empty());
  EXPECT_TRUE(window.CommandKey(kVkS, true, false, WindowButton::kNone));
  EXPECT_EQ(controls.list.size(), 2u);
  EXPECT_TRUE(window.CommandKey(kVkC, false, true, WindowButton::kNone));
  EXPECT_EQ(controls.clipboard, window.SearchResult().CopyText());
  EXPECT_EQ(controls.closeRequests, 0);
  EXPECT_TRUE(window.CommandKey(kVkReturn, false, false, WindowButton::kNone));
  EXPECT_EQ(controls.closeRequests, 1);
  window.Close();
  std::remove(Path("vesk.dat").c_str());
  window.Close();
  EXPECT_EQ(Read("vesk.dat"), "");
}

// Without a .jww association the host program is Jw_win.exe beside the exchange file, and the
// label says where it came from.
TEST_F(Window, HostProgramBesideTheExchangeFileWithoutTheRegistry) {
  testing::TestPrefix prefix;
  prefix.Write("drive_c/jwbat/Jw_win.exe");
  prefix.Write("drive_c/jwbat/JWC_TEMP.TXT", "hq\r\nfile=\r\n 0 0 200 100\r\n");
  window.Show(
      {FromUtf8((prefix.DriveC() / "jwbat" / "JWC_TEMP.TXT").string()), Path("vesk.dat"), nullptr});
  EXPECT_EQ(window.HostProgram().path, u"C:\\jwbat\\Jw_win.exe");
  EXPECT_EQ(controls.labels[WindowLabel::Label3],
            u"C:\\jwbat\\Jw_win.exe（関連付けなし：交換ファイルのフォルダ）");
  window.Paint();
  window.Search();  // the settings file is looked for beside it: none, so its own folder
  EXPECT_EQ(controls.labels[WindowLabel::Label4], u"C:\\jwbat\\");
  EXPECT_TRUE(std::find(controls.events.begin(), controls.events.end(), "message") ==
              controls.events.end());
  // A known host whose auto-save folder is missing: the user is told at the search.
  prefix.Write("drive_c/jwbat/jw_win.jwf", "AUTOSAVEDIR=C:\\gone\r\n");
  controls.events.clear();
  window.Search();
  EXPECT_EQ(controls.events,
            (std::vector<std::string>{"label", "beep", "message", "label", "list"}));
  EXPECT_EQ(controls.message, kMissingAutoSaveDirMessage);
}

TEST_F(Window, EscapeHeldAtTheStartWaitsAndDuringARedrawLeavesAPartialPicture) {
  std::string lines;
  for (int i = 0; i < 50; ++i)
    lines += " 0 " + std::to_string(i) + " 100 " + std::to_string(i) + "\r\n";
  WriteDrawing(lines);
  {
    ReleasingKeyboard held(5);
    TMainWindow w(controls, held, clock);
    w.Show({FromUtf8(Path("JWC_TEMP.TXT")), Path("vesk.dat"), nullptr});
    w.Paint();
    EXPECT_GT(held.polls, 5);
    std::size_t lines = 0;
    for (const TraceOp& op : controls.surface.canvas.Ops())
      lines += op.kind == TraceKind::Line && op.pen.color == 0x000000;
    EXPECT_EQ(lines, 51u);
  }
  controls.surface.canvas.ClearOps();
  controls.surface.log.clear();
  CountingKeyboard pressed(3);  // pressed after the wait and the first ten lines
  TMainWindow w(controls, pressed, clock);
  w.Show({FromUtf8(Path("JWC_TEMP.TXT")), Path("vesk.dat"), nullptr});
  w.Paint();
  std::size_t drawn = 0;
  for (const TraceOp& op : controls.surface.canvas.Ops())
    drawn += op.kind == TraceKind::Line && op.pen.color == 0x000000;
  EXPECT_LT(drawn, 51u);
  EXPECT_EQ(controls.surface.log, std::vector<std::string>{"COPY 400 300 #2"});
}

TEST_F(Window, WindowOffEveryScreenComesBackAndHugeSizesShrink) {
  struct Case {
    const char* settings;
    ScreenRect want;
  } cases[] = {
      {"5000\r\n5000\r\n600\r\n500\r\n", {50, 50, 600, 500}},
      {"-700\r\n100\r\n600\r\n500\r\n", {50, 50, 600, 500}},
      {"-500\r\n100\r\n600\r\n500\r\n", {-500, 100, 600, 500}},            // partly visible
      {"1900\r\n0\r\n600\r\n500\r\n", {1900, 0, 600, 500}},                // on the second screen
      {"10\r\n10\r\n1000000000\r\n1000000000\r\n", {10, 10, 2560, 1440}},  // the largest screen
      {"x\r\ny\r\nz\r\nw\r\n", {0, 0, 320, 320}},
  };
  controls.screens = {{0, 0, 1920, 1080}, {1920, -200, 2560, 1440}};
  WriteDrawing();
  for (const Case& c : cases) {
    Write("vesk.dat", c.settings);
    FakeControls ui;
    ui.screens = controls.screens;
    TMainWindow w(ui, keyboard, clock);
    w.Show({FromUtf8(Path("JWC_TEMP.TXT")), Path("vesk.dat"), nullptr});
    EXPECT_EQ(ui.window.left, c.want.left) << c.settings;
    EXPECT_EQ(ui.window.top, c.want.top) << c.settings;
    EXPECT_EQ(ui.window.width, c.want.width) << c.settings;
    EXPECT_EQ(ui.window.height, c.want.height) << c.settings;
  }
}

TEST_F(Window, BadInputNeverBreaksTheWindow) {
  // No exchange file, a settings file with a NaN grid, a paint area of no size, failing copies.
  Write("vesk.dat", "1\r\n1\r\n400\r\n400\r\n1\r\nnan\r\n100\r\n100\r\n");
  Show();
  EXPECT_EQ(controls.labels[WindowLabel::Label2], u"(読込失敗) " + FromUtf8(Path("JWC_TEMP.TXT")));
  controls.surface.failCopies = true;
  controls.surface.Resize(0, 0);
  window.Resize();
  window.Paint();
  controls.surface.Resize(200, 100);
  window.Paint();
  window.Paint();  // still no back buffer: fits and redraws again
  EXPECT_EQ(window.BackBuffer(), nullptr);
  window.Search();
  EXPECT_EQ(controls.list, std::vector<std::u16string>{u"画像参照文字数：0"});
  window.OK();
  window.Close();
  EXPECT_EQ(Read("vesk.dat").substr(0, 3), "\xEF\xBB\xBF");
}

TEST_F(Window, HostileSettingsStillOpenAndDraw) {
  std::string million;
  for (int i = 0; i < 1000000; ++i)
    million += "7\r\n";
  const struct {
    const char* name;
    std::string settings;
    int grid;  // 1: grid lines are drawn
  } cases[] = {
      {"letters", "a\r\nb\r\nc\r\nd\r\ne\r\nf\r\ng\r\nh\r\n", 0},
      {"a million lines", million, 0},
      {"spacing 0", "50\r\n50\r\n480\r\n480\r\n1\r\n0\r\n", 0},
      {"spacing -1", "50\r\n50\r\n480\r\n480\r\n1\r\n-1\r\n", 0},
      {"spacing NaN", "50\r\n50\r\n480\r\n480\r\n1\r\nnan\r\n", 0},
      {"spacing 100", "50\r\n50\r\n480\r\n480\r\n1\r\n100\r\n", 1},
      {"a width of 10^9", "0\r\n0\r\n1000000000\r\n1000000000\r\n0\r\n10\r\n1000000000\r\n", 0},
  };
  WriteDrawing();
  for (const auto& c : cases) {
    Write("vesk.dat", c.settings);
    FakeControls ui;
    TMainWindow w(ui, keyboard, clock);
    w.Show({FromUtf8(Path("JWC_TEMP.TXT")), Path("vesk.dat"), nullptr});
    w.Paint();
    EXPECT_LE(ui.window.width, 1920) << c.name;
    std::size_t gridLines = 0;
    for (const TraceOp& op : ui.surface.canvas.Ops())
      gridLines += op.kind == TraceKind::Line && op.pen.color == kGridColor;
    EXPECT_EQ(gridLines > 0, c.grid == 1) << c.name;
    EXPECT_NE(w.BackBuffer(), nullptr) << c.name;
  }
}

TEST_F(Window, WheelAndKeysRedrawOnlyWhenTheViewChanges) {
  WriteDrawing();
  Show();
  window.Paint();
  const double scale = window.Preview.View.DispScale;
  const int passes = DrawPasses();
  EXPECT_FALSE(window.MouseWheel(-1, 100, 100, false));  // over the list: its own scrolling
  EXPECT_EQ(DrawPasses(), passes);
  EXPECT_TRUE(window.MouseWheel(-1, 100, 100, true));
  EXPECT_DOUBLE_EQ(window.Preview.View.DispScale, scale * 1.5);
  window.RunPendingRedraw();
  EXPECT_GT(DrawPasses(), passes);
  EXPECT_FALSE(window.KeyDown(kVkLeft, false, CursorZone::RightPanel));
  EXPECT_TRUE(window.KeyDown(kVkHome, false, CursorZone::Elsewhere));
  EXPECT_DOUBLE_EQ(window.Preview.View.DispScale, scale);
  EXPECT_TRUE(window.KeyDown(kVkEscape, false, CursorZone::PaintArea));
}

// The wheel and Page Up and Page Down show the last finished picture stretched to the new view at
// once; one redraw of the last view follows when the front end's wait has ended.
TEST_F(Window, ZoomsShowTheStretchedPictureAndRedrawOnceLater) {
  WriteDrawing();
  Show();
  window.Paint();
  std::vector<std::string>& log = controls.surface.log;
  log.clear();
  const int passes = DrawPasses();
  window.MouseWheel(-1, 100, 100, true);
  window.MouseWheel(-1, 100, 100, true);
  window.KeyDown(kVkPageDown, false, CursorZone::PaintArea);
  window.Paint();
  EXPECT_EQ(DrawPasses(), passes);
  EXPECT_EQ(controls.redrawRequests, 3);  // each zoom starts the wait anew
  ASSERT_EQ(log.size(), 4u);
  for (const std::string& line : log)
    EXPECT_EQ(line.substr(0, 11), "STRETCH #1 ") << line;
  // In all, pixel (x, y) of the 400 x 300 picture lands at (1.5 x - 16.7, 1.5 y - 33.3).
  EXPECT_EQ(log[2], "STRETCH #1 11 22 267 201 TO 0 0 400 301");
  EXPECT_EQ(log[3], log[2]);  // a paint shows the same

  window.RunPendingRedraw();
  window.RunPendingRedraw();
  EXPECT_EQ(log.back(), "COPY 400 300 #2");
  EXPECT_EQ(log.size(), 5u);
  const int onePass = DrawPasses() - passes;
  window.DrawView();
  EXPECT_EQ(DrawPasses() - passes, 2 * onePass);
  EXPECT_FALSE(window.RedrawPending());
}

// After a quick redraw a zoom's redraw runs as soon as the front end can; after a slow one it
// waits for the wheel to rest.
TEST_F(Window, ZoomRedrawWaitsForTheWheelOnlyAfterASlowRedraw) {
  WriteDrawing();
  Show();
  window.Paint();
  window.MouseWheel(-1, 100, 100, true);
  EXPECT_EQ(controls.redrawDelayMs, 0);
  controls.surface.clock = &clock;
  controls.surface.slowPixelsMs = static_cast<int>(kSlowRedrawMs) + 10;
  window.RunPendingRedraw();
  controls.surface.slowPixelsMs = 0;
  window.MouseWheel(-1, 100, 100, true);
  EXPECT_EQ(controls.redrawDelayMs, kZoomSettleMs);
  window.RunPendingRedraw();
  window.MouseWheel(1, 100, 100, true);
  EXPECT_EQ(controls.redrawDelayMs, 0);
}

// What reads the screen as the finished picture of the view runs a redraw that is due first: the
// snapshot of a middle drag and the pick square; a zoom out leaves the background around the
// shrunk picture.
TEST_F(Window, ADueRedrawRunsBeforeTheSnapshotAndThePick) {
  WriteDrawing();
  Show();
  window.Paint();
  std::vector<std::string>& log = controls.surface.log;
  window.MouseWheel(1, 200, 150, true);
  // Two thirds the size in the middle, the background in the bands around it.
  EXPECT_EQ(log.back(), "STRETCH #1 0 0 400 300 TO 67 50 266 200");
  const std::vector<std::string> trace = Trace();
  const char* bands[] = {"RECT 0 0 400 50 ", "RECT 0 250 400 300 ", "RECT 0 50 67 250 ",
                         "RECT 333 50 400 250 "};
  for (int i = 0; i < 4; ++i)
    EXPECT_EQ(trace[trace.size() - 4 + i].rfind(bands[i], 0), 0u) << trace[trace.size() - 4 + i];
  window.MouseDown(kMouseMiddle, 10, 10);
  EXPECT_EQ(std::vector<std::string>(log.end() - 2, log.end()),
            (std::vector<std::string>{"COPY 400 300 #2", "COPY 400 300 #3"}));
  window.MouseUp(10, 10);
  window.MouseWheel(1, 200, 150, true);
  const std::size_t copies = log.size();
  window.MouseDown(kMouseLeft, 10, 10);
  EXPECT_EQ(log.size(), copies + 1);  // the redraw's copy
  EXPECT_FALSE(window.RedrawPending());
  window.MouseWheel(1, 200, 150, true);
  window.Close();
  EXPECT_FALSE(window.RedrawPending());
}

TEST_F(Window, MiddleDragShowsTheSnapshotThenPans) {
  WriteDrawing();
  Show();
  window.Paint();
  controls.surface.log.clear();
  const double x = WorldX(window.Preview.View, 50);
  window.MouseDown(kMouseMiddle, 50, 60);
  window.MouseMove(70, 40);
  window.MouseUp(80, 30);
  // The snapshot follows the mouse; the release redraws into a new back buffer.
  EXPECT_EQ(controls.surface.log,
            (std::vector<std::string>{"COPY 400 300 #2", "BLIT #2 20 -20", "COPY 400 300 #3"}));
  EXPECT_EQ(window.Snapshot(), nullptr);
  EXPECT_NEAR(WorldX(window.Preview.View, 80), x, 1e-9);
}

TEST_F(Window, RubberBandInXorAndAPickSquareThatTheNextPaintRemoves) {
  WriteDrawing();
  Show();
  window.Paint();
  const std::size_t drawn = Trace().size();
  window.MouseDown(kMouseLeft | kMouseRight, 100, 100);
  window.MouseMove(150, 120);
  window.MouseMove(160, 130);
  const std::vector<std::string> trace = Trace();
  const std::vector<std::string> band(trace.begin() + static_cast<long>(drawn), trace.end());
  EXPECT_EQ(band, (std::vector<std::string>{
                      "RECT 100 100 150 120 pen=00ffff,3,solid,xor brush=000000,clear",
                      "RECT 100 100 150 120 pen=00ffff,3,solid,xor brush=000000,clear",
                      "RECT 100 100 160 130 pen=00ffff,3,solid,xor brush=000000,clear"}));
  window.MouseUp(160, 130);  // removes the band, zooms and redraws
  window.MouseUp(160, 130);  // the second button: nothing

  // Back to the whole drawing: the line's end (200, 100) is where the pick square goes, on the
  // screen only.
  window.KeyDown(kVkHome, false, CursorZone::PaintArea);
  const TViewWindow& v = window.Preview.View;
  const int px = PixelX(v, 200);
  const int py = PixelY(v, 100);
  controls.surface.log.clear();
  window.MouseDown(kMouseLeft, px - 2, py + 3);
  window.MouseUp(px - 2, py + 3);
  EXPECT_EQ(Trace().back(), "RECT " + std::to_string(px - 5) + " " + std::to_string(py + 5) + " " +
                                std::to_string(px + 5) + " " + std::to_string(py - 5) +
                                " pen=000000,2,solid,copy brush=ffffff,clear");
  EXPECT_TRUE(controls.surface.log.empty());  // not copied into the back buffer
  window.Paint();
  EXPECT_EQ(controls.surface.log.back().substr(0, 5), "BLIT ");
}

}  // namespace
}  // namespace vesk
