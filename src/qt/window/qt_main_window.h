// The main window on Qt Widgets: the controls, laid out as the window defines them, and the
// wiring of their events to the window model. It decides nothing itself.
#pragma once

#include <QTimer>
#include <QWidget>
#include <optional>

#include "app/main_window.h"
#include "app/window_controls.h"
#include "qt/window/paint_box.h"

class QAction;
class QLabel;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QSplitter;

namespace vesk {

class QtMainWindow final : public QWidget, public WindowControls {
 public:
  QtMainWindow(const Keyboard& keyboard, const Clock& clock);
  ~QtMainWindow() override;

  // The first show of the model, then the window appears.
  void Start(const WindowStart& start);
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

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void BuildControls();
  // Once the window manager has framed the window, its outer size becomes the one asked for.
  void FitOuterSize();
  // Translations of the paint area's mouse events and of the keys into model calls.
  bool PaintBoxEvent(QEvent* event);
  bool KeyPress(const QKeyEvent& event);
  // The button that has the keyboard focus, if one has.
  WindowButton FocusedButton() const;
  // The paint-area pixel (device pixels) of a position in the paint box's own coordinates.
  QPoint DevicePixel(QPointF position) const;
  // The result list's lines, shortened to the list's width, with their tooltips.
  void ShowListLines();
  // The note below the help text, broken into the lines the panel's width needs.
  void ShowStripNote();
  // The candidate entries of the list's menu, offered only on a line with a candidate.
  void OfferCandidateActions();

  TMainWindow model_;
  PaintBox* paintBox_ = nullptr;
  QWidget* panel3_ = nullptr;
  WheelNotches wheel_;
  // Fires once its wait has passed and the events that wait then have been handled.
  QTimer redrawTimer_;
  QSplitter* splitter1_ = nullptr;
  QSplitter* splitter2_ = nullptr;
  QListWidget* listBox1_ = nullptr;
  QAction* openFolder_ = nullptr;
  QAction* copyPath_ = nullptr;
  std::vector<std::u16string> listLines_;  // the result list as the model gave it
  std::vector<std::u16string> listTips_;
  QPushButton* button1_ = nullptr;
  QPushButton* button3_ = nullptr;
  QLabel* labels_[6] = {};
  std::u16string stripNote_;  // LabelN's text as the model gave it
  std::optional<QSize> outerSize_;
};

}  // namespace vesk
