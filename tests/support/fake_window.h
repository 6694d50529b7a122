// A paint surface that records instead of painting, and window controls that remember what the
// model asked of them: the window model tested without a screen.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/paint_surface.h"
#include "app/window_controls.h"
#include "fakes.h"
#include "graphics/recording_canvas.h"

namespace vesk::test {

class RecordedBitmap final : public PaintBitmap {
 public:
  RecordedBitmap(int w, int h, int id) : id(id), w_(w), h_(h) {}
  int Width() const override { return w_; }
  int Height() const override { return h_; }
  const int id;  // 1 for the first copy, 2 for the next...

 private:
  int w_;
  int h_;
};

// Canvas calls go to `canvas`; copies and blits to `log` as "COPY w h #id", "BLIT #id x y" and
// "STRETCH #id x y w h TO x y w h".
class RecordingSurface final : public PaintSurface {
 public:
  RecordingSurface(int w, int h) : w_(w), h_(h) {}
  void Resize(int w, int h) {
    w_ = w;
    h_ = h;
  }
  int Width() const override { return w_; }
  int Height() const override { return h_; }
  Canvas& Pixels() override {
    if (clock != nullptr) clock->steadyMs += slowPixelsMs;
    return canvas;
  }
  std::unique_ptr<PaintBitmap> Copy(int w, int h) override {
    if (failCopies) return nullptr;
    ++copies;
    log.push_back("COPY " + std::to_string(w) + " " + std::to_string(h) + " #" +
                  std::to_string(copies));
    return std::make_unique<RecordedBitmap>(w, h, copies);
  }
  void Blit(const PaintBitmap& bitmap, int x, int y) override {
    log.push_back("BLIT #" + std::to_string(static_cast<const RecordedBitmap&>(bitmap).id) + " " +
                  std::to_string(x) + " " + std::to_string(y));
  }
  void BlitScaled(const PaintBitmap& bitmap, const PixelRect& src, const PixelRect& dst) override {
    const auto rect = [](const PixelRect& r) {
      return std::to_string(r.x) + " " + std::to_string(r.y) + " " + std::to_string(r.w) + " " +
             std::to_string(r.h);
    };
    log.push_back("STRETCH #" + std::to_string(static_cast<const RecordedBitmap&>(bitmap).id) +
                  " " + rect(src) + " TO " + rect(dst));
  }

  RecordingCanvas canvas;
  std::vector<std::string> log;
  int copies = 0;
  bool failCopies = false;
  // Each use of the canvas moves `clock` on by slowPixelsMs, as a slow redraw would take time.
  FixedClock* clock = nullptr;
  int slowPixelsMs = 0;

 private:
  int w_;
  int h_;
};

class FakeControls final : public WindowControls {
 public:
  explicit FakeControls(int paintW = 400, int paintH = 300) : surface(paintW, paintH) {}

  PaintSurface& PaintArea() override { return *area; }
  void PaintAreaChanged() override { ++shown; }
  void RedrawLater(int delayMs) override {
    ++redrawRequests;
    redrawDelayMs = delayMs;
  }
  ScreenRect WindowRect() const override { return window; }
  void SetWindowRect(const ScreenRect& rect) override { window = rect; }
  std::vector<ScreenRect> Screens() const override { return screens; }
  int Panel3Width() const override { return p3w; }
  int Panel4Height() const override { return p4h; }
  void SetPanelSizes(int w, int h) override {
    p3w = w;
    p4h = h;
  }
  void SetLabel(WindowLabel label, std::u16string_view text) override {
    labels[label] = std::u16string(text);
    events.push_back("label");
  }
  void SetList(const std::vector<std::u16string>& lines,
               const std::vector<std::u16string>& lineTips, int width) override {
    list = lines;
    tips = lineTips;
    scrollWidth = width;
    events.push_back("list");
  }
  void SetClipboardText(std::u16string_view text) override {
    clipboard = std::u16string(text);
    events.push_back("clipboard");
  }
  void ContinueLater() override { ++continueRequests; }
  bool ShowInFileManager(const std::u16string& windowsPath) override {
    shownInFileManager.push_back(windowsPath);
    return fileManagerStarts;
  }
  void Beep() override { events.push_back("beep"); }
  void ShowMessage(std::u16string_view text) override {
    message = std::u16string(text);
    events.push_back("message");
  }
  void CloseWindow() override { ++closeRequests; }

  RecordingSurface surface;
  PaintSurface* area = &surface;  // another surface can stand in for the recording one
  bool fileManagerStarts = true;  // false: the file manager cannot be started
  int shown = 0;
  int redrawRequests = 0;
  int redrawDelayMs = -1;
  ScreenRect window;
  std::vector<ScreenRect> screens = {{0, 0, 1920, 1080}};
  int p3w = 0;
  int p4h = 0;
  std::map<WindowLabel, std::u16string> labels;
  std::vector<std::u16string> list;
  std::vector<std::u16string> tips;
  std::u16string clipboard;
  int scrollWidth = -1;
  std::u16string message;
  std::vector<std::string> events;
  int closeRequests = 0;
  int continueRequests = 0;
  std::vector<std::u16string> shownInFileManager;
};

}  // namespace vesk::test
