// The main window without its toolkit: the fields of the window and its handlers as plain
// calls. A front end turns its events into these calls and shows the paint area; everything
// the window decides happens here.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "app/candidate_list.h"
#include "app/drawing_load.h"
#include "app/gestures.h"
#include "app/image_search.h"
#include "app/paint_surface.h"
#include "app/preview.h"
#include "app/settings_file.h"
#include "app/view_input.h"
#include "app/window_controls.h"
#include "app/window_form.h"
#include "app/window_start.h"
#include "platform/clock.h"
#include "platform/keyboard.h"
#include "platform/registry.h"
#include "search/host_lookup.h"

namespace vesk {

// The key codes of the window's commands (Windows virtual key codes; letters are their capitals).
enum : int {
  kVkReturn = 0x0D,
  kVkC = 'C',
  kVkS = 'S',
  kVkY = 'Y',
};

// The window's buttons, as far as keys press them.
enum class WindowButton { kNone, kOk, kSearch };

enum class WindowCommand { kNone, kOk, kSearch, kCopyList };

// The window's command keys, seen before the focused control: Enter presses the focused button
// (`focused`), otherwise ＯＫ, the default button; Alt+S and Alt+Y click 検索 and ＯＫ without
// taking the focus, as Windows buttons do, so that Enter after a search still means ＯＫ;
// Ctrl+C copies the list. `key` is a virtual key code; kNone for any other key.
WindowCommand CommandOfKey(int key, bool alt, bool ctrl, WindowButton focused);

class TMainWindow {
 public:
  // Window creation: no drawing yet, white-background display attributes, no hits.
  TMainWindow(WindowControls& ui, const Keyboard& keyboard, const Clock& clock);
  TMainWindow(const TMainWindow&) = delete;
  TMainWindow& operator=(const TMainWindow&) = delete;

  // The first show: settings and layout (a window lying off every screen comes back to the
  // default position), the drawing, the grid, labels and list, the view fitted. The first
  // picture is drawn by the next paint. A file that cannot be read leaves an empty drawing; the
  // drawing label then says so, and a message box, the last step, names the file and the fault.
  void Show(const WindowStart& start);
  // How reading the file given at the start went.
  const DrawingLoad& Load() const { return load_; }
  // Why that file could not be read, in English for standard error; empty when it was read.
  std::string LoadErrorText() const;
  // The paint area's size changed: the view keeps its centre and scale. The last picture is
  // shown where the new view puts it at once, and its redraw follows as a zoom's does
  // (RedrawLater), so that picture, view and rings never disagree.
  void Resize();
  // The paint area needs its pixels: the back buffer, over a blue frame where the area grew;
  // without a back buffer, a fit and a full redraw.
  void Paint();
  // The ＯＫ button: the settings are saved when the window closes.
  void OK();
  // The window closes: the settings are saved after ＯＫ only; everything is released. Only the
  // first call counts: a toolkit may report the close more than once.
  void Close();
  // The search button: redraw with the rings, then the labels and the result list.
  void Search();
  // Ctrl+C or the list's menu: the whole result list, tab-separated with a header row, on the
  // clipboard; nothing before the first search.
  void CopyList();
  // Carries out the command of a key (CommandOfKey); true when the key was one. The front end
  // then keeps the key from the focused control and leaves the focus where it is.
  bool CommandKey(int key, bool alt, bool ctrl, WindowButton focused);
  // One slice of the search for the missing pictures that follows a search; the list shows the
  // candidates found so far. Escape stops the search.
  void ContinueCandidateSearch();
  // The list's menu on line `selected`: the folder of its candidate (the best one of a missing
  // line) in the file manager, or its path on the clipboard; a beep when it has none. A file
  // manager that cannot be started is told in a message that names the folder.
  void OpenCandidateFolder(int selected);
  void CopyCandidatePath(int selected);
  // Whether line `selected` has a candidate, so that the menu offers its entries.
  bool HasCandidate(int selected) const;

  // The full redraw into the paint area and the back buffer.
  void DrawView();
  // The redraw that a zoom put off, if one is still due; the front end calls it when the wait
  // that RedrawLater asked for has ended.
  void RunPendingRedraw();
  bool RedrawPending() const { return redrawPending_; }
  // Remembers the view, fits the whole drawing into the paint area and redraws.
  void ZoomAll();
  // The wheel turned by notches (positive: away from the user) with the cursor at paint-area
  // pixel (x, y). False when the cursor is not over the paint area: the toolkit's own handling
  // applies there. The wheel and Page Up and Page Down answer at once with the last picture
  // stretched to the new view; its redraw waits until the events queued behind them are handled
  // and, when the last redraw was slow, until the wheel has rested, so that a run of notches ends
  // in one redraw of the last view.
  bool MouseWheel(int notches, int x, int y, bool overPaintArea);
  // A key went down with the cursor in `zone`; true when the window consumed it.
  bool KeyDown(int key, bool shift, CursorZone zone);
  // The mouse on the paint area: bits are the MouseBtnState bits of every button and key held.
  void MouseDown(int bits, int x, int y);
  void MouseMove(int x, int y);
  void MouseUp(int x, int y);
  // A double click on line `selected` of the result list.
  void ListDoubleClick(int selected);

  // The rubber band between the band's corners in XOR; drawn twice it is gone.
  void DrawRubberBand(const TBand& band);

  WindowControls& Controls() { return ui_; }

  // What the window shows and what a front end or a test may read of it.
  bool IsShown() const { return FirstDrawFlag; }
  bool OkPressed() const { return OKflag; }
  const PaintBitmap* BackBuffer() const { return RepBmp.get(); }
  const PaintBitmap* Snapshot() const { return WrkBmp.get(); }
  const THostProgram& HostProgram() const { return Host; }
  const ImageSearchResult& SearchResult() const { return LastSearch; }
  // The last search's missing pictures being looked for; null when nothing is.
  const PictureCandidates* Candidates() const { return candidates_.get(); }

  // The drawing JG, GraAtt, the view, the grid, text variables, hits. Open for tests and
  // benchmarks that set a view; a front end only reads it.
  TPreview Preview;

 private:
  std::filesystem::path DatFile;
  bool OKflag = false;
  TSettings Settings;  // layout as read; the grid lives in Preview.Grid once shown
  bool FirstDrawFlag = false;
  TGesture Gesture;  // buttons held, press point, rubber band on screen, snapshot flag
  std::unique_ptr<PaintBitmap> RepBmp;  // the last finished redraw
  TViewWindow RepView;                  // the view RepBmp shows
  std::unique_ptr<PaintBitmap> WrkBmp;  // the paint area when a drag began
  std::u16string Label2;                // the drawing file as shown: the search resolves against it
  THostProgram Host;                    // the host program and where it was found
  std::u16string Label3;                // the host program as shown
  ImageSearchResult LastSearch;
  std::unique_ptr<PictureCandidates> candidates_;  // the last search's missing pictures, if any
  CandidateListView listShown_;                    // the list as shown, candidates included

  // What a view handler's result asks for: a redraw, or after a zoom the stretched picture now
  // and the redraw later. Returns whether the event was handled.
  bool Answer(const TInputResult& r);
  // The view changed without a redraw: the last picture stretched to it now, the redraw when the
  // front end's wait has ended.
  void RedrawLaterShowingStretched();
  // The last finished picture stretched to show the current view, and the background where it
  // does not reach.
  void ShowStretchedBackBuffer();
  // The result list with the candidates found so far.
  void ShowList();

  WindowControls& ui_;
  const Keyboard& keyboard_;
  const Clock& clock_;
  DrawingLoad load_;
  std::u16string loadedFile_;  // the file given at the start
  bool redrawPending_ = false;
  bool closed_ = false;
  bool continuePending_ = false;  // a call of ContinueCandidateSearch is asked for
  double lastRedrawMs_ = 0;       // how long the last full redraw took
};

}  // namespace vesk
