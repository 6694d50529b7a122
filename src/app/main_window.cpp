#include "app/main_window.h"

#include <algorithm>

#include "app/element_pick.h"
#include "app/zoom_preview.h"
#include "graphics/pen_brush.h"
#include "graphics/pixel_draw.h"
#include "platform/executable_path.h"
#include "platform/file_system.h"
#include "platform/utf8.h"
#include "search/host_lookup.h"
#include "search/image_list.h"

namespace vesk {

namespace {

constexpr std::u16string_view kNoFolder = u"---";

bool Overlaps(const ScreenRect& a, const ScreenRect& b) {
  return a.left < b.left + b.width && b.left < a.left + a.width && a.top < b.top + b.height &&
         b.top < a.top + a.height;
}

// A window that lies entirely off every screen (a screen was removed since the last run) opens
// at the default position; one larger than every screen shrinks to the largest, so that a
// hand-edited size cannot ask for a picture of a billion pixels.
ScreenRect PlaceOnScreens(ScreenRect r, const std::vector<ScreenRect>& screens) {
  if (screens.empty()) return r;
  int widest = 0;
  int highest = 0;
  for (const ScreenRect& s : screens) {
    widest = std::max(widest, s.width);
    highest = std::max(highest, s.height);
  }
  r.width = std::min(r.width, std::max(widest, TSettings{}.Fmw));
  r.height = std::min(r.height, std::max(highest, TSettings{}.Fmh));
  if (std::none_of(screens.begin(), screens.end(),
                   [&r](const ScreenRect& s) { return Overlaps(r, s); })) {
    r.left = TSettings{}.Fmx;
    r.top = TSettings{}.Fmy;
  }
  return r;
}

}  // namespace

WindowCommand CommandOfKey(int key, bool alt, bool ctrl, WindowButton focused) {
  if (alt == ctrl) {
    if (alt || key != kVkReturn) return WindowCommand::kNone;
    return focused == WindowButton::kSearch ? WindowCommand::kSearch : WindowCommand::kOk;
  }
  if (alt) {
    if (key == kVkS) return WindowCommand::kSearch;
    if (key == kVkY) return WindowCommand::kOk;
    return WindowCommand::kNone;
  }
  return key == kVkC ? WindowCommand::kCopyList : WindowCommand::kNone;
}

TMainWindow::TMainWindow(WindowControls& ui, const Keyboard& keyboard, const Clock& clock)
    : Preview(clock), ui_(ui), keyboard_(keyboard), clock_(clock) {}

void TMainWindow::Show(const WindowStart& start) {
  DatFile = start.settingsFile;
  Settings = OpenDatFile(DatFile);
  const ScreenRect placed =
      PlaceOnScreens({Settings.Fmx, Settings.Fmy, Settings.Fmw, Settings.Fmh}, ui_.Screens());
  Settings.Fmx = placed.left;
  Settings.Fmy = placed.top;
  Settings.Fmw = placed.width;
  Settings.Fmh = placed.height;
  ui_.SetWindowRect(placed);
  ui_.SetPanelSizes(Settings.p3w, Settings.p4h);
  ui_.SetLabel(WindowLabel::LabelM, u"");
  ui_.SetLabel(WindowLabel::LabelN, u"");
  OKflag = false;

  loadedFile_ = start.exchangeFile;
  load_ = LoadDrawing(PathFromText(start.exchangeFile), Preview.JG, Preview.Drawing);
  ui_.SetList({}, {}, 0);
  if (HoldsUnsearchedBlocks(Preview)) ui_.SetLabel(WindowLabel::LabelN, kBlocksNotSearchedMessage);
  Label2 = DrawingLabel(Preview.JG);
  Host =
      LocateHostProgram(MachineHostClues(start.classes, start.exchangeFile, Preview.JG.ZumenFile));
  Label3 = HostProgramLabel(Host);
  // The search resolves against Label2 as the drawing holds it; a file that could not be read is
  // shown as such, never as a new drawing.
  ui_.SetLabel(WindowLabel::Label2, load_.ok() ? Label2 : LoadProblemLabel(start.exchangeFile));
  ui_.SetLabel(WindowLabel::Label3, Label3);
  ui_.SetLabel(WindowLabel::Label4, kNoFolder);
  ui_.SetLabel(WindowLabel::Label5, kNoFolder);

  PaintSurface& area = ui_.PaintArea();
  Preview.FirstShow(Settings, area.Width(), area.Height());
  FirstDrawFlag = true;
  if (!load_.ok()) ui_.ShowMessage(LoadProblemMessage(load_, start.exchangeFile));
}

std::string TMainWindow::LoadErrorText() const {
  return load_.ok() ? std::string() : LoadProblemText(load_, ToUtf8(loadedFile_));
}

void TMainWindow::Resize() {
  if (!FirstDrawFlag) return;
  TViewWindow& v = Preview.View;
  const PaintSurface& area = ui_.PaintArea();
  v.DispW = area.Width();
  v.DispH = area.Height();
  Preview.CentreView((v.DispX1 + v.DispX2) / 2, (v.DispY1 + v.DispY2) / 2);
  // The old picture moves to where the view now puts it, so that what is seen is what a click
  // picks; the redraw waits, as a zoom's does, until the resizing has rested. Before the first
  // picture the next paint fits and draws anyway.
  if (RepBmp) RedrawLaterShowingStretched();
}

void TMainWindow::Paint() {
  if (!FirstDrawFlag) return;
  Gesture.ForgetBand();
  if (!RepBmp) {
    ZoomAll();
    return;
  }
  // The back buffer shows an older view until the redraw that is due has run.
  if (redrawPending_) {
    ShowStretchedBackBuffer();
    return;
  }
  PaintSurface& area = ui_.PaintArea();
  const int w = area.Width();
  const int h = area.Height();
  // A back buffer that covers the paint area hides the background and the frame; only where
  // the area grew do they show.
  if (w > RepBmp->Width() || h > RepBmp->Height()) {
    Canvas& c = area.Pixels();
    ClearView(c, Preview.GraAtt, w, h);
    SetPenAttr(c, kRepaintFrameColor, 0, 0);
    DrawPixelRect(c, 0, 0, w - 1, h - 1);
  }
  area.Blit(*RepBmp, 0, 0);
}

void TMainWindow::OK() {
  OKflag = true;
  ui_.CloseWindow();
}

void TMainWindow::Close() {
  if (closed_) return;
  closed_ = true;
  if (OKflag && FirstDrawFlag) {
    const ScreenRect r = ui_.WindowRect();
    Settings.Fmx = r.left;
    Settings.Fmy = r.top;
    Settings.Fmw = r.width;
    Settings.Fmh = r.height;
    Settings.p3w = ui_.Panel3Width();
    Settings.p4h = ui_.Panel4Height();
    Settings.grd = Preview.Grid.grd;
    Settings.grdn = Preview.Grid.grdn;
    // A failed save keeps the previous file; nobody is told.
    SaveDatFile(DatFile, Settings);
  }
  Preview.Hits = {};
  redrawPending_ = false;
  candidates_.reset();
  RepBmp.reset();
  WrkBmp.reset();
  Gesture.SnapshotTaken(false);
  // Events that arrive after closing find nothing to draw.
  FirstDrawFlag = false;
}

void TMainWindow::Search() {
  if (!FirstDrawFlag) return;
  LastSearch = SearchImageReferences(
      Preview, [this] { DrawView(); }, Label2, Host.path);
  ui_.SetLabel(WindowLabel::Label4, LastSearch.autoSaveDir);
  // Without a host program there is no auto-save folder to miss: the labels and the list header
  // say so instead of a message at every search.
  if (Host.source != HostSource::kNone && !LastSearch.autoSaveDirFound) {
    ui_.Beep();
    ui_.ShowMessage(kMissingAutoSaveDirMessage);
  }
  ui_.SetLabel(WindowLabel::Label5, LastSearch.packFolder);
  // The missing pictures are looked for after the list is shown, a slice at a time.
  candidates_ = std::make_unique<PictureCandidates>(LastSearch, Label2);
  if (!candidates_->Any()) {
    candidates_.reset();
  } else if (!continuePending_) {
    continuePending_ = true;
    ui_.ContinueLater();
  }
  ShowList();
}

void TMainWindow::ShowList() {
  listShown_ = ListWithCandidates(LastSearch, candidates_.get());
  ui_.SetList(listShown_.lines, listShown_.tips, form::ListScrollWidth(listShown_.widest));
}

void TMainWindow::ContinueCandidateSearch() {
  continuePending_ = false;
  if (!candidates_ || candidates_->Search().Done()) return;
  CandidateSearch& search = candidates_->Search();
  std::size_t before = 0;
  for (std::size_t k = 0; k < LastSearch.references.size(); ++k)
    before += candidates_->Of(k) ? candidates_->Of(k)->size() : 0;
  // Short slices: a key or a click waits at most this long.
  const bool more = search.Step(std::chrono::milliseconds(30));
  std::size_t after = 0;
  for (std::size_t k = 0; k < LastSearch.references.size(); ++k)
    after += candidates_->Of(k) ? candidates_->Of(k)->size() : 0;
  if (after != before || !more) ShowList();
  if (more) {
    continuePending_ = true;
    ui_.ContinueLater();
  }
}

void TMainWindow::OpenCandidateFolder(int selected) {
  const ImageCandidate* c = CandidateOfLine(listShown_, candidates_.get(), selected);
  if (c == nullptr) {
    ui_.Beep();
    return;
  }
  if (!ui_.ShowInFileManager(c->path)) {
    ui_.ShowMessage(u"候補のフォルダを開けませんでした。\n" + FolderPart(c->path));
  }
}

bool TMainWindow::HasCandidate(int selected) const {
  return CandidateOfLine(listShown_, candidates_.get(), selected) != nullptr;
}

void TMainWindow::CopyCandidatePath(int selected) {
  const ImageCandidate* c = CandidateOfLine(listShown_, candidates_.get(), selected);
  if (c == nullptr) {
    ui_.Beep();
    return;
  }
  ui_.SetClipboardText(c->path);
}

void TMainWindow::CopyList() {
  if (LastSearch.header.empty()) return;
  ui_.SetClipboardText(LastSearch.CopyText());
}

bool TMainWindow::CommandKey(int key, bool alt, bool ctrl, WindowButton focused) {
  switch (CommandOfKey(key, alt, ctrl, focused)) {
    case WindowCommand::kNone:
      return false;
    case WindowCommand::kOk:
      OK();
      break;
    case WindowCommand::kSearch:
      Search();
      break;
    case WindowCommand::kCopyList:
      CopyList();
      break;
  }
  return true;
}

void TMainWindow::DrawView() {
  if (!FirstDrawFlag) return;
  redrawPending_ = false;
  Gesture.ForgetBand();
  PaintSurface& area = ui_.PaintArea();
  const int w = area.Width();
  const int h = area.Height();
  const double start = clock_.SteadyMilliseconds();
  Preview.DrawView(area.Pixels(), w, h, keyboard_);
  lastRedrawMs_ = clock_.SteadyMilliseconds() - start;
  // No back buffer when it cannot be made: the next paint fits and redraws.
  RepBmp.reset();
  RepBmp = area.Copy(w, h);
  RepView = Preview.View;
  ui_.PaintAreaChanged();
}

void TMainWindow::RunPendingRedraw() {
  if (redrawPending_) DrawView();
}

bool TMainWindow::Answer(const TInputResult& r) {
  if (r.zoom) {
    RedrawLaterShowingStretched();
  } else if (r.redraw) {
    DrawView();
  }
  return r.handled;
}

void TMainWindow::RedrawLaterShowingStretched() {
  // Without a finished picture there is nothing to stretch.
  if (!RepBmp) {
    DrawView();
    return;
  }
  ShowStretchedBackBuffer();
  redrawPending_ = true;
  ui_.RedrawLater(ZoomRedrawDelayMs(lastRedrawMs_));
}

void TMainWindow::ShowStretchedBackBuffer() {
  Gesture.ForgetBand();
  PaintSurface& area = ui_.PaintArea();
  const int w = area.Width();
  const int h = area.Height();
  const TStretch s = StretchToView(RepView, Preview.View, RepBmp->Width(), RepBmp->Height(), w, h);
  if (s.any) {
    area.BlitScaled(*RepBmp, s.src, s.dst);
    ClearViewOutside(area.Pixels(), Preview.GraAtt, w, h, s.dst.x, s.dst.y, s.dst.w, s.dst.h);
  } else {
    ClearView(area.Pixels(), Preview.GraAtt, w, h);
  }
  ui_.PaintAreaChanged();
}

void TMainWindow::ZoomAll() {
  const PaintSurface& area = ui_.PaintArea();
  FitToPaintArea(Preview, area.Width(), area.Height());
  DrawView();
}

bool TMainWindow::MouseWheel(int notches, int x, int y, bool overPaintArea) {
  if (!FirstDrawFlag) return false;
  return Answer(ViewWheel(Preview, notches, x, y, overPaintArea));
}

bool TMainWindow::KeyDown(int key, bool shift, CursorZone zone) {
  if (!FirstDrawFlag) return false;
  if (key == kVkEscape && candidates_ && !candidates_->Search().Done()) {
    candidates_->Search().Stop();
    ShowList();
    return true;
  }
  const PaintSurface& area = ui_.PaintArea();
  return Answer(ViewKeyDown(Preview, key, shift, zone, area.Width(), area.Height()));
}

void TMainWindow::MouseDown(int bits, int x, int y) {
  if (!FirstDrawFlag) return;
  // A snapshot of the screen or a pick mark needs the finished picture of the view.
  RunPendingRedraw();
  if (Gesture.MouseDown(bits, x, y).action != GestureAction::Snapshot) return;
  PaintSurface& area = ui_.PaintArea();
  WrkBmp.reset();
  WrkBmp = area.Copy(area.Width(), area.Height());
  Gesture.SnapshotTaken(WrkBmp != nullptr);
}

void TMainWindow::MouseMove(int x, int y) {
  if (!FirstDrawFlag) return;
  const TGestureStep step = Gesture.MouseMove(x, y);
  if (step.action == GestureAction::RubberBand) {
    if (step.removeBand) DrawRubberBand(step.removedBand);
    DrawRubberBand(step.band);
  } else if (step.action == GestureAction::ShowSnapshot && WrkBmp) {
    PaintSurface& area = ui_.PaintArea();
    area.Blit(*WrkBmp, step.dx, step.dy);
    ClearViewOutside(area.Pixels(), Preview.GraAtt, area.Width(), area.Height(), step.dx, step.dy,
                     WrkBmp->Width(), WrkBmp->Height());
    ui_.PaintAreaChanged();
  }
}

void TMainWindow::MouseUp(int x, int y) {
  if (!FirstDrawFlag) return;
  RunPendingRedraw();
  const TGestureStep step = Gesture.MouseUp(Preview.View, x, y);
  if (step.removeBand) DrawRubberBand(step.removedBand);
  if (step.action == GestureAction::DragPan) WrkBmp.reset();
  PaintSurface& area = ui_.PaintArea();
  if (step.action == GestureAction::Pick) {
    TGraph_Point pick;
    if (!PickAtStep(Preview, step, pick)) return;
    // On the screen only: the back buffer keeps the picture, so the next paint removes it.
    TDrawTarget target(area.Pixels(), Preview.View, Preview.GraAtt);
    DrawPickSquare(target, kPickFrameColor, pick.x, pick.y, step.t);
    ui_.PaintAreaChanged();
    return;
  }
  if (RunGestureStep(Preview, step, area.Width(), area.Height())) DrawView();
}

void TMainWindow::ListDoubleClick(int selected) {
  if (!FirstDrawFlag) return;
  const PaintSurface& area = ui_.PaintArea();
  const int line = LineWithoutCandidates(listShown_, selected);
  if (JumpToHit(Preview, LastSearch, line, area.Width(), area.Height())) DrawView();
}

void TMainWindow::DrawRubberBand(const TBand& band) {
  Canvas& c = ui_.PaintArea().Pixels();
  SetXorPen(c);
  SetPenAttr(c, kRubberBandColor, 0, 3);
  SetBrushAttr(c, 0x000000, 0);
  DrawPixelRect(c, band.x1, band.y1, band.x2, band.y2);
  ui_.PaintAreaChanged();
}

}  // namespace vesk
