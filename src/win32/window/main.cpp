// Vesk.exe: the window that Jw_cad starts as an external transformation.

// First: the canvas must be declared without <windows.h>'s TextOut macro.
#include "win32/windows_api.h"

#include <commctrl.h>
#include <shellapi.h>

#include <filesystem>
#include <string>

#include "app/main_window.h"
#include "app/settings_file.h"
#include "app/window_form.h"
#include "platform/clock.h"
#include "platform/executable_path.h"
#include "platform/registry.h"
#include "win32/window/escape_key.h"
#include "win32/window/win32_main_window.h"

namespace {

// Differs from the 1 that wWinMain returns when the window cannot be created.
constexpr int kExitUsage = 2;

constexpr const wchar_t* kHelp =
    L"usage: Vesk.exe [FILE]\n"
    L"\n"
    L"Shows the selection that Jw_cad wrote for an external transformation, and lists the "
    L"pictures its texts reference (press 検索 (S)).\n"
    L"\n"
    L"FILE: the exchange file; by default JWC_TEMP.TXT beside this program. A Jw_cad drawing "
    L"(.jww) shows the whole drawing.\n"
    L"\n"
    L"The window's layout and grid are kept in Vesk.dat beside this program, or in "
    L"%APPDATA%\\Vesk when the program's folder is not writable. Holding Escape cuts a long "
    L"redraw short.";

// %APPDATA%\Vesk, or nothing when the variable is not set.
std::filesystem::path UserSettingsFolder() {
  wchar_t buffer[32768];
  const DWORD n = GetEnvironmentVariableW(L"APPDATA", buffer, 32768);
  // For a buffer that is too small the call returns the size it needs, so a count at or above the
  // buffer's length means that nothing usable was written.
  if (n == 0 || n >= 32768) return {};
  return std::filesystem::path(std::wstring(buffer, n)) / L"Vesk";
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int showCommand) {
  int argc = 0;
  wchar_t** argv = CommandLineToArgvW(GetCommandLineW(), &argc);
  const std::wstring title(vesk::form::kTitle.begin(), vesk::form::kTitle.end());
  std::wstring file;
  // Element 0 is the program itself. The null test covers a failed split, after which the program
  // starts as if it had no arguments.
  for (int i = 1; argv != nullptr && i < argc; ++i) {
    const std::wstring arg = argv[i];
    if (arg == L"--help" || arg == L"-h" || arg == L"/?") {
      MessageBoxW(nullptr, kHelp, title.c_str(), MB_OK);
      return 0;
    }
    // One file is accepted, so a second one is refused, as is an argument that begins with a dash
    // and is not a help switch.
    if (!file.empty() || arg.starts_with(L"-")) {
      MessageBoxW(nullptr, (L"unexpected argument '" + arg + L"'\n\n" + kHelp).c_str(),
                  title.c_str(), MB_OK | MB_ICONERROR);
      return kExitUsage;
    }
    file = arg;
  }
  LocalFree(argv);

  INITCOMMONCONTROLSEX controls{sizeof(controls), ICC_STANDARD_CLASSES | ICC_WIN95_CLASSES};
  // The control classes are registered before window.Create() makes controls of them.
  InitCommonControlsEx(&controls);

  const std::filesystem::path exe = vesk::ExecutablePath();
  vesk::WindowStart start;
  // The default is looked for beside the program, whatever the current folder is, while a named
  // file is taken as typed.
  start.exchangeFile = file.empty() ? (exe.parent_path() / L"JWC_TEMP.TXT").u16string()
                                    : std::u16string(file.begin(), file.end());
  start.settingsFile = vesk::SettingsFileFor(exe, UserSettingsFolder());
  const std::unique_ptr<vesk::ClassesRoot> classes = vesk::OpenClassesRoot();
  // start holds a bare pointer; classes stays the owner and, being declared before window,
  // outlives it.
  start.classes = classes.get();

  const vesk::EscapeKey keyboard;
  const vesk::SystemClock clock;
  vesk::Win32MainWindow window(keyboard, clock);
  if (!window.Create(instance)) return 1;
  window.Start(start, showCommand);

  MSG message;
  // Zero is WM_QUIT and -1 an error; both end the loop.
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    // PreTranslate comes first because IsDialogMessageW consumes keys such as Tab, Enter and the
    // arrows for moving between controls.
    if (window.PreTranslate(message)) continue;
    if (window.Handle() != nullptr && IsDialogMessageW(window.Handle(), &message)) continue;
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  return 0;
}
