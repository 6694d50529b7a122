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
#include <QVBoxLayout>
#include <QWheelEvent>

#include "platform/file_manager.h"

namespace vesk {

namespace {

const QColor kMoneyGreen(192, 220, 192);
const QColor kMemoColor(187, 235, 244);

constexpr const char16_t* kHelpLines[] = {
    u"◇[検索]をクリックして下さい。",
    u"◇マークは文字基準点に付けられます。",
    u"◆画像同梱用の一時作成フォルダは、最新のものを見に行く為、",
    u"　Jw_cadを複数起動している場合には正常にチェック出来ません。",
    u"◇一覧の画像ファイル名の右横",
    u"　「？」・・・図面が新規状態で相対パス表記の場合。",
    u"　「○」・・・画像ファイルが見つかりました。",
    u"　「×」・・・画像ファイルが見つかりません。",
    u"　「※」・・・ネットワーク共用フォルダを直接参照しています。",
    u"　　　　　　画像同梱には失敗しますので要注意。",
    u"　",
    u"◆ブロック図形内のものは処理出来ませんので",
    u"　御注意下さい。",
    u"　ブロック編集内で行う場合には、本ソフトを",
    u"　Jw_cadのインストール・フォルダに配置して",
    u"　実行を行う必要がある場合があります。",
};

QString ToQString(std::u16string_view text) {
  return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}

QWidget* Panel(const char* name, QWidget* parent, const QColor& color) {
  auto* panel = new QWidget(parent);
  panel->setObjectName(name);
  panel->setAutoFillBackground(true);
  QPalette palette = panel->palette();
  palette.setColor(QPalette::Window, color);
  panel->setPalette(palette);
  return panel;
}

QVBoxLayout* Column(QWidget* panel) {
  auto* layout = new QVBoxLayout(panel);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  return layout;
}

QLabel* StripLabel(const char* name, QWidget* parent) {
  auto* label = new QLabel(parent);
  label->setObjectName(name);
  label->setFixedHeight(16);
  label->setAlignment(Qt::AlignCenter);
  return label;
}

}  // namespace

QtMainWindow::QtMainWindow(const Keyboard& keyboard, const Clock& clock)
    : model_(*this, keyboard, clock) {
  setObjectName("Form1");
  setWindowTitle(ToQString(kAppTitle));
  // A Japanese face with a character height of 13 pixels, for every control.
  QFont font(QStringLiteral("IPAPGothic"));
  font.setPixelSize(13);
  setFont(font);
  BuildControls();
  paintBox_->SetPaintHandler([this] {
    FitOuterSize();
    model_.Paint();
  });
  redrawTimer_.setSingleShot(true);
  // The stretched picture reaches the screen before the redraw holds the event loop.
  connect(&redrawTimer_, &QTimer::timeout, this, [this] {
    paintBox_->repaint();
    model_.RunPendingRedraw();
  });
  // The window sees every key before the focused control does.
  qApp->installEventFilter(this);
}

QtMainWindow::~QtMainWindow() {
  qApp->removeEventFilter(this);
}

void QtMainWindow::BuildControls() {
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, kMoneyGreen);
  setPalette(palette);
  setAutoFillBackground(true);
  QVBoxLayout* root = Column(this);

  QWidget* panel1 = Panel("Panel1", this, kMoneyGreen);
  QVBoxLayout* panel1Layout = Column(panel1);
  splitter1_ = new QSplitter(Qt::Horizontal, panel1);
  splitter1_->setObjectName("Splitter1");
  splitter1_->setHandleWidth(3);
  splitter1_->setChildrenCollapsible(false);
  paintBox_ = new PaintBox(splitter1_);
  QWidget* panel3 = Panel("Panel3", splitter1_, kMoneyGreen);
  panel3_ = panel3;
  panel3->setMinimumWidth(1);
  QVBoxLayout* panel3Layout = Column(panel3);
  splitter2_ = new QSplitter(Qt::Vertical, panel3);
  splitter2_->setObjectName("Splitter2");
  splitter2_->setHandleWidth(3);
  splitter2_->setChildrenCollapsible(false);
  QWidget* panel4 = Panel("Panel4", splitter2_, kMoneyGreen);
  QVBoxLayout* panel4Layout = Column(panel4);
  QWidget* panel5 = Panel("Panel5", panel4, Qt::white);
  panel5->setFixedHeight(88);
  auto* label1 = new QLabel(QStringLiteral("図面ファイル名："), panel5);
  label1->setObjectName("Label1");
  label1->move(0, 0);
  const char* names[] = {"Label2", "Label3", "Label4", "Label5"};
  for (int i = 0; i < 4; ++i) {
    labels_[i] = new QLabel(panel5);
    labels_[i]->setObjectName(names[i]);
    labels_[i]->move(8, 16 * (i + 1));
  }
  listBox1_ = new QListWidget(panel4);
  listBox1_->setObjectName("ListBox1");
  listBox1_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  // Ctrl+C anywhere in the window, and the list's context menu, copy the whole list.
  auto* copyList = new QAction(QStringLiteral("一覧をコピー(&C)"), this);
  copyList->setObjectName("CopyList");
  copyList->setShortcut(QKeySequence::Copy);
  copyList->setShortcutContext(Qt::WindowShortcut);
  connect(copyList, &QAction::triggered, this, [this] { model_.CopyList(); });
  addAction(copyList);
  listBox1_->setContextMenuPolicy(Qt::ActionsContextMenu);
  listBox1_->addAction(copyList);
  // The candidate of the line under the menu: its folder opened, or its path copied.
  auto* openFolder = new QAction(QStringLiteral("候補のフォルダを開く"), listBox1_);
  openFolder->setObjectName("OpenCandidateFolder");
  connect(openFolder, &QAction::triggered, this,
          [this] { model_.OpenCandidateFolder(listBox1_->currentRow()); });
  listBox1_->addAction(openFolder);
  auto* copyPath = new QAction(QStringLiteral("候補のパスをコピー"), listBox1_);
  copyPath->setObjectName("CopyCandidatePath");
  connect(copyPath, &QAction::triggered, this,
          [this] { model_.CopyCandidatePath(listBox1_->currentRow()); });
  listBox1_->addAction(copyPath);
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
  memoPalette.setColor(QPalette::Base, kMemoColor);
  memo1->setPalette(memoPalette);
  QStringList help;
  for (const char16_t* line : kHelpLines)
    help << ToQString(line);
  memo1->setPlainText(help.join('\n'));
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

  QWidget* panel2 = Panel("Panel2", this, kMoneyGreen);
  panel2->setFixedHeight(41);
  auto* panel2Layout = new QHBoxLayout(panel2);
  panel2Layout->setContentsMargins(4, 2, 2, 2);
  panel2Layout->setSpacing(0);
  button1_ = new QPushButton(QStringLiteral("ＯＫ (&Y)"), panel2);
  button1_->setObjectName("Button1");
  button1_->setFixedSize(85, 35);
  auto* button2 = new QPushButton(QStringLiteral("キャンセル (&N)"), panel2);
  button2->setObjectName("Button2");
  button2->setFixedSize(130, 35);
  button2->setFocusPolicy(Qt::ClickFocus);
  button2->hide();
  button3_ = new QPushButton(QStringLiteral("検索 (&S)"), panel2);
  button3_->setObjectName("Button3");
  button3_->setFixedSize(89, 37);
  panel2Layout->addWidget(button1_, 0, Qt::AlignBottom);
  panel2Layout->addStretch(1);
  panel2Layout->addWidget(button3_);
  connect(button1_, &QPushButton::clicked, this, [this] { model_.OK(); });
  connect(button3_, &QPushButton::clicked, this, [this] { model_.Search(); });
  connect(listBox1_, &QListWidget::itemDoubleClicked, this,
          [this] { model_.ListDoubleClick(listBox1_->currentRow()); });

  root->addWidget(panel1, 1);
  root->addWidget(panel2);
}

void QtMainWindow::Start(const WindowStart& start) {
  model_.Show(start);
  show();
}

PaintSurface& QtMainWindow::PaintArea() {
  paintBox_->SyncSurfaceSize();
  return paintBox_->Surface();
}

void QtMainWindow::PaintAreaChanged() {
  paintBox_->ShowSurface();
}

void QtMainWindow::RedrawLater(int delayMs) {
  redrawTimer_.start(delayMs);
}

ScreenRect QtMainWindow::WindowRect() const {
  const QRect r = frameGeometry();
  return {r.x(), r.y(), r.width(), r.height()};
}

void QtMainWindow::SetWindowRect(const ScreenRect& rect) {
  move(rect.left, rect.top);
  const QSize frame = frameGeometry().size() - size();
  resize(rect.width - frame.width(), rect.height - frame.height());
  outerSize_ = QSize(rect.width, rect.height);
}

void QtMainWindow::FitOuterSize() {
  if (!outerSize_) return;
  const QSize frame = frameGeometry().size() - size();
  if (frame.isEmpty()) return;  // not framed (yet, or ever: no window manager)
  resize(*outerSize_ - frame);
  outerSize_.reset();
}

std::vector<ScreenRect> QtMainWindow::Screens() const {
  std::vector<ScreenRect> screens;
  for (const QScreen* screen : QGuiApplication::screens()) {
    const QRect r = screen->availableGeometry();
    screens.push_back({r.x(), r.y(), r.width(), r.height()});
  }
  return screens;
}

int QtMainWindow::Panel3Width() const {
  return splitter1_->sizes().value(1);
}

int QtMainWindow::Panel4Height() const {
  return splitter2_->sizes().value(0);
}

void QtMainWindow::SetPanelSizes(int p3w, int p4h) {
  // The paint area and the help text take what is left over.
  splitter1_->setSizes({std::max(splitter1_->width() - p3w, 1), p3w});
  splitter2_->setSizes({p4h, std::max(splitter2_->height() - p4h, 1)});
}

void QtMainWindow::SetLabel(WindowLabel label, std::u16string_view text) {
  QLabel* l = labels_[static_cast<int>(label)];
  l->setText(ToQString(text));
  if (label != WindowLabel::LabelM && label != WindowLabel::LabelN) l->adjustSize();
}

void QtMainWindow::SetList(const std::vector<std::u16string>& lines,
                           const std::vector<std::u16string>& tips, int scrollWidth) {
  listBox1_->clear();
  const int rowHeight = listBox1_->fontMetrics().height();
  for (std::size_t k = 0; k < lines.size(); ++k) {
    auto* item = new QListWidgetItem(ToQString(lines[k]), listBox1_);
    // The rows as wide as the scroll width: the list scrolls sideways that far.
    item->setSizeHint(QSize(scrollWidth, rowHeight));
    if (k < tips.size() && !tips[k].empty()) item->setToolTip(ToQString(tips[k]));
  }
}

void QtMainWindow::SetClipboardText(std::u16string_view text) {
  QGuiApplication::clipboard()->setText(ToQString(text));
}

void QtMainWindow::ContinueLater() {
  // A zero timer fires once the events that wait now have been handled.
  QTimer::singleShot(0, this, [this] { model_.ContinueCandidateSearch(); });
}

bool QtMainWindow::ShowInFileManager(const std::u16string& windowsPath) {
  return vesk::ShowInFileManager(windowsPath);
}

void QtMainWindow::Beep() {
  QApplication::beep();
}

void QtMainWindow::ShowMessage(std::u16string_view text) {
  QMessageBox box(QMessageBox::NoIcon, windowTitle(), ToQString(text), QMessageBox::Ok, this);
  box.exec();
}

void QtMainWindow::CloseWindow() {
  close();
}

bool QtMainWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == paintBox_ && PaintBoxEvent(event)) return true;
  if (event->type() != QEvent::KeyPress || !watched->isWidgetType() ||
      static_cast<QWidget*>(watched)->window() != this) {
    return false;
  }
  return KeyPress(*static_cast<QKeyEvent*>(event));
}

namespace {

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

bool QtMainWindow::KeyPress(const QKeyEvent& event) {
  const int key = event.key();
  if (key == Qt::Key_Return || key == Qt::Key_Enter) {
    // Enter presses the focused button, or else the default button ＯＫ.
    auto* focused = qobject_cast<QPushButton*>(QApplication::focusWidget());
    (focused != nullptr && focused->window() == this ? focused : button1_)->click();
    return true;
  }
  const int vk = VirtualKey(key);
  if (vk == 0) return false;
  const QPoint cursor = QCursor::pos();
  const CursorZone zone = Over(panel3_, cursor)     ? CursorZone::RightPanel
                          : Over(paintBox_, cursor) ? CursorZone::PaintArea
                                                    : CursorZone::Elsewhere;
  return model_.KeyDown(vk, (event.modifiers() & Qt::ShiftModifier) != 0, zone);
}

QPoint QtMainWindow::DevicePixel(QPointF position) const {
  const qreal ratio = paintBox_->devicePixelRatioF();
  return {static_cast<int>(position.x() * ratio), static_cast<int>(position.y() * ratio)};
}

bool QtMainWindow::PaintBoxEvent(QEvent* event) {
  switch (event->type()) {
    case QEvent::Wheel: {
      auto* e = static_cast<QWheelEvent*>(event);
      const QPoint p = DevicePixel(e->position());
      model_.MouseWheel(wheel_.Add(e->angleDelta().y()), p.x(), p.y(), true);
      return true;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
      auto* e = static_cast<QMouseEvent*>(event);
      const QPoint p = DevicePixel(e->position());
      int bits = ButtonBits(e->buttons(), e->modifiers());
      if (event->type() == QEvent::MouseButtonDblClick) bits |= kMouseDouble;
      model_.MouseDown(bits, p.x(), p.y());
      return true;
    }
    case QEvent::MouseMove: {
      const QPoint p = DevicePixel(static_cast<QMouseEvent*>(event)->position());
      model_.MouseMove(p.x(), p.y());
      return true;
    }
    case QEvent::MouseButtonRelease: {
      const QPoint p = DevicePixel(static_cast<QMouseEvent*>(event)->position());
      model_.MouseUp(p.x(), p.y());
      return true;
    }
    default:
      return false;
  }
}

void QtMainWindow::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  model_.Resize();
}

void QtMainWindow::closeEvent(QCloseEvent* event) {
  if (!closed_) {
    closed_ = true;
    model_.Close();
  }
  event->accept();
}

}  // namespace vesk
