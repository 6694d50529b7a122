// The main window on the Windows API: the controls, laid out as the window defines them, and the
// wiring of their messages to the window model. It decides nothing itself.
#pragma once

#include "app/main_window.h"
#include "app/settings_file.h"
#include "app/window_controls.h"
#include "win32/gdi_paint_surface.h"
#include "win32/window/window_events.h"
#include "win32/windows_api.h"

namespace vesk {

class Win32MainWindow final : public WindowControls {
 public:
  Win32MainWindow(const Keyboard& keyboard, const Clock& clock);
  ~Win32MainWindow() override;
  Win32MainWindow(const Win32MainWindow&) = delete;
  Win32MainWindow& operator=(const Win32MainWindow&) = delete;

  // Makes the window and its controls, hidden; false when Windows refuses.
  bool Create(HINSTANCE instance);
  // The first show of the model, then the window appears.
  void Start(const WindowStart& start, int showCommand);
  // Takes the keys and the wheel before the control they are meant for, as the window must see
  // them first; true when the message was handled and goes no further.
  bool PreTranslate(const MSG& message);
  // Carries out a translated message.
  void Apply(const ModelCall& call);

  HWND Handle() const { return frame_; }
  TMainWindow& Model() { return model_; }

  PaintSurface& PaintArea() override;
  void PaintAreaChanged() override;
  void RedrawLater(int delayMs) override;
  ScreenRect WindowRect() const override;
  void SetWindowRect(const ScreenRect& rect) override;
  std::vector<ScreenRect> Screens() const override;
  int Panel3Width() const override;
  int Panel4Height() const override;
  void SetPanelSizes(int p3w, int p4h) override;
  void SetLabel(WindowLabel label, std::u16string_view text) override;
  void SetList(const std::vector<std::u16string>& lines, const std::vector<std::u16string>& tips,
               int scrollWidth) override;
  void SetClipboardText(std::u16string_view text) override;
  void ContinueLater() override;
  bool ShowInFileManager(const std::u16string& windowsPath) override;
  void Beep() override;
  void ShowMessage(std::u16string_view text) override;
  void CloseWindow() override;

 private:
  static LRESULT CALLBACK FrameProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
  static LRESULT CALLBACK PaintBoxProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
  static LRESULT CALLBACK ListProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam,
                                   UINT_PTR id, DWORD_PTR self);
  LRESULT OnFrame(UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT OnPaintBox(UINT message, WPARAM wParam, LPARAM lParam);
  void CreateControls();
  // Places every control for the client area's size, the panel sizes and the DPI.
  void Layout();
  int Scaled(int pixels) const;
  void SetDpi(UINT dpi);
  void SyncSurfaceSize();
  RECT ScreenRectOf(HWND control) const;
  RECT Splitter1() const;
  RECT Splitter2() const;
  void UpdateTip(POINT client);
  // Fits the list's lines to its width and shows them, keeping the selection and the scroll.
  void ShowListLines();

  TMainWindow model_;
  HINSTANCE instance_ = nullptr;
  HWND frame_ = nullptr;
  HWND paintBox_ = nullptr;
  HWND list_ = nullptr;
  HWND memo_ = nullptr;
  HWND button1_ = nullptr;
  HWND button3_ = nullptr;
  HWND tip_ = nullptr;
  HWND labels_[7] = {};  // Label2, Label3, Label4, Label5, LabelM, LabelN, Label1
  HFONT font_ = nullptr;
  HBRUSH green_ = nullptr;
  HBRUSH white_ = nullptr;
  HBRUSH memoBrush_ = nullptr;
  UINT dpi_ = USER_DEFAULT_SCREEN_DPI;
  int p3w_ = TSettings{}.p3w;  // panel sizes in 96-dpi pixels
  int p4h_ = TSettings{}.p4h;
  RECT whitePanel_{};
  enum class Drag { None, Splitter1, Splitter2 } drag_ = Drag::None;
  GdiPaintSurface surface_{0, 0};
  bool fresh_ = false;  // the surface holds pixels the next paint shows as they are
  WheelNotches wheel_;
  std::vector<std::u16string> listLines_;  // the list's whole lines and their tooltips
  std::vector<std::u16string> listTips_;
  std::u16string stripNote_;          // LabelN's text as the model gave it
  std::vector<std::u16string> tips_;  // the tooltips of the lines as shown
  int tipItem_ = -1;
  int showCommand_ = SW_SHOWNORMAL;
  bool closed_ = false;
};

}  // namespace vesk
