/*
 * Connects the window's model to Windows in both directions. Messages come in through
 * PreTranslate, FrameProc, PaintBoxProc and ListProc, and turn into calls on model_, many of them
 * by way of Apply; the model answers through methods such as SetLabel, SetList, PaintArea and the
 * two timer requests. Layout is where changes of size, DPI, splitter position and note text meet,
 * and it ends by fitting the list's lines anew. Create must succeed before Start, since Start and
 * the model's calls work on the windows that Create makes.
 */
#include "win32/window/win32_main_window.h"

#include <commctrl.h>
#include <windowsx.h>

#include <algorithm>
#include <string>

#include "app/list_fit.h"
#include "app/settings_file.h"
#include "app/window_form.h"
#include "platform/file_manager.h"
#include "win32/window/form_layout.h"
#include "win32/window/ui_font.h"

namespace vesk {

namespace {

constexpr wchar_t kFrameClass[] = L"VeskForm1";
constexpr wchar_t kPaintBoxClass[] = L"VeskPaintBox1";
// Setting a timer whose id is already running replaces it, so repeated requests merge into one.
// The two ids must differ for WM_TIMER to tell them apart.
constexpr UINT_PTR kRedrawTimer = 1;
constexpr UINT_PTR kContinueTimer = 2;
// A list box draws an item's text one pixel in from its left edge: the room it leaves on both
// sides.
constexpr int kListTextMargin = 2;

// These ids come back in the low word of WM_COMMAND, together with those of the context menu's
// entries, so no two may be equal.
enum : int { kButton1 = 1, kButton3 = 3, kList = 10, kMemo = 11 };

std::wstring Wide(std::u16string_view text) {
  // Copies unit by unit, which keeps surrogate pairs intact because wchar_t is 16 bits wide on
  // Windows.
  return std::wstring(text.begin(), text.end());
}

// What `use` makes of texts measured in `font` as `control` draws them.
template <typename Use>
auto WithFont(HWND control, HFONT font, Use use) {
  // A device context from GetDC does not carry the control's font, so the font has to be selected
  // before anything is measured.
  HDC dc = GetDC(control);
  const HGDIOBJ old = SelectObject(dc, font);
  const TextWidth measure = [dc](std::u16string_view text) {
    const std::wstring wide = Wide(text);
    SIZE size{};
    GetTextExtentPoint32W(dc, wide.c_str(), static_cast<int>(wide.size()), &size);
    return static_cast<int>(size.cx);
  };
  // The measuring function uses dc, so `use` must finish with it here and must not keep it.
  auto result = use(measure);
  SelectObject(dc, old);
  ReleaseDC(control, dc);
  return result;
}

// The help text as the edit control holds it: the form's lines, each ending in CR LF but the last.
std::wstring HelpText() {
  std::wstring text;
  for (const std::u16string_view line : form::kHelpLines) {
    if (!text.empty()) text += L"\r\n";
    text += Wide(line);
  }
  return text;
}

UINT WindowDpi(HWND hwnd) {
  // GetDpiForWindow exists from Windows 10 on; before that every screen has the system's DPI.
  using GetDpi = UINT(WINAPI*)(HWND);
  // The function is looked up at run time because a direct import would keep the program from
  // starting on a Windows without it. The static keeps the answer, found or null, for later calls.
  static const auto getDpi = reinterpret_cast<GetDpi>(
      reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"user32.dll"), "GetDpiForWindow")));
  if (getDpi != nullptr) return getDpi(hwnd);
  HDC dc = GetDC(hwnd);
  const int dpi = GetDeviceCaps(dc, LOGPIXELSY);
  ReleaseDC(hwnd, dc);
  return static_cast<UINT>(dpi);
}

// Right and bottom edges lie outside: a splitter from 697 to 703 covers pixels 697 to 702, and 703
// belongs to its neighbour.
bool Inside(POINT p, const RECT& r) {
  return p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom;
}

// `screens` carries the vector that Screens() fills. The work area leaves out the taskbar, and
// returning TRUE keeps the enumeration going even after a monitor that could not be read.
BOOL CALLBACK AddScreen(HMONITOR monitor, HDC, LPRECT, LPARAM screens) {
  MONITORINFO info{};
  info.cbSize = sizeof(info);
  if (GetMonitorInfoW(monitor, &info)) {
    const RECT& r = info.rcWork;
    reinterpret_cast<std::vector<ScreenRect>*>(screens)->push_back(
        {r.left, r.top, r.right - r.left, r.bottom - r.top});
  }
  return TRUE;
}

}  // namespace

Win32MainWindow::Win32MainWindow(const Keyboard& keyboard, const Clock& clock)
    : model_(*this, keyboard, clock) {}

Win32MainWindow::~Win32MainWindow() {
  // The window goes first, while the font and brushes that its controls use still exist.
  // WM_DESTROY clears frame_, so a window that is already closed is skipped here.
  if (frame_ != nullptr) DestroyWindow(frame_);
  for (HGDIOBJ o : {static_cast<HGDIOBJ>(font_), static_cast<HGDIOBJ>(green_),
                    static_cast<HGDIOBJ>(white_), static_cast<HGDIOBJ>(memoBrush_)}) {
    if (o != nullptr) DeleteObject(o);
  }
}

// The steps depend on one another: the frame's class needs the green brush, the controls need the
// frame as parent, and SetDpi needs the controls in order to give them a font and their first
// places. Returns false when a class or the frame cannot be made.
bool Win32MainWindow::Create(HINSTANCE instance) {
  instance_ = instance;
  green_ = CreateSolidBrush(form::kWindowColor);
  white_ = CreateSolidBrush(form::kInfoColor);
  memoBrush_ = CreateSolidBrush(form::kHelpColor);

  WNDCLASSEXW frameClass{};
  frameClass.cbSize = sizeof(frameClass);
  frameClass.lpfnWndProc = FrameProc;
  frameClass.hInstance = instance;
  frameClass.hIcon = LoadIconW(instance, MAKEINTRESOURCEW(1));
  frameClass.hIconSm = frameClass.hIcon;
  frameClass.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32512));  // IDC_ARROW
  frameClass.hbrBackground = green_;
  frameClass.lpszClassName = kFrameClass;
  WNDCLASSEXW boxClass{};
  boxClass.cbSize = sizeof(boxClass);
  // A resized paint area is painted whole, as the model draws it whole.
  boxClass.style = CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW;
  boxClass.lpfnWndProc = PaintBoxProc;
  boxClass.hInstance = instance;
  boxClass.hCursor = frameClass.hCursor;
  boxClass.lpszClassName = kPaintBoxClass;
  // A second window in the same process finds the classes registered already.
  if (!RegisterClassExW(&frameClass) && GetLastError() != ERROR_CLASS_ALREADY_EXISTS) return false;
  if (!RegisterClassExW(&boxClass) && GetLastError() != ERROR_CLASS_ALREADY_EXISTS) return false;

  const std::wstring title = Wide(form::kTitle);
  // The last argument reaches FrameProc with WM_NCCREATE, where the object is tied to the window,
  // so frame_ is set before this call returns.
  frame_ = CreateWindowExW(WS_EX_CONTROLPARENT, kFrameClass, title.c_str(),
                           WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, CW_USEDEFAULT, CW_USEDEFAULT,
                           TSettings{}.Fmw, TSettings{}.Fmh, nullptr, nullptr, instance, this);
  if (frame_ == nullptr) return false;
  CreateControls();
  SetDpi(WindowDpi(frame_));
  return true;
}

void Win32MainWindow::CreateControls() {
  // Children start with no size, as Layout places them. For a child window the menu argument
  // carries the control's id.
  const auto child = [this](const wchar_t* cls, const wchar_t* text, DWORD style, int id,
                            DWORD exStyle = 0) {
    return CreateWindowExW(exStyle, cls, text, WS_CHILD | WS_VISIBLE | style, 0, 0, 0, 0, frame_,
                           reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), instance_, nullptr);
  };
  paintBox_ = CreateWindowExW(0, kPaintBoxClass, L"", WS_CHILD | WS_VISIBLE, 0, 0, 0, 0, frame_,
                              nullptr, instance_, this);
  // In labels_, 0 to 3 stand on the white panel, 4 is the strip below the paint area, 5 the note
  // under the help text and 6 the caption.
  labels_[6] =
      child(WC_STATICW, Wide(form::kFileCaption).c_str(), SS_LEFTNOWORDWRAP | SS_NOPREFIX, -1);
  for (int i = 0; i < 4; ++i)
    labels_[i] = child(WC_STATICW, L"", SS_LEFTNOWORDWRAP | SS_NOPREFIX, -1);
  for (int i = 4; i < 6; ++i)
    labels_[i] = child(WC_STATICW, L"", SS_CENTER | SS_NOPREFIX, -1);
  // Lines are shortened to the list's width, keeping their marks in view: no sideways scrolling.
  list_ = child(WC_LISTBOXW, L"", LBS_NOTIFY | LBS_NOINTEGRALHEIGHT | WS_VSCROLL | WS_TABSTOP,
                kList, WS_EX_CLIENTEDGE);
  memo_ =
      child(WC_EDITW, HelpText().c_str(),
            ES_MULTILINE | ES_READONLY | ES_AUTOHSCROLL | ES_AUTOVSCROLL | WS_HSCROLL | WS_VSCROLL,
            kMemo, WS_EX_CLIENTEDGE);
  button1_ = child(WC_BUTTONW, Wide(form::kOkButton.caption).c_str(), BS_DEFPUSHBUTTON | WS_TABSTOP,
                   kButton1);
  button3_ = child(WC_BUTTONW, Wide(form::kSearchButton.caption).c_str(),
                   BS_PUSHBUTTON | WS_TABSTOP, kButton3);
  // The list receives its own mouse moves and the frame does not see them, so ListProc is put in
  // front of it to follow the line under the cursor.
  SetWindowSubclass(list_, ListProc, 1, reinterpret_cast<DWORD_PTR>(this));

  // One tool over the whole list; its text is the tip of the line under the cursor.
  tip_ = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr,
                         WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX, CW_USEDEFAULT, CW_USEDEFAULT,
                         CW_USEDEFAULT, CW_USEDEFAULT, frame_, nullptr, instance_, nullptr);
  TTTOOLINFOW tool{};
  tool.cbSize = sizeof(tool);
  // The first flag says that uId is a window rather than a number; the second lets the tooltip
  // watch that window's mouse messages by itself.
  tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
  tool.hwnd = frame_;
  tool.uId = reinterpret_cast<UINT_PTR>(list_);
  // Instead of a fixed text, the tooltip asks the frame with TTN_GETDISPINFOW when it needs one,
  // so the tool stays the same while the lines change.
  tool.lpszText = LPSTR_TEXTCALLBACKW;
  SendMessageW(tip_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
  // Giving a maximum width also switches the tooltip to showing several lines.
  SendMessageW(tip_, TTM_SETMAXTIPWIDTH, 0, 2000);
}

int Win32MainWindow::Scaled(int pixels) const {
  return ScaledToDpi(pixels, static_cast<int>(dpi_));
}

void Win32MainWindow::SetDpi(UINT dpi) {
  // A DPI of zero falls back to 96, which also keeps the divisions by dpi_ valid.
  dpi_ = dpi == 0 ? USER_DEFAULT_SCREEN_DPI : dpi;
  HFONT old = font_;
  font_ = CreateUiFont(Scaled(form::kFontHeight));
  for (HWND w : {list_, memo_, button1_, button3_, tip_})
    SendMessageW(w, WM_SETFONT, reinterpret_cast<WPARAM>(font_), TRUE);
  for (HWND w : labels_)
    SendMessageW(w, WM_SETFONT, reinterpret_cast<WPARAM>(font_), TRUE);
  // The old font is deleted after every control has been given the new one, since a control goes
  // on using the handle it was sent.
  if (old != nullptr) DeleteObject(old);
  Layout();
}

// The splitters are not windows but bare strips of the frame, found from the control beside them.
// Mapping two points converts both corners of the rectangle from screen to client coordinates.
RECT Win32MainWindow::Splitter1() const {
  RECT r;
  GetWindowRect(paintBox_, &r);
  MapWindowPoints(nullptr, frame_, reinterpret_cast<POINT*>(&r), 2);
  return {r.right, r.top, r.right + Scaled(form::kSplitterWidth), r.bottom};
}

RECT Win32MainWindow::Splitter2() const {
  RECT r;
  GetWindowRect(list_, &r);
  MapWindowPoints(nullptr, frame_, reinterpret_cast<POINT*>(&r), 2);
  return {r.left, r.bottom, r.right, r.bottom + Scaled(form::kSplitterWidth)};
}

void Win32MainWindow::Layout() {
  // Size messages can arrive while the frame is being created, before it has controls.
  if (frame_ == nullptr || list_ == nullptr) return;
  RECT client;
  GetClientRect(frame_, &client);
  // The first pass is made for the width of labelN, which does not depend on the number of note
  // lines. The note is wrapped to that width, and if it takes, say, three lines, a second pass
  // makes its strip three lines high at the help text's expense.
  FormLayout l = LayOutForm(client.right, client.bottom, p3w_, p4h_, static_cast<int>(dpi_));
  // The note below the help text takes the lines it needs to be read whole.
  const std::vector<std::u16string> note =
      WithFont(labels_[5], font_, [&](const TextWidth& measure) {
        return WrapToWidth(stripNote_, l.labelN.right - l.labelN.left, measure);
      });
  if (note.size() > 1) {
    l = LayOutForm(client.right, client.bottom, p3w_, p4h_, static_cast<int>(dpi_),
                   static_cast<int>(note.size()));
  }
  std::u16string noteText;
  for (const std::u16string& line : note)
    noteText += (noteText.empty() ? u"" : u"\r\n") + line;
  SetWindowTextW(labels_[5], Wide(noteText).c_str());
  // The moves are gathered and carried out together, so the controls do not shift one after
  // another. The 16 is a starting capacity for the twelve windows placed below.
  HDWP pos = BeginDeferWindowPos(16);
  const auto place = [&pos](HWND hwnd, const RECT& r) {
    // Each call may return a different handle, and the next one must use that.
    pos = DeferWindowPos(pos, hwnd, nullptr, r.left, r.top, r.right - r.left, r.bottom - r.top,
                         SWP_NOZORDER | SWP_NOACTIVATE);
  };
  place(paintBox_, l.paintBox);
  place(labels_[4], l.labelM);
  place(labels_[6], l.caption);
  for (int i = 0; i < 4; ++i)
    place(labels_[i], l.labels[i]);
  place(list_, l.list);
  place(memo_, l.memo);
  place(labels_[5], l.labelN);
  place(button1_, l.okButton);
  place(button3_, l.searchButton);
  EndDeferWindowPos(pos);
  // The white panel is painted by the frame in WM_PAINT, so its rectangle is kept and the frame is
  // invalidated to redraw it at its new place.
  whitePanel_ = l.whitePanel;
  InvalidateRect(frame_, nullptr, TRUE);
  // The lines were shortened for the old width and have to be fitted to the new one.
  ShowListLines();
}

void Win32MainWindow::Start(const WindowStart& start, int showCommand) {
  // Stored before the model runs, because a message during model_.Show() makes ShowMessage show
  // the window with this command.
  showCommand_ = showCommand;
  model_.Show(start);
  ShowWindow(frame_, showCommand);
  SetFocus(list_);
  UpdateWindow(frame_);
}

RECT Win32MainWindow::ScreenRectOf(HWND control) const {
  RECT r;
  GetWindowRect(control, &r);
  return r;
}

// Sees a message before dialog handling and dispatch; true means it is used up. Messages for
// windows outside this frame, such as a message box, have another root window and pass through.
bool Win32MainWindow::PreTranslate(const MSG& message) {
  if (message.hwnd == nullptr || GetAncestor(message.hwnd, GA_ROOT) != frame_) return false;
  switch (message.message) {
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN: {
      // The help text copies its own selection.
      if (message.wParam == 'C' && message.hwnd == memo_) return false;
      POINT cursor;
      GetCursorPos(&cursor);
      // The right-hand panel has no window of its own, so its screen rectangle is pieced together:
      // from the list's top, raised by the white panel above it, down to the end of the note.
      RECT panel3 = ScreenRectOf(list_);
      const RECT memo = ScreenRectOf(memo_);
      const RECT labelN = ScreenRectOf(labels_[5]);
      panel3.top -= Scaled(form::kInfoPanelHeight);
      panel3.bottom = labelN.bottom;
      panel3.right = memo.right;
      const ModelCall call = KeyDownMessage(message.message, message.wParam,
                                            GetKeyState(VK_SHIFT) < 0, GetKeyState(VK_CONTROL) < 0,
                                            ZoneOf(cursor, panel3, ScreenRectOf(paintBox_)));
      if (call.kind == ModelCall::Kind::None) return false;
      if (call.kind == ModelCall::Kind::Key) {
        // For a key the model decides whether it is used up; one it declines goes on to the
        // focused control. The other calls below count as used.
        return model_.KeyDown(call.key, call.shift, call.zone);
      }
      Apply(call);
      return true;
    }
    case WM_MOUSEWHEEL: {
      // Wheel messages carry screen coordinates, unlike other mouse messages. The macros keep the
      // sign, which matters on a monitor left of or above the main one.
      POINT p{GET_X_LPARAM(message.lParam), GET_Y_LPARAM(message.lParam)};
      POINT client = p;
      ScreenToClient(paintBox_, &client);
      RECT box;
      GetClientRect(paintBox_, &box);
      const ModelCall call = PaintAreaWheel(message.wParam, client, box.right, box.bottom, wheel_);
      if (call.kind != ModelCall::Kind::None) {
        Apply(call);
        return true;
      }
      // Elsewhere the wheel scrolls the control under the cursor, as Windows 10 does.
      HWND under = WindowFromPoint(p);
      if (under != nullptr && under != message.hwnd && GetAncestor(under, GA_ROOT) == frame_) {
        // Sent straight to the window's procedure, so it does not pass through the message loop
        // and this method again.
        SendMessageW(under, WM_MOUSEWHEEL, message.wParam, message.lParam);
        return true;
      }
      return false;
    }
    default:
      return false;
  }
}

// Carries out a decoded input event on the model, whichever window or message it came from.
void Win32MainWindow::Apply(const ModelCall& call) {
  switch (call.kind) {
    case ModelCall::Kind::None:
      break;
    case ModelCall::Kind::MouseDown:
      model_.MouseDown(call.bits, call.x, call.y);
      break;
    case ModelCall::Kind::MouseMove:
      model_.MouseMove(call.x, call.y);
      break;
    case ModelCall::Kind::MouseUp:
      model_.MouseUp(call.x, call.y);
      break;
    case ModelCall::Kind::Wheel:
      model_.MouseWheel(call.notches, call.x, call.y, true);
      break;
    case ModelCall::Kind::Key:
      model_.KeyDown(call.key, call.shift, call.zone);
      break;
    case ModelCall::Kind::Search:
      model_.Search();
      break;
    case ModelCall::Kind::OK:
      model_.OK();
      break;
    case ModelCall::Kind::Enter: {
      // What Enter means depends on the focus: on one of the two buttons it stands for that
      // button, and elsewhere the model is told that no button is meant.
      const HWND focus = GetFocus();
      model_.CommandKey(kVkReturn, false, false,
                        focus == button3_   ? WindowButton::kSearch
                        : focus == button1_ ? WindowButton::kOk
                                            : WindowButton::kNone);
      break;
    }
    case ModelCall::Kind::CopyList:
      model_.CopyList();
      break;
  }
}

// Resizing starts the picture white again, so it is done when the size really differs and not at
// each call.
void Win32MainWindow::SyncSurfaceSize() {
  RECT r;
  GetClientRect(paintBox_, &r);
  if (r.right != surface_.Width() || r.bottom != surface_.Height())
    surface_.Resize(r.right, r.bottom);
}

PaintSurface& Win32MainWindow::PaintArea() {
  // The size is settled before the surface is handed out, so drawing starts at the control's
  // present size.
  SyncSurfaceSize();
  return surface_;
}

void Win32MainWindow::PaintAreaChanged() {
  // Tells the next WM_PAINT that the surface already holds the wanted picture and the model need
  // not draw it again.
  fresh_ = true;
  InvalidateRect(paintBox_, nullptr, FALSE);
}

// A new request restarts the timer, so a burst of them leads to one redraw, counted from the last.
// A negative delay is raised to zero because it would turn into a huge unsigned number.
void Win32MainWindow::RedrawLater(int delayMs) {
  // WM_TIMER comes only when no other input or posted message waits.
  SetTimer(frame_, kRedrawTimer, static_cast<UINT>(std::max(delayMs, 0)), nullptr);
}

ScreenRect Win32MainWindow::WindowRect() const {
  RECT r;
  // A minimised or maximised window reports the place it returns to, not the one it has at the
  // moment.
  if (IsIconic(frame_) || IsZoomed(frame_)) {
    WINDOWPLACEMENT placement{};
    placement.length = sizeof(placement);
    GetWindowPlacement(frame_, &placement);
    r = placement.rcNormalPosition;
  } else {
    GetWindowRect(frame_, &r);
  }
  return {r.left, r.top, r.right - r.left, r.bottom - r.top};
}

void Win32MainWindow::SetWindowRect(const ScreenRect& rect) {
  SetWindowPos(frame_, nullptr, rect.left, rect.top, rect.width, rect.height,
               SWP_NOZORDER | SWP_NOACTIVATE);
  // The window may have landed on a screen of another DPI.
  const UINT dpi = WindowDpi(frame_);
  // Moving the window can itself bring WM_DPICHANGED, which updates dpi_ before SetWindowPos
  // returns; the comparison then saves a second round of font and layout.
  if (dpi != dpi_) SetDpi(dpi);
}

std::vector<ScreenRect> Win32MainWindow::Screens() const {
  std::vector<ScreenRect> screens;
  EnumDisplayMonitors(nullptr, nullptr, AddScreen, reinterpret_cast<LPARAM>(&screens));
  return screens;
}

// The list spans the panel's width, so it is measured in its place and converted back to 96 dpi:
// 300 pixels at 144 dpi give 200.
int Win32MainWindow::Panel3Width() const {
  RECT r;
  GetWindowRect(list_, &r);
  return MulDiv(r.right - r.left, USER_DEFAULT_SCREEN_DPI, static_cast<int>(dpi_));
}

int Win32MainWindow::Panel4Height() const {
  RECT r;
  GetWindowRect(list_, &r);
  // The white panel above the list counts too. At 120 dpi, a list of 240 pixels under a white
  // panel of 60 gives 300 * 96 / 120 = 240.
  return MulDiv(r.bottom - r.top + Scaled(form::kInfoPanelHeight), USER_DEFAULT_SCREEN_DPI,
                static_cast<int>(dpi_));
}

void Win32MainWindow::SetPanelSizes(int p3w, int p4h) {
  // The wished sizes are kept as given and limited inside LayOutForm, so a panel squeezed by a
  // small window regains its width when the window grows.
  p3w_ = p3w;
  p4h_ = p4h;
  Layout();
}

void Win32MainWindow::SetLabel(WindowLabel label, std::u16string_view text) {
  // This text is wrapped and its line count moves the controls above it, so it is stored and set
  // by Layout. The other labels get theirs directly, with the enum value as index into labels_.
  if (label == WindowLabel::LabelN) {
    stripNote_ = text;
    Layout();
    return;
  }
  SetWindowTextW(labels_[static_cast<int>(label)], Wide(text).c_str());
}

void Win32MainWindow::SetList(const std::vector<std::u16string>& lines,
                              const std::vector<std::u16string>& tips, int) {
  // The full lines are kept because they are shortened afresh from these whenever the width
  // changes.
  listLines_ = lines;
  listTips_ = tips;
  ShowListLines();
}

void Win32MainWindow::ShowListLines() {
  RECT client;
  GetClientRect(list_, &client);
  const std::vector<TShownLine> shown = WithFont(list_, font_, [&](const TextWidth& measure) {
    return FitListLines(listLines_, listTips_, client.right - kListTextMargin, measure);
  });

  // Emptying the list loses its scroll position and selection, so both are read first. With
  // nothing selected the index is -1, and setting -1 again selects nothing.
  const LRESULT top = SendMessageW(list_, LB_GETTOPINDEX, 0, 0);
  const LRESULT selected = SendMessageW(list_, LB_GETCURSEL, 0, 0);
  // Drawing is off while the list is refilled, to avoid flicker; once it is on again, the list has
  // to be invalidated to show the new lines.
  SendMessageW(list_, WM_SETREDRAW, FALSE, 0);
  SendMessageW(list_, LB_RESETCONTENT, 0, 0);
  tips_.clear();
  for (const TShownLine& line : shown) {
    SendMessageW(list_, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(Wide(line.text).c_str()));
    tips_.push_back(line.tip);
  }
  SendMessageW(list_, LB_SETCURSEL, static_cast<WPARAM>(selected), 0);
  // Restored after the selection, since selecting a line can scroll it into view.
  SendMessageW(list_, LB_SETTOPINDEX, static_cast<WPARAM>(top), 0);
  SendMessageW(list_, WM_SETREDRAW, TRUE, 0);
  InvalidateRect(list_, nullptr, TRUE);
  // Forgets the line under the cursor, so the next mouse move fetches the tip that belongs to the
  // new contents.
  tipItem_ = -1;
}

void Win32MainWindow::SetClipboardText(std::u16string_view text) {
  // Fails while another window has the clipboard open; nothing is copied then.
  if (!OpenClipboard(frame_)) return;
  EmptyClipboard();
  // One more unit is reserved for the terminating zero: five characters take 12 bytes.
  if (HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, (text.size() + 1) * sizeof(wchar_t))) {
    auto* to = static_cast<wchar_t*>(GlobalLock(memory));
    std::copy(text.begin(), text.end(), to);
    to[text.size()] = L'\0';
    GlobalUnlock(memory);
    // Once accepted, the memory belongs to the system and must not be freed here; it is released
    // when the clipboard refuses it.
    if (SetClipboardData(CF_UNICODETEXT, memory) == nullptr) GlobalFree(memory);
  }
  CloseClipboard();
}

void Win32MainWindow::ContinueLater() {
  // A timer of no delay: WM_TIMER comes only when no key, click, paint or posted message waits,
  // so these go first between two slices of the search.
  SetTimer(frame_, kContinueTimer, 0, nullptr);
}

bool Win32MainWindow::ShowInFileManager(const std::u16string& windowsPath) {
  // The qualified name reaches the free function; without it this method would call itself.
  return vesk::ShowInFileManager(windowsPath);
}

void Win32MainWindow::Beep() {
  MessageBeep(MB_OK);
}

void Win32MainWindow::ShowMessage(std::u16string_view text) {
  // A message of the first show comes before the window has appeared: the window shows first.
  if (!IsWindowVisible(frame_)) {
    ShowWindow(frame_, showCommand_);
    UpdateWindow(frame_);
  }
  MessageBoxW(frame_, Wide(text).c_str(), Wide(form::kTitle).c_str(), MB_OK);
}

void Win32MainWindow::CloseWindow() {
  // Posted rather than sent, so a model method that asks for closing returns before the window is
  // destroyed.
  PostMessageW(frame_, WM_CLOSE, 0, 0);
}

void Win32MainWindow::UpdateTip(POINT client) {
  const LRESULT hit = SendMessageW(list_, LB_ITEMFROMPOINT, 0, MAKELPARAM(client.x, client.y));
  // A non-zero high word means that the point is outside the list's client area. That becomes -1,
  // the same value as for no line.
  const int item = HIWORD(hit) != 0 ? -1 : LOWORD(hit);
  if (item == tipItem_) return;
  tipItem_ = item;
  // Hides the tip of the line just left, so the tooltip asks for the new line's text when it
  // appears again.
  SendMessageW(tip_, TTM_POP, 0, 0);
  SendMessageW(tip_, TTM_UPDATE, 0, 0);
}

LRESULT CALLBACK Win32MainWindow::ListProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam,
                                           UINT_PTR, DWORD_PTR self) {
  if (message == WM_MOUSEMOVE) {
    reinterpret_cast<Win32MainWindow*>(self)->UpdateTip(
        {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
  }
  // The move is only observed; the list still handles it.
  return DefSubclassProc(hwnd, message, wParam, lParam);
}

LRESULT CALLBACK Win32MainWindow::FrameProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  // WM_NCCREATE is the first message that carries the object's address. Those sent before it find
  // no object and get the default treatment.
  if (message == WM_NCCREATE) {
    auto* self =
        static_cast<Win32MainWindow*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
    SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
    self->frame_ = hwnd;
  }
  auto* self = reinterpret_cast<Win32MainWindow*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
  if (self == nullptr) return DefWindowProcW(hwnd, message, wParam, lParam);
  return self->OnFrame(message, wParam, lParam);
}

LRESULT CALLBACK Win32MainWindow::PaintBoxProc(HWND hwnd, UINT message, WPARAM wParam,
                                               LPARAM lParam) {
  if (message == WM_NCCREATE) {
    SetWindowLongPtrW(
        hwnd, GWLP_USERDATA,
        reinterpret_cast<LONG_PTR>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams));
  }
  auto* self = reinterpret_cast<Win32MainWindow*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
  // paintBox_ is set when CreateWindowExW returns, so messages during creation go to the default
  // procedure; OnPaintBox relies on the member as its window.
  if (self == nullptr || self->paintBox_ != hwnd)
    return DefWindowProcW(hwnd, message, wParam, lParam);
  return self->OnPaintBox(message, wParam, lParam);
}

// Cases that return have dealt with the message; those that break leave it to the default
// procedure at the end.
LRESULT Win32MainWindow::OnFrame(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_SIZE:
      // A minimised window keeps its controls and its view as they were.
      if (wParam != SIZE_MINIMIZED) {
        // The controls move first, so the model finds the paint area at its new size.
        Layout();
        model_.Resize();
      }
      return 0;
    case WM_DPICHANGED: {
      const auto* suggested = reinterpret_cast<const RECT*>(lParam);
      // Set before the move because the move can send WM_SIZE, whose layout already needs the new
      // DPI. SetDpi then brings the matching font.
      dpi_ = HIWORD(wParam);
      SetWindowPos(frame_, nullptr, suggested->left, suggested->top,
                   suggested->right - suggested->left, suggested->bottom - suggested->top,
                   SWP_NOZORDER | SWP_NOACTIVATE);
      SetDpi(HIWORD(wParam));
      return 0;
    }
    case WM_COMMAND:
      switch (LOWORD(wParam)) {
        case kButton1:
          if (HIWORD(wParam) == BN_CLICKED) model_.OK();
          return 0;
        case kButton3:
          if (HIWORD(wParam) == BN_CLICKED) model_.Search();
          return 0;
        case kList:
          if (HIWORD(wParam) == LBN_DBLCLK) {
            model_.ListDoubleClick(static_cast<int>(SendMessageW(list_, LB_GETCURSEL, 0, 0)));
          }
          return 0;
        case kCopyList:
          model_.CopyList();
          return 0;
        case kOpenCandidateFolder:
          model_.OpenCandidateFolder(static_cast<int>(SendMessageW(list_, LB_GETCURSEL, 0, 0)));
          return 0;
        case kCopyCandidatePath:
          model_.CopyCandidatePath(static_cast<int>(SendMessageW(list_, LB_GETCURSEL, 0, 0)));
          return 0;
        default:
          break;
      }
      break;
    case WM_CONTEXTMENU:
      if (reinterpret_cast<HWND>(wParam) == list_) {
        POINT at{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
        if (at.x == -1 && at.y == -1) {  // from the keyboard: at the list's corner
          const RECT r = ScreenRectOf(list_);
          at = {r.left, r.top};
        } else {
          // The menu acts on the line under the mouse, as on the selected one from the keyboard.
          POINT client = at;
          ScreenToClient(list_, &client);
          const LRESULT hit =
              SendMessageW(list_, LB_ITEMFROMPOINT, 0, MAKELPARAM(client.x, client.y));
          // Selects the line when the point lies within the list. The menu's commands read the
          // selection later, so this is how they learn which line was meant.
          if (HIWORD(hit) == 0) SendMessageW(list_, LB_SETCURSEL, LOWORD(hit), 0);
        }
        HMENU menu = CreatePopupMenu();
        AppendMenuW(menu, MF_STRING, kCopyList, Wide(form::kCopyListCaption).c_str());
        // The candidate's entries are greyed on a line without one.
        const UINT offered =
            model_.HasCandidate(static_cast<int>(SendMessageW(list_, LB_GETCURSEL, 0, 0)))
                ? MF_STRING
                : MF_STRING | MF_GRAYED;
        AppendMenuW(menu, offered, kOpenCandidateFolder,
                    Wide(form::kOpenCandidateFolderCaption).c_str());
        AppendMenuW(menu, offered, kCopyCandidatePath,
                    Wide(form::kCopyCandidatePathCaption).c_str());
        // The choice comes back as WM_COMMAND, so the menu itself can be destroyed at once.
        TrackPopupMenu(menu, TPM_LEFTALIGN | TPM_TOPALIGN, at.x, at.y, 0, frame_, nullptr);
        DestroyMenu(menu);
        return 0;
      }
      break;
    case WM_NOTIFY: {
      auto* header = reinterpret_cast<NMHDR*>(lParam);
      if (header->hwndFrom == tip_ && header->code == TTN_GETDISPINFOW) {
        auto* info = reinterpret_cast<NMTTDISPINFOW*>(lParam);
        // Static because the tooltip reads the text through the pointer after this handler has
        // returned.
        static std::wstring text;
        text = tipItem_ >= 0 && static_cast<std::size_t>(tipItem_) < tips_.size()
                   ? Wide(tips_[tipItem_])
                   : std::wstring();
        info->lpszText = text.data();
        return 0;
      }
      break;
    }
    // A read-only edit control sends this message as well, which is why the help text is handled
    // here. The text's background is set to the brush's colour so that no differing boxes show
    // behind the letters; the brushes remain the window's own.
    case WM_CTLCOLORSTATIC: {
      const auto control = reinterpret_cast<HWND>(lParam);
      HDC dc = reinterpret_cast<HDC>(wParam);
      if (control == memo_) {
        SetBkColor(dc, form::kHelpColor);
        return reinterpret_cast<LRESULT>(memoBrush_);
      }
      const bool strip = control == labels_[4] || control == labels_[5];
      SetBkColor(dc, strip ? form::kWindowColor : form::kInfoColor);
      return reinterpret_cast<LRESULT>(strip ? green_ : white_);
    }
    case WM_CTLCOLORBTN:
      return reinterpret_cast<LRESULT>(green_);
    case WM_PAINT: {
      // Panel5, the white box behind the labels.
      PAINTSTRUCT ps;
      HDC dc = BeginPaint(frame_, &ps);
      FillRect(dc, &whitePanel_, white_);
      EndPaint(frame_, &ps);
      return 0;
    }
    case WM_SETCURSOR: {
      POINT p;
      GetCursorPos(&p);
      ScreenToClient(frame_, &p);
      const bool across = Inside(p, Splitter1());
      if (across || Inside(p, Splitter2())) {
        SetCursor(
            LoadCursorW(nullptr, MAKEINTRESOURCEW(across ? 32644 : 32645)));  // SIZEWE, SIZENS
        // TRUE stops further handling, which would put the arrow back.
        return TRUE;
      }
      break;
    }
    case WM_LBUTTONDOWN: {
      const POINT p{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
      drag_ = Inside(p, Splitter1())   ? Drag::Splitter1
              : Inside(p, Splitter2()) ? Drag::Splitter2
                                       : Drag::None;
      // With the mouse captured, the drag goes on when the cursor leaves the frame or crosses a
      // control.
      if (drag_ != Drag::None) SetCapture(frame_);
      return 0;
    }
    case WM_MOUSEMOVE:
      if (drag_ != Drag::None) {
        const POINT p{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
        RECT client;
        GetClientRect(frame_, &client);
        const int toLogical = USER_DEFAULT_SCREEN_DPI;
        if (drag_ == Drag::Splitter1) {
          // Half the splitter's width is taken off so that the cursor stays on its middle. At 96
          // dpi, with a client width of 1000, the cursor at 700 and a 6-pixel splitter, the panel
          // gets 297 and the splitter covers 697 to 702.
          p3w_ = MulDiv(std::max<int>(client.right - p.x - Scaled(form::kSplitterWidth) / 2, 1),
                        toLogical, static_cast<int>(dpi_));
        } else {
          // The lower limit keeps the height above that of the white panel, so the list retains at
          // least a pixel.
          p4h_ = MulDiv(std::max<int>(p.y, Scaled(form::kInfoPanelHeight) + 1), toLogical,
                        static_cast<int>(dpi_));
        }
        Layout();
        model_.Resize();
      }
      return 0;
    case WM_LBUTTONUP:
    case WM_CAPTURECHANGED:
      if (drag_ != Drag::None) {
        // Cleared before the capture is released, because ReleaseCapture sends WM_CAPTURECHANGED
        // at once and that must find no drag. The same case ends a drag when another window takes
        // the mouse.
        drag_ = Drag::None;
        if (message == WM_LBUTTONUP) ReleaseCapture();
      }
      return 0;
    case WM_TIMER:
      if (wParam == kContinueTimer) {
        // A timer repeats until it is killed. It is killed before the model runs, because the
        // model may call ContinueLater again and a later kill would cancel that request.
        KillTimer(frame_, kContinueTimer);
        model_.ContinueCandidateSearch();
        return 0;
      }
      if (wParam == kRedrawTimer) {
        KillTimer(frame_, kRedrawTimer);
        // The stretched picture reaches the screen before the redraw holds the message loop.
        UpdateWindow(paintBox_);
        model_.RunPendingRedraw();
        return 0;
      }
      break;
    case WM_CLOSE:
      if (!closed_) {
        // Set before the call, so a second WM_CLOSE that arrives while the model is closing does
        // not run its Close() again.
        closed_ = true;
        model_.Close();
      }
      DestroyWindow(frame_);
      return 0;
    case WM_DESTROY:
      // A null frame_ tells the destructor and Layout that the window is gone; the quit message
      // ends the program's message loop.
      frame_ = nullptr;
      PostQuitMessage(0);
      return 0;
    default:
      break;
  }
  return DefWindowProcW(frame_, message, wParam, lParam);
}

LRESULT Win32MainWindow::OnPaintBox(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_PAINT: {
      PAINTSTRUCT ps;
      HDC dc = BeginPaint(paintBox_, &ps);
      // The surface must fit the control before the model draws on it. An area merely uncovered is
      // drawn by model_.Paint(), while a picture announced through PaintAreaChanged is shown as it
      // is, and that skip holds for one paint.
      SyncSurfaceSize();
      if (!fresh_) model_.Paint();
      fresh_ = false;
      surface_.Show(dc, 0, 0, surface_.Width(), surface_.Height());
      EndPaint(paintBox_, &ps);
      return 0;
    }
    case WM_ERASEBKGND:
      // Reports the background as erased: the picture is copied over the area in WM_PAINT, and
      // erasing it first would flicker.
      return 1;
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDBLCLK:
    case WM_MBUTTONDBLCLK:
      // The class asks for double clicks, so a quick second press arrives as DBLCLK instead of
      // DOWN and has to be treated as a press too. The capture brings moves and the release here
      // even from outside the control.
      SetCapture(paintBox_);
      Apply(PaintAreaMouse(message, wParam, lParam, GetKeyState(VK_MENU) < 0));
      return 0;
    case WM_MOUSEMOVE:
      Apply(PaintAreaMouse(message, wParam, lParam, GetKeyState(VK_MENU) < 0));
      return 0;
    case WM_LBUTTONUP:
    case WM_RBUTTONUP:
    case WM_MBUTTONUP:
      Apply(PaintAreaMouse(message, wParam, lParam, GetKeyState(VK_MENU) < 0));
      // wParam names the buttons still held. If left and right are down and right is let go,
      // MK_LBUTTON is still set and the capture stays until left is released too.
      if ((wParam & (MK_LBUTTON | MK_RBUTTON | MK_MBUTTON)) == 0) ReleaseCapture();
      return 0;
    default:
      return DefWindowProcW(paintBox_, message, wParam, lParam);
  }
}

}  // namespace vesk
