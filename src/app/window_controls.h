// What the window model asks of the window that shows it: the controls' sizes and texts, the
// paint area, the screens, a beep and a message box. A front end (Qt, the Windows API, a test
// double) implements it and decides nothing.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "app/paint_surface.h"

namespace vesk {

struct ScreenRect {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
};

enum class WindowLabel {
  Label2,  // drawing file
  Label3,  // host program
  Label4,  // auto-save folder
  Label5,  // packing folder
  LabelM,  // below the paint area
  LabelN,  // below the help text
};

class WindowControls {
 public:
  virtual ~WindowControls() = default;

  virtual PaintSurface& PaintArea() = 0;
  // The paint area's pixels changed outside a paint event; show them.
  virtual void PaintAreaChanged() = 0;
  // Asks for one call of the model's RunPendingRedraw once `delayMs` milliseconds have passed
  // and the events that wait then have been handled; asking again before that call starts the
  // wait anew. When the wait ends, the front end first brings the paint area's pixels (the
  // stretched picture) to the screen, then calls RunPendingRedraw, which holds the event loop
  // for the whole redraw.
  virtual void RedrawLater(int delayMs) = 0;

  // The window's outer rectangle in screen pixels.
  virtual ScreenRect WindowRect() const = 0;
  virtual void SetWindowRect(const ScreenRect& rect) = 0;
  // The usable area of every screen.
  virtual std::vector<ScreenRect> Screens() const = 0;
  // Width of the right-hand panel, height of its upper part.
  virtual int Panel3Width() const = 0;
  virtual int Panel4Height() const = 0;
  virtual void SetPanelSizes(int p3w, int p4h) = 0;

  virtual void SetLabel(WindowLabel label, std::u16string_view text) = 0;
  // The result list's lines, the tooltip of each line (empty: none) and its horizontal scroll
  // width in pixels.
  virtual void SetList(const std::vector<std::u16string>& lines,
                       const std::vector<std::u16string>& tips, int scrollWidth) = 0;
  // Puts text on the clipboard.
  virtual void SetClipboardText(std::u16string_view text) = 0;
  // Asks for one call of the model's ContinueCandidateSearch once the events that wait now have
  // been handled, so that the window stays responsive while the search goes on.
  virtual void ContinueLater() = 0;
  // Shows the file of a Windows path in the desktop's file manager; false when that failed.
  virtual bool ShowInFileManager(const std::u16string& windowsPath) = 0;

  virtual void Beep() = 0;
  // A modal message box with an OK button, the window's title as its caption. It may come during
  // the model's Show, before the window has appeared: the window appears first, under the box.
  virtual void ShowMessage(std::u16string_view text) = 0;
  // Closes the window; its close handler follows.
  virtual void CloseWindow() = 0;
};

}  // namespace vesk
