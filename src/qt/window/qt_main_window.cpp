/*
 * Builds the window's controls and carries traffic both ways between them and the model. An event
 * filter on the whole application turns keys and the paint area's mouse events into plain codes,
 * bits and device pixels for model_, which calls back through the methods that set labels, lists,
 * sizes and the clipboard. Delayed redraws run from a single-shot timer. List lines and the strip
 * note are kept in full, so they can be fitted again when their width changes. The controls belong
 * to their Qt parents; the pointers kept here do not own them.
 */
#include "qt/window/qt_main_window.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QCursor>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QSplitter>
#include <QStyle>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <cmath>

#include "app/list_fit.h"
#include "platform/file_manager.h"
#include "qt/qt_canvas.h"

namespace vesk {

namespace {

QString ToQString(std::u16string_view text) {
  // The length is passed because a view need not end in a null character.
  return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}

QPushButton* Button(const form::ButtonForm& f, QWidget* parent) {
  auto* button = new QPushButton(ToQString(f.caption), parent);
  button->setObjectName(ToQString(f.name));
  // A form without a height fills the strip with its top margin repeated below: in a strip of 40,
  // a top of 8 would give 24.
  const int height = f.height > 0 ? f.height : form::kButtonStripHeight - 2 * f.top;
  button->setFixedSize(f.width, height);
  if (!f.shown) {
    button->setFocusPolicy(Qt::ClickFocus);
    button->hide();
  }
  return button;
}

QWidget* Panel(const char* name, QWidget* parent, Color color) {
  auto* panel = new QWidget(parent);
  panel->setObjectName(name);
  // A plain child widget does not paint its palette's window colour unless this is set.
  panel->setAutoFillBackground(true);
  QPalette palette = panel->palette();
  palette.setColor(QPalette::Window, ToQColor(color));
  panel->setPalette(palette);
  return panel;
}

QVBoxLayout* Column(QWidget* panel) {
  auto* layout = new QVBoxLayout(panel);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  return layout;
}

// A text's width in a widget's font, in whole pixels rounded up: a fractional width rounded down
// would let the text that is said to fit overflow, and the toolkit would elide its end.
TextWidth WidthIn(const QWidget& widget) {
  // The metrics are captured by value, so the function does not depend on the widget afterwards; a
  // later font change needs a new function.
  return [metrics = QFontMetricsF(widget.font())](std::u16string_view text) {
    return static_cast<int>(std::ceil(metrics.horizontalAdvance(ToQString(text))));
  };
}

QLabel* StripLabel(const char* name, QWidget* parent) {
  auto* label = new QLabel(parent);
  label->setObjectName(name);
  label->setFixedHeight(form::kStripLabelHeight);
  label->setAlignment(Qt::AlignCenter);
  return label;
}

}  // namespace

QtMainWindow::QtMainWindow(const Keyboard& keyboard, const Clock& clock)
    : model_(*this, keyboard, clock) {
  setObjectName("Form1");
  setWindowTitle(ToQString(form::kTitle));
  // A Japanese face at the form's character height, for every control.
  QFont font(QStringLiteral("IPAPGothic"));
  font.setPixelSize(form::kFontHeight);
  setFont(font);
  // The font is set first so that the controls inherit it. The controls must exist before the
  // event filter is installed below, because the filter reads their pointers for events anywhere
  // in the application.
  BuildControls();
  // The window manager may add its frame only after the window is shown, so a paint from the
  // toolkit is used as the moment to correct the size before the model draws.
  paintBox_->SetPaintHandler([this] {
    FitOuterSize();
    model_.Paint();
  });
  redrawTimer_.setSingleShot(true);
  // The stretched picture reaches the screen before the redraw holds the event loop.
  connect(&redrawTimer_, &QTimer::timeout, this, [this] {
    // repaint draws at once; update would only queue a paint event, which would wait until the
    // redraw had finished.
    paintBox_->repaint();
    model_.RunPendingRedraw();
  });
  // The window sees every key before the focused control does.
  qApp->installEventFilter(this);
}

QtMainWindow::~QtMainWindow() {
  // Done before the members are destroyed, so that events sent during the teardown no longer reach
  // the model through the filter.
  qApp->removeEventFilter(this);
}

// The window stacks Panel1 over the button strip Panel2. Panel1 holds Splitter1 over LabelM, with
// the paint area on the left and Panel3 on the right. Panel3 holds Splitter2 over LabelN, with the
// file labels and list of Panel4 above the help text. The layouts and splitters place most
// controls; the file labels and left-hand buttons are moved by hand.
void QtMainWindow::BuildControls() {
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, ToQColor(form::kWindowColor));
  setPalette(palette);
  setAutoFillBackground(true);
  QVBoxLayout* root = Column(this);

  QWidget* panel1 = Panel("Panel1", this, form::kWindowColor);
  QVBoxLayout* panel1Layout = Column(panel1);
  splitter1_ = new QSplitter(Qt::Horizontal, panel1);
  splitter1_->setObjectName("Splitter1");
  splitter1_->setHandleWidth(form::kSplitterWidth);
  // Dragging the handle can then shrink a side to its minimum but not hide it.
  splitter1_->setChildrenCollapsible(false);
  paintBox_ = new PaintBox(splitter1_);
  QWidget* panel3 = Panel("Panel3", splitter1_, form::kWindowColor);
  panel3_ = panel3;
  // An explicit minimum replaces the one derived from the contents, so the splitter can make the
  // panel narrower than its labels would ask for.
  panel3->setMinimumWidth(1);
  QVBoxLayout* panel3Layout = Column(panel3);
  splitter2_ = new QSplitter(Qt::Vertical, panel3);
  splitter2_->setObjectName("Splitter2");
  splitter2_->setHandleWidth(form::kSplitterWidth);
  splitter2_->setChildrenCollapsible(false);
  QWidget* panel4 = Panel("Panel4", splitter2_, form::kWindowColor);
  QVBoxLayout* panel4Layout = Column(panel4);
  QWidget* panel5 = Panel("Panel5", panel4, form::kInfoColor);
  panel5->setFixedHeight(form::kInfoPanelHeight);
  auto* label1 = new QLabel(ToQString(form::kFileCaption), panel5);
  label1->setObjectName("Label1");
  label1->move(0, 0);
  const char* names[] = {"Label2", "Label3", "Label4", "Label5"};
  for (int i = 0; i < 4; ++i) {
    // SetLabel uses the label's enum value as an index here, so the order matters: Label2 to
    // Label5 take 0 to 3, LabelM takes 4 and LabelN takes 5.
    labels_[i] = new QLabel(panel5);
    labels_[i]->setObjectName(names[i]);
    // Label1 has the row at the top, so index 0 starts one step down and index 3 four steps down.
    labels_[i]->move(form::kInfoLabelIndent, form::kInfoLabelStep * (i + 1));
  }
  listBox1_ = new QListWidget(panel4);
  listBox1_->setObjectName("ListBox1");
  // Lines are shortened to the list's width, keeping their marks in view: no sideways scrolling.
  listBox1_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // ShowListLines has already shortened the texts; a second shortening by the toolkit could cut
  // off the marks.
  listBox1_->setTextElideMode(Qt::ElideNone);
  // The list's context menu copies the whole list, as Ctrl+C does anywhere in the window.
  auto* copyList = new QAction(ToQString(form::kCopyListCaption), this);
  copyList->setObjectName("CopyList");
  connect(copyList, &QAction::triggered, this, [this] { model_.CopyList(); });
  listBox1_->setContextMenuPolicy(Qt::ActionsContextMenu);
  listBox1_->addAction(copyList);
  // The candidate of the line under the menu: its folder opened, or its path copied.
  // They are greyed on a line without a candidate.
  openFolder_ = new QAction(ToQString(form::kOpenCandidateFolderCaption), listBox1_);
  openFolder_->setObjectName("OpenCandidateFolder");
  // The row is read when the action is triggered, so the action follows the current line without
  // being rebuilt.
  connect(openFolder_, &QAction::triggered, this,
          [this] { model_.OpenCandidateFolder(listBox1_->currentRow()); });
  listBox1_->addAction(openFolder_);
  copyPath_ = new QAction(ToQString(form::kCopyCandidatePathCaption), listBox1_);
  copyPath_->setObjectName("CopyCandidatePath");
  connect(copyPath_, &QAction::triggered, this,
          [this] { model_.CopyCandidatePath(listBox1_->currentRow()); });
  listBox1_->addAction(copyPath_);
  connect(listBox1_, &QListWidget::currentRowChanged, this, [this] { OfferCandidateActions(); });
  // No row change has been signalled yet, so the first state is set by hand. An empty list has the
  // current row -1.
  OfferCandidateActions();
  panel4Layout->addWidget(panel5);
  panel4Layout->addWidget(listBox1_);
  auto* memo1 = new QPlainTextEdit(splitter2_);
  memo1->setObjectName("Memo1");
  memo1->setReadOnly(true);
  memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
  memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  memo1->setFocusPolicy(Qt::ClickFocus);
  QPalette memoPalette = memo1->palette();
  memoPalette.setColor(QPalette::Base, ToQColor(form::kHelpColor));
  memo1->setPalette(memoPalette);
  QStringList help;
  for (const std::u16string_view line : form::kHelpLines)
    help << ToQString(line);
  memo1->setPlainText(help.join('\n'));
  // With factors 0 and 1, extra height goes to the help text while the list part keeps its height.
  // Splitter1 below gives extra width to the paint area in the same way.
  splitter2_->setStretchFactor(0, 0);
  splitter2_->setStretchFactor(1, 1);
  labels_[5] = StripLabel("LabelN", panel3);
  panel3Layout->addWidget(splitter2_);
  panel3Layout->addWidget(labels_[5]);
  splitter1_->setStretchFactor(0, 1);
  splitter1_->setStretchFactor(1, 0);
  labels_[4] = StripLabel("LabelM", panel1);
  panel1Layout->addWidget(splitter1_);
  panel1Layout->addWidget(labels_[4]);

  QWidget* panel2 = Panel("Panel2", this, form::kWindowColor);
  panel2->setFixedHeight(form::kButtonStripHeight);
  // The buttons that are not right-aligned stand at their places; the right-aligned one keeps its
  // margin on every side.
  button1_ = Button(form::kOkButton, panel2);
  button1_->move(form::kOkButton.left, form::kOkButton.top);
  QPushButton* button2 = Button(form::kCancelButton, panel2);
  button2->move(form::kCancelButton.left, form::kCancelButton.top);
  button3_ = Button(form::kSearchButton, panel2);
  auto* panel2Layout = new QHBoxLayout(panel2);
  // The button's left distance serves as the margin on all four sides; the stretch before the
  // button pushes it to the right edge.
  const int margin = form::kSearchButton.left;
  panel2Layout->setContentsMargins(margin, margin, margin, margin);
  panel2Layout->addStretch(1);
  panel2Layout->addWidget(button3_);
  connect(button1_, &QPushButton::clicked, this, [this] { model_.OK(); });
  connect(button3_, &QPushButton::clicked, this, [this] { model_.Search(); });
  // The first click of the double click has already made the line current, so currentRow is the
  // line that was clicked.
  connect(listBox1_, &QListWidget::itemDoubleClicked, this,
          [this] { model_.ListDoubleClick(listBox1_->currentRow()); });

  // Only this panel has a stretch factor, so it takes the height that the fixed button strip
  // leaves.
  root->addWidget(panel1, 1);
  root->addWidget(panel2);
}

void QtMainWindow::Start(const WindowStart& start) {
  // The model prepares the window before it appears. If it has a message to show meanwhile,
  // ShowMessage makes the window visible early.
  model_.Show(start);
  show();
}

PaintSurface& QtMainWindow::PaintArea() {
  // Sized before it is handed out, so the model draws at the widget's current size even if the
  // paint box has not handled its resize event yet.
  paintBox_->SyncSurfaceSize();
  return paintBox_->Surface();
}

void QtMainWindow::PaintAreaChanged() {
  // Marks the pixels as finished, so the next paint event shows them without asking the model to
  // paint again.
  paintBox_->ShowSurface();
}

void QtMainWindow::RedrawLater(int delayMs) {
  // Starting a running timer restarts its delay, so a burst of calls leads to one redraw, delayMs
  // after the last call.
  redrawTimer_.start(delayMs);
}

ScreenRect QtMainWindow::WindowRect() const {
  const QRect r = frameGeometry();
  return {r.x(), r.y(), r.width(), r.height()};
}

void QtMainWindow::SetWindowRect(const ScreenRect& rect) {
  move(rect.left, rect.top);
  // The rectangle includes the frame but resize takes the inside, so the frame's share is
  // subtracted. Before the window is framed that share is zero and the inside gets the full size;
  // outerSize_ remembers the wish for FitOuterSize. For 800 by 600 and a frame adding 2 by 30, the
  // correction later gives 798 by 570.
  const QSize frame = frameGeometry().size() - size();
  resize(rect.width - frame.width(), rect.height - frame.height());
  outerSize_ = QSize(rect.width, rect.height);
}

void QtMainWindow::FitOuterSize() {
  if (!outerSize_) return;
  const QSize frame = frameGeometry().size() - size();
  if (frame.isEmpty()) return;  // not framed (yet, or ever: no window manager)
  resize(*outerSize_ - frame);
  // The correction is made once; otherwise later paints would undo the user's own resizing.
  outerSize_.reset();
}

std::vector<ScreenRect> QtMainWindow::Screens() const {
  std::vector<ScreenRect> screens;
  for (const QScreen* screen : QGuiApplication::screens()) {
    // The available part leaves out areas reserved by the desktop, such as task bars.
    const QRect r = screen->availableGeometry();
    screens.push_back({r.x(), r.y(), r.width(), r.height()});
  }
  return screens;
}

int QtMainWindow::Panel3Width() const {
  // Index 1 is the right-hand side; value gives 0 if there is no such entry.
  return splitter1_->sizes().value(1);
}

int QtMainWindow::Panel4Height() const {
  return splitter2_->sizes().value(0);
}

// A splitter 1000 wide with p3w 300 is asked for 700 and 300. If p3w exceeds the whole width, the
// other side is asked for 1 rather than a negative size, and the splitter scales both to the space
// it has.
void QtMainWindow::SetPanelSizes(int p3w, int p4h) {
  // The paint area and the help text take what is left over.
  splitter1_->setSizes({std::max(splitter1_->width() - p3w, 1), p3w});
  splitter2_->setSizes({p4h, std::max(splitter2_->height() - p4h, 1)});
}

void QtMainWindow::SetLabel(WindowLabel label, std::u16string_view text) {
  if (label == WindowLabel::LabelN) {
    // The unwrapped text is kept because each resize of Panel3 wraps it anew.
    stripNote_ = text;
    ShowStripNote();
    return;
  }
  QLabel* l = labels_[static_cast<int>(label)];
  l->setText(ToQString(text));
  // The file labels are in no layout, so they must grow with their text or it would be cut off.
  // LabelM is sized by its layout.
  if (label != WindowLabel::LabelM) l->adjustSize();
}

void QtMainWindow::ShowStripNote() {
  QLabel* l = labels_[static_cast<int>(WindowLabel::LabelN)];
  // The panel's width is used, not the label's: on a resize the filter runs before the panel's
  // layout, when the label still has its old width.
  const std::vector<std::u16string> lines = WrapToWidth(stripNote_, panel3_->width(), WidthIn(*l));
  QStringList text;
  for (const std::u16string& line : lines)
    text << ToQString(line);
  l->setText(text.join('\n'));
  // The label grows with the note: three lines make it three strip heights tall.
  l->setFixedHeight(form::kStripLabelHeight * static_cast<int>(lines.size()));
}

void QtMainWindow::SetList(const std::vector<std::u16string>& lines,
                           const std::vector<std::u16string>& tips, int) {
  listLines_ = lines;
  listTips_ = tips;
  // Empty items are made first, one per line, and ShowListLines fills them. A later change of
  // width then only rewrites the texts and keeps the items and the current row.
  listBox1_->clear();
  for (std::size_t k = 0; k < lines.size(); ++k)
    new QListWidgetItem(listBox1_);
  ShowListLines();
  // Asked explicitly because a list that had no current row before may signal no change, although
  // its lines are new.
  OfferCandidateActions();
}

void QtMainWindow::OfferCandidateActions() {
  const bool offered = model_.HasCandidate(listBox1_->currentRow());
  openFolder_->setEnabled(offered);
  copyPath_->setEnabled(offered);
}

void QtMainWindow::ShowListLines() {
  // The item's text margins, as the style draws them, on both sides.
  const int margin =
      2 * (listBox1_->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, listBox1_) + 1);
  // The viewport excludes the vertical scroll bar. With a style metric of 2 the margin is 2 * (2 +
  // 1) = 6, so a viewport of 200 leaves 194 for text. When the bar appears or goes, the viewport's
  // resize brings the filter back here.
  const int width = listBox1_->viewport()->width() - margin;
  const std::vector<TShownLine> shown =
      FitListLines(listLines_, listTips_, width, WidthIn(*listBox1_));
  for (std::size_t k = 0; k < shown.size(); ++k) {
    // Relies on FitListLines returning no more entries than there are lines: item gives null past
    // the last one.
    QListWidgetItem* item = listBox1_->item(static_cast<int>(k));
    item->setText(ToQString(shown[k].text));
    item->setToolTip(ToQString(shown[k].tip));
  }
}

void QtMainWindow::SetClipboardText(std::u16string_view text) {
  QGuiApplication::clipboard()->setText(ToQString(text));
}

// With this as the timer's context, the call is dropped if the window is destroyed first.
void QtMainWindow::ContinueLater() {
  // A zero timer fires once the events that wait now have been handled.
  QTimer::singleShot(0, this, [this] { model_.ContinueCandidateSearch(); });
}

bool QtMainWindow::ShowInFileManager(const std::u16string& windowsPath) {
  // The namespace selects the free function; without it the name would find this method, which
  // would call itself.
  return vesk::ShowInFileManager(windowsPath);
}

void QtMainWindow::Beep() {
  QApplication::beep();
}

void QtMainWindow::ShowMessage(std::u16string_view text) {
  // A message of the first show stands over the window, not on its own.
  if (!isVisible()) show();
  QMessageBox box(QMessageBox::NoIcon, windowTitle(), ToQString(text), QMessageBox::Ok, this);
  // exec runs its own event loop until the box is closed: the caller waits, but timers and paint
  // events are still handled meanwhile.
  box.exec();
}

void QtMainWindow::CloseWindow() {
  close();
}

namespace {

// The Windows virtual key code of the window's command keys; 0 for the others.
int CommandVirtualKey(const QKeyEvent& event) {
  switch (event.key()) {
    // Qt tells the main Return key from the keypad's Enter; both count as the same command key
    // here.
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return kVkReturn;
    case Qt::Key_C:
      return kVkC;
    case Qt::Key_S:
      return kVkS;
    case Qt::Key_Y:
      return kVkY;
    default:
      return 0;
  }
}

// The Windows virtual key code of the keys the view reacts to; 0 for the others.
int VirtualKey(int key) {
  switch (key) {
    case Qt::Key_Escape:
      return kVkEscape;
    case Qt::Key_PageUp:
      return kVkPageUp;
    case Qt::Key_PageDown:
      return kVkPageDown;
    case Qt::Key_End:
      return kVkEnd;
    case Qt::Key_Home:
      return kVkHome;
    case Qt::Key_Left:
      return kVkLeft;
    case Qt::Key_Up:
      return kVkUp;
    case Qt::Key_Right:
      return kVkRight;
    case Qt::Key_Down:
      return kVkDown;
    case Qt::Key_Insert:
      return kVkInsert;
    case Qt::Key_Delete:
      return kVkDelete;
    default:
      return 0;
  }
}

// Whether the global position lies on the widget, its right and bottom edges included.
bool Over(const QWidget* w, QPoint global) {
  // Mapping to the widget's own coordinates lets widgets at different depths be tested against one
  // global position.
  const QPoint p = w->mapFromGlobal(global);
  return p.x() >= 0 && p.y() >= 0 && p.x() <= w->width() && p.y() <= w->height();
}

int ButtonBits(Qt::MouseButtons buttons, Qt::KeyboardModifiers keys) {
  int bits = 0;
  if (buttons & Qt::LeftButton) bits |= kMouseLeft;
  if (buttons & Qt::RightButton) bits |= kMouseRight;
  if (buttons & Qt::MiddleButton) bits |= kMouseMiddle;
  if (keys & Qt::ShiftModifier) bits |= kMouseShift;
  if (keys & Qt::AltModifier) bits |= kMouseAlt;
  if (keys & Qt::ControlModifier) bits |= kMouseCtrl;
  return bits;
}

}  // namespace

bool QtMainWindow::eventFilter(QObject* watched, QEvent* event) {
  // True ends the event's handling, so the paint box itself does not see its mouse events. Its
  // resize comes back as false and goes on to the widget.
  if (watched == paintBox_ && PaintBoxEvent(event)) return true;
  if (watched == listBox1_->viewport() && event->type() == QEvent::Resize) ShowListLines();
  if (watched == panel3_ && event->type() == QEvent::Resize) ShowStripNote();
  const QEvent::Type type = event->type();
  // Qt sends a key to the native window object before the widget; the widget test skips that first
  // delivery and makes the cast below valid. Keys in other windows, such as a message box, are
  // left alone.
  if ((type != QEvent::KeyPress && type != QEvent::ShortcutOverride) || !watched->isWidgetType() ||
      static_cast<QWidget*>(watched)->window() != this) {
    return false;
  }
  const auto& key = *static_cast<QKeyEvent*>(event);
  if (type == QEvent::ShortcutOverride) {
    // The window's command keys come as key presses, never as the buttons' own shortcuts, which
    // would move the focus to the button.
    if (CommandOfKey(CommandVirtualKey(key), key.modifiers() & Qt::AltModifier,
                     key.modifiers() & Qt::ControlModifier,
                     FocusedButton()) == WindowCommand::kNone) {
      return false;
    }
    // An accepted override makes Qt deliver the key as an ordinary key press. The command runs
    // then, through KeyPress; here it is only recognised.
    event->accept();
    return true;
  }
  return KeyPress(key);
}

WindowButton QtMainWindow::FocusedButton() const {
  const QWidget* focused = QApplication::focusWidget();
  if (focused == button1_) return WindowButton::kOk;
  if (focused == button3_) return WindowButton::kSearch;
  return WindowButton::kNone;
}

// Commands are tried first, then the keys of the view. False passes the key on to the focused
// control, so typing and list movement still work when the model does not take the key.
bool QtMainWindow::KeyPress(const QKeyEvent& event) {
  const Qt::KeyboardModifiers modifiers = event.modifiers();
  if (model_.CommandKey(CommandVirtualKey(event), modifiers & Qt::AltModifier,
                        modifiers & Qt::ControlModifier, FocusedButton())) {
    return true;
  }
  const int key = event.key();
  const int vk = VirtualKey(key);
  if (vk == 0) return false;
  const QPoint cursor = QCursor::pos();
  // The zone comes from where the mouse stands, not from the focus, so the same key can act
  // differently over the panel and over the picture.
  const CursorZone zone = Over(panel3_, cursor)     ? CursorZone::RightPanel
                          : Over(paintBox_, cursor) ? CursorZone::PaintArea
                                                    : CursorZone::Elsewhere;
  return model_.KeyDown(vk, (event.modifiers() & Qt::ShiftModifier) != 0, zone);
}

QPoint QtMainWindow::DevicePixel(QPointF position) const {
  const qreal ratio = paintBox_->devicePixelRatioF();
  // The cast drops the fraction: position 10.5 at ratio 1.5 is 15.75, which lies in pixel 15.
  return {static_cast<int>(position.x() * ratio), static_cast<int>(position.y() * ratio)};
}

bool QtMainWindow::PaintBoxEvent(QEvent* event) {
  switch (event->type()) {
    case QEvent::Wheel: {
      auto* e = static_cast<QWheelEvent*>(event);
      const QPoint p = DevicePixel(e->position());
      // Qt gives the angle in eighths of a degree, so a usual notch of 15 degrees arrives as 120,
      // while finer wheels send smaller parts.
      model_.MouseWheel(wheel_.Add(e->angleDelta().y()), p.x(), p.y(), true);
      return true;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
      auto* e = static_cast<QMouseEvent*>(event);
      const QPoint p = DevicePixel(e->position());
      // buttons holds all the buttons now down, including the one just pressed, so a press with
      // another button held sets both bits.
      int bits = ButtonBits(e->buttons(), e->modifiers());
      // Qt sends a double click in place of the second press, so it must also count as a mouse
      // down, with an extra bit to tell it apart.
      if (event->type() == QEvent::MouseButtonDblClick) bits |= kMouseDouble;
      model_.MouseDown(bits, p.x(), p.y());
      return true;
    }
    case QEvent::MouseMove: {
      // While a button is held the paint box keeps receiving moves from outside its area, so
      // coordinates can be negative or beyond its size.
      const QPoint p = DevicePixel(static_cast<QMouseEvent*>(event)->position());
      model_.MouseMove(p.x(), p.y());
      return true;
    }
    case QEvent::MouseButtonRelease: {
      const QPoint p = DevicePixel(static_cast<QMouseEvent*>(event)->position());
      model_.MouseUp(p.x(), p.y());
      return true;
    }
    case QEvent::Resize:
      // The window's edges and both splitters change the paint area: the view follows each.
      model_.Resize();
      // False lets the paint box handle its own resize as well. The model has run before that,
      // which works because PaintArea brings the surface to the new size itself.
      return false;
    default:
      return false;
  }
}

void QtMainWindow::closeEvent(QCloseEvent* event) {
  // The user's closing and CloseWindow both arrive here, so the model is told in either case; the
  // close is then accepted without asking it.
  model_.Close();
  event->accept();
}

}  // namespace vesk
