// Vesk.exe's window in this process, hidden: what the model asks of it comes back as the window's
// own messages, and the list's menu reaches the model.

#include "win32/window/win32_main_window.h"

#include <gtest/gtest.h>
#include <shellapi.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "app/settings_file.h"
#include "platform/file_manager.h"
#include "support/fakes.h"
#include "support/temp_folder.h"

namespace vesk {
namespace {

class Win32Window : public ::testing::Test {
 protected:
  void SetUp() override {
    // Wine makes windows only on an X screen; the ctest win32.window_in_process gives one.
    if (GetEnvironmentVariableW(L"DISPLAY", nullptr, 0) == 0) GTEST_SKIP() << "no X screen";
    ASSERT_TRUE(window_.Create(GetModuleHandleW(nullptr)));
    list_ = FindWindowExW(window_.Handle(), nullptr, L"ListBox", nullptr);
    ASSERT_NE(list_, nullptr);
  }
  // A drawing in proj\ whose picture img\a.jpg was moved to proj\old\img\.
  void StartOnAMovedPicture() {
    const std::filesystem::path proj = folder_.Dir() / "proj";
    std::filesystem::create_directories(proj / "old" / "img");
    folder_.Write("proj/old/img/a.jpg", "JPEG");
    candidate_ = (proj / "old" / "img" / "a.jpg").wstring();
    folder_.Write("proj/JWC_TEMP.TXT", "hq\r\nfile=" + (proj / "plan.jww").string() +
                                           "\r\nlg0\r\nly0\r\nlc2\r\nlt1\r\n 0 0 200 100\r\n"
                                           "ch 10 10 8 0 \"^@BMimg\\a.jpg,20,10\r\n");
    // A list panel wide enough that the list shows its lines whole, not fitted to its width.
    folder_.Write("Vesk.dat",
                  "\xEF\xBB\xBF"
                  "50\r\n50\r\n1800\r\n600\r\n0\r\n10\r\n1600\r\n200\r\n");
    window_.Start({(proj / "JWC_TEMP.TXT").u16string(), folder_.Dir() / "Vesk.dat", nullptr},
                  SW_HIDE);
  }
  // Handles the window's messages until the candidate search has ended, for at most 20 s.
  void RunUntilTheSearchEnds() {
    const ULONGLONG end = GetTickCount64() + 20000;
    const auto running = [this] {
      const PictureCandidates* c = window_.Model().Candidates();
      return c != nullptr && !c->Search().Done();
    };
    while (running() && GetTickCount64() < end) {
      MSG message;
      if (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        DispatchMessageW(&message);
      } else {
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 50, QS_ALLINPUT);
      }
    }
    ASSERT_FALSE(running());
  }
  std::vector<std::wstring> Lines() const {
    std::vector<std::wstring> lines;
    const int n = static_cast<int>(SendMessageW(list_, LB_GETCOUNT, 0, 0));
    for (int k = 0; k < n; ++k) {
      std::wstring line(SendMessageW(list_, LB_GETTEXTLEN, k, 0), L'\0');
      SendMessageW(list_, LB_GETTEXT, k, reinterpret_cast<LPARAM>(line.data()));
      lines.push_back(line);
    }
    return lines;
  }
  std::wstring Clipboard() const {
    std::wstring text;
    if (!OpenClipboard(window_.Handle())) return text;
    if (HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
      text = static_cast<const wchar_t*>(GlobalLock(data));
      GlobalUnlock(data);
    }
    CloseClipboard();
    return text;
  }

  test::TempFolder folder_;
  test::FixedClock clock_;
  NoKeyboard keyboard_;
  Win32MainWindow window_{keyboard_, clock_};
  HWND list_ = nullptr;
  std::wstring candidate_;
};

TEST_F(Win32Window, CandidatesFillInBetweenMessagesAndTheMenuCopiesOne) {
  StartOnAMovedPicture();
  window_.Apply({ModelCall::Kind::Search});
  // The list is shown before any folder is read; the search goes on from the message loop.
  EXPECT_EQ(Lines(), (std::vector<std::wstring>{L"画像参照文字数：1", L"img\\a.jpg　×",
                                                L"候補を検索中…（Escで中止）"}));
  RunUntilTheSearchEnds();
  EXPECT_EQ(Lines(), (std::vector<std::wstring>{L"画像参照文字数：1", L"img\\a.jpg　×",
                                                L"　→ 候補: " + candidate_}));

  // The menu's command on the missing line copies its best candidate.
  SendMessageW(list_, LB_SETCURSEL, 1, 0);
  SendMessageW(window_.Handle(), WM_COMMAND, MAKEWPARAM(kCopyCandidatePath, 0), 0);
  EXPECT_EQ(Clipboard(), candidate_);
}

TEST_F(Win32Window, EscapeStopsTheCandidateSearch) {
  StartOnAMovedPicture();
  window_.Apply({ModelCall::Kind::Search});
  MSG escape{};
  escape.hwnd = list_;
  escape.message = WM_KEYDOWN;
  escape.wParam = VK_ESCAPE;
  EXPECT_TRUE(window_.PreTranslate(escape));
  EXPECT_TRUE(window_.Model().Candidates()->Search().Cuts().stopped);
  EXPECT_EQ(Lines().back(), L"候補の検索は中止で打ち切りました");
}

// Minimising keeps the controls as they were laid out, and the window closed while minimised
// saves the place where it was shown, not the icon's.
TEST_F(Win32Window, MinimisedWindowKeepsItsLayoutAndSavesItsShownPlace) {
  StartOnAMovedPicture();
  const HWND frame = window_.Handle();
  ShowWindow(frame, SW_SHOWNOACTIVATE);
  const auto pump = [] {
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
      if (message.message != WM_QUIT) DispatchMessageW(&message);
    }
  };
  pump();
  const auto list_size = [this] {
    RECT r;
    GetClientRect(list_, &r);
    return std::pair(r.right, r.bottom);
  };
  const auto same_place = [](const ScreenRect& a, const ScreenRect& b) {
    return a.left == b.left && a.top == b.top && a.width == b.width && a.height == b.height;
  };
  const ScreenRect shown = window_.WindowRect();
  const auto list_shown = list_size();
  ASSERT_GT(list_shown.first, 0);

  ShowWindow(frame, SW_SHOWMINNOACTIVE);
  pump();
  ASSERT_TRUE(IsIconic(frame));
  EXPECT_TRUE(same_place(window_.WindowRect(), shown));
  EXPECT_EQ(list_size(), list_shown);
  ShowWindow(frame, SW_RESTORE);
  pump();
  EXPECT_TRUE(same_place(window_.WindowRect(), shown));
  EXPECT_EQ(list_size(), list_shown);

  ShowWindow(frame, SW_SHOWMINNOACTIVE);
  pump();
  window_.Apply({ModelCall::Kind::OK});
  const ULONGLONG end = GetTickCount64() + 5000;
  while (window_.Handle() != nullptr && GetTickCount64() < end)
    pump();
  ASSERT_EQ(window_.Handle(), nullptr);
  const TSettings saved = OpenDatFile(folder_.Dir() / "Vesk.dat");
  EXPECT_TRUE(same_place({saved.Fmx, saved.Fmy, saved.Fmw, saved.Fmh}, shown))
      << saved.Fmx << "," << saved.Fmy << " " << saved.Fmw << "x" << saved.Fmh;
}

// Explorer gets the path as one argument, as Windows splits a command line, whatever the path
// holds; a quote, which no Windows name holds, is refused.
TEST(FileManager, ExplorerGetsThePathAsOneArgument) {
  for (const std::u16string path :
       {u"C:\\w\\a.jpg", u"C:\\my pictures\\a b.jpg", u"C:\\w,x\\a,b.jpg",
        u"C:\\a&b %TEMP% ^x\\a.jpg", u"\\\\server\\共有\\画像\\ａ.jpg"}) {
    const std::u16string arguments = ExplorerSelectArguments(path);
    const std::wstring command =
        L"explorer.exe " + std::wstring(arguments.begin(), arguments.end());
    int argc = 0;
    wchar_t** argv = CommandLineToArgvW(command.c_str(), &argc);
    ASSERT_NE(argv, nullptr);
    ASSERT_EQ(argc, 2) << command;
    EXPECT_EQ(argv[1], L"/select," + std::wstring(path.begin(), path.end()));
    LocalFree(argv);
  }
  EXPECT_EQ(ExplorerSelectArguments(u"C:\\a\" /x\\b.jpg"), u"");
  EXPECT_EQ(ExplorerSelectArguments(u""), u"");
}

}  // namespace
}  // namespace vesk
