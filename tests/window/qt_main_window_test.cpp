#include "qt/window/qt_main_window.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QClipboard>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QScrollBar>
#include <QSplitter>
#include <QStyle>
#include <QTest>
#include <QTextBlock>
#include <QTimer>
#include <QWheelEvent>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/clock.h"
#include "platform/registry.h"
#include "search/hit_markings.h"
#include "support/fakes.h"
#include "support/host_env.h"
#include "support/temp_folder.h"
#include "support/wine_test_prefix.h"

namespace vesk {
namespace {

using test::TempFolder;

const std::string kExample = VESK_EXAMPLES_DIR "/JWC_TEMP.TXT";

// Mouse and wheel events as the toolkit delivers them: `held` is every button held after the
// event, `button` the one that changed.
void SendMouse(QWidget* w, QEvent::Type type, QPointF at, Qt::MouseButton button,
               Qt::MouseButtons held) {
  QMouseEvent e(type, at, w->mapToGlobal(at), button, held, Qt::NoModifier);
  QApplication::sendEvent(w, &e);
}

void SendWheel(QWidget* w, QPointF at, int angleDelta) {
  QWheelEvent e(at, w->mapToGlobal(at), QPoint(), QPoint(0, angleDelta), Qt::NoButton,
                Qt::NoModifier, Qt::NoScrollPhase, false);
  QApplication::sendEvent(w, &e);
}

// The window on the example drawing, with its settings in a temporary folder. Every modal box
// that opens is read and closed at once, so that no test waits on one: a test that expects a box
// takes it from boxes_, any other box fails the test.
class Window : public ::testing::Test {
 protected:
  Window() {
    QObject::connect(&modalGuard_, &QTimer::timeout, [this] {
      if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
        boxes_ << box->text();
        box->accept();
      }
    });
    modalGuard_.start(10);
  }
  void TearDown() override {
    qunsetenv("WINEPREFIX");
    EXPECT_TRUE(boxes_.isEmpty()) << "unexpected modal box: " << boxes_.join('|').toStdString();
  }
  // The host environment of the example drawing (host program, auto-save folder, some of the
  // pictures) as the Wine prefix of the rest of the test.
  void UseExampleHost() {
    const std::string prefix = folder_.Path("prefix");
    ASSERT_EQ(std::system(("bash '" VESK_ENV_SCRIPT "' '" + prefix + "' >/dev/null").c_str()), 0);
    qputenv("WINEPREFIX", QByteArray::fromStdString(prefix));
  }
  void Open(const std::string& settings, const std::string& file = kExample) {
    classes_ = OpenClassesRoot();
    window_.Start({QString::fromStdString(file).toStdU16String(), settings, classes_.get()});
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window_));
  }
  void Open() { Open(folder_.Path("vesk.dat")); }
  template <typename T>
  T* Find(const char* name) {
    T* child = window_.findChild<T*>(name);
    EXPECT_NE(child, nullptr) << name;
    return child;
  }
  // Drags a splitter's handle by (dx, dy) pixels with the left button.
  void Drag(QSplitter* splitter, int dx, int dy) {
    QSplitterHandle* handle = splitter->handle(1);
    const QPointF from(handle->width() / 2, handle->height() / 2);
    const QPointF to = from + QPointF(dx, dy);
    SendMouse(handle, QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
    SendMouse(handle, QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
    SendMouse(handle, QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
  }
  // The search button, then the candidate search that follows it, to its end.
  void SearchAndWaitForCandidates() {
    QTest::mouseClick(Find<QPushButton>("Button3"), Qt::LeftButton);
    const TMainWindow& m = window_.Model();
    for (int waits = 0; waits < 500 && m.Candidates() && !m.Candidates()->Search().Done(); ++waits)
      QTest::qWait(20);
    ASSERT_TRUE(!m.Candidates() || m.Candidates()->Search().Done());
  }
  QStringList ListLines() {
    QStringList lines;
    auto* list = Find<QListWidget>("ListBox1");
    for (int i = 0; i < list->count(); ++i)
      lines << list->item(i)->text();
    return lines;
  }
  // The lines as the model gave them: a line shortened to the list's width has the whole line
  // first in its tooltip.
  QStringList FullListLines() {
    QStringList lines;
    auto* list = Find<QListWidget>("ListBox1");
    for (int i = 0; i < list->count(); ++i) {
      const QString text = list->item(i)->text();
      lines << (text.contains(u'…') ? list->item(i)->toolTip().section('\n', 0, 0) : text);
    }
    return lines;
  }

  QTimer modalGuard_;
  QStringList boxes_;
  TempFolder folder_;
  test::CountingKeyboard keyboard_;  // never held; its polls count the drawing passes
  SystemClock clock_;                // today's packing folder is found by today's date
  std::unique_ptr<ClassesRoot> classes_;
  QtMainWindow window_{keyboard_, clock_};
};

QString Q(std::u16string_view text) {
  return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}

QColor Colour(Color c) {
  return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}

// The window follows the form's table: captions, places and sizes, colours, font, help text.
TEST_F(Window, ControlsFollowTheForm) {
  Open();
  EXPECT_EQ(window_.windowTitle(), QStringLiteral("Vesk－画像を探せ！"));
  EXPECT_EQ(window_.frameGeometry().size(), QSize(480, 480));
  const QWidget* panel2 = Find<QWidget>("Panel2");
  EXPECT_EQ(panel2->height(), form::kButtonStripHeight);
  for (const form::ButtonForm& f : {form::kOkButton, form::kCancelButton, form::kSearchButton}) {
    const auto* button = Find<QPushButton>(Q(f.name).toLatin1().constData());
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->text(), Q(f.caption));
    EXPECT_EQ(button->isVisible(), f.shown) << button->objectName().toStdString();
    EXPECT_EQ(button->width(), f.width);
    if (f.rightAligned) {
      EXPECT_EQ(button->geometry(), QRect(panel2->width() - f.left - f.width, f.top, f.width,
                                          panel2->height() - 2 * f.top));
    } else {
      EXPECT_EQ(button->geometry(), QRect(f.left, f.top, f.width, f.height));
    }
  }
  const struct {
    const char* name;
    QString text;
  } labels[] = {
      {"Label1", Q(form::kFileCaption)},
      {"Label2", QStringLiteral("C:\\jww\\sample\\example.jww")},
      {"Label4", QStringLiteral("---")},
      {"Label5", QStringLiteral("---")},
      {"LabelM", QString()},
  };
  for (const auto& c : labels)
    EXPECT_EQ(Find<QLabel>(c.name)->text(), c.text) << c.name;
  EXPECT_EQ(Find<QLabel>("Label3")->pos(),
            QPoint(form::kInfoLabelIndent, 2 * form::kInfoLabelStep));
  EXPECT_EQ(Find<QWidget>("Panel5")->height(), form::kInfoPanelHeight);
  EXPECT_EQ(Find<QWidget>("LabelM")->height(), form::kStripLabelHeight);
  EXPECT_EQ(Find<QSplitter>("Splitter1")->handleWidth(), form::kSplitterWidth);
  EXPECT_EQ(window_.Panel3Width(), 185);
  EXPECT_EQ(window_.Panel4Height(), 200);
  EXPECT_EQ(Find<QWidget>("Panel1")->palette().color(QPalette::Window), Colour(form::kWindowColor));
  EXPECT_EQ(Find<QWidget>("Panel5")->palette().color(QPalette::Window), Colour(form::kInfoColor));
  const auto* memo = Find<QPlainTextEdit>("Memo1");
  EXPECT_TRUE(memo->isReadOnly());
  EXPECT_EQ(memo->palette().color(QPalette::Base), Colour(form::kHelpColor));
  ASSERT_EQ(memo->document()->blockCount(), static_cast<int>(std::size(form::kHelpLines)));
  for (int i = 0; i < memo->document()->blockCount(); ++i)
    EXPECT_EQ(memo->document()->findBlockByNumber(i).text(), Q(form::kHelpLines[i]));
  EXPECT_EQ(Find<QListWidget>("ListBox1")->font().pixelSize(), form::kFontHeight);
  EXPECT_EQ(QFontInfo(memo->font()).family(), QStringLiteral("IPAPGothic"));
  // The example's selection holds a block, whose contents the exchange file leaves out: the note
  // takes the lines it needs to be read whole, at any width of its panel.
  const auto* labelN = Find<QLabel>("LabelN");
  const auto checkNote = [&](int lines) {
    const QStringList shown = labelN->text().split('\n');
    EXPECT_EQ(shown.join(QString()), QStringLiteral("ブロック内の画像参照は検索されません"));
    EXPECT_EQ(shown.size(), lines) << labelN->text().toStdString();
    for (const QString& line : shown)
      EXPECT_LE(QFontMetricsF(labelN->font()).horizontalAdvance(line), labelN->width());
    EXPECT_EQ(labelN->height(), lines * form::kStripLabelHeight);
  };
  checkNote(2);
  Drag(Find<QSplitter>("Splitter1"), -200, 0);
  checkNote(1);
}

TEST_F(Window, EnterPressesOkAndTheSplittersMoveThePanels) {
  Open();
  Drag(Find<QSplitter>("Splitter1"), -40, 0);
  Drag(Find<QSplitter>("Splitter2"), 0, 30);
  const int p3w = window_.Panel3Width();
  const int p4h = window_.Panel4Height();
  EXPECT_NEAR(p3w, 225, 2);
  EXPECT_NEAR(p4h, 230, 2);
  QTest::keyClick(Find<QListWidget>("ListBox1"), Qt::Key_Return);
  EXPECT_FALSE(window_.isVisible());
  EXPECT_TRUE(window_.Model().OkPressed());
  // The example's indicated points turned the grid on; it is saved on.
  EXPECT_EQ(folder_.Read("vesk.dat"),
            "\xEF\xBB\xBF"
            "50\r\n50\r\n480\r\n480\r\n1\r\n10\r\n" +
                std::to_string(p3w) + "\r\n" + std::to_string(p4h) + "\r\n");
}

// Alt+S clicks 検索 without taking the focus, so Enter afterwards is ＯＫ, not a second search.
TEST_F(Window, AltSSearchesWithoutTakingTheFocusAndEnterThenMeansOk) {
  UseExampleHost();
  Open();
  window_.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window_));
  auto* list = Find<QListWidget>("ListBox1");
  list->setFocus();
  QTest::keyClick(list, Qt::Key_S, Qt::AltModifier);
  // The six lines of the result, and the note of the candidate search under way.
  EXPECT_EQ(ListLines().size(), 7);
  EXPECT_EQ(QApplication::focusWidget(), list);
  QTest::keyClick(list, Qt::Key_Return);
  EXPECT_FALSE(window_.isVisible());
  EXPECT_TRUE(window_.Model().OkPressed());
}

TEST_F(Window, ClosingWithoutOkSavesNothing) {
  Open();
  window_.close();
  EXPECT_FALSE(window_.isVisible());
  EXPECT_EQ(folder_.Read("vesk.dat"), "");
}

// The window's list and picture after a search are what vesk-cli lists and renders.
TEST_F(Window, SearchListsAndRingsAsTheCommandLineDoes) {
  UseExampleHost();
  // The same settings as vesk-cli render reads: the file beside it, if any; never written here.
  Open(QFileInfo(VESK_CLI).absolutePath().toStdString() + "/vesk.dat");
  SearchAndWaitForCandidates();  // none: the list is the command line's

  QProcess list;
  list.start(VESK_CLI, {"list", QString::fromStdString(kExample)});
  ASSERT_TRUE(list.waitForFinished());
  QStringList expected = QString::fromUtf8(list.readAllStandardOutput()).split('\n');
  expected.removeLast();
  EXPECT_EQ(FullListLines(), expected);
  EXPECT_EQ(expected.size(), 6);
  EXPECT_EQ(Find<QLabel>("Label4")->text(), QStringLiteral("C:\\jww\\autosave\\"));
  EXPECT_TRUE(Find<QLabel>("Label5")->text().endsWith("-001"));

  const QImage shown = static_cast<QtPaintSurface&>(window_.PaintArea()).Image();
  const QString png = QString::fromStdString(folder_.Path("render.png"));
  QProcess render;
  render.start(VESK_CLI, {"render", QString::fromStdString(kExample), "--search", "-o", png,
                          "--size", QString("%1x%2").arg(shown.width()).arg(shown.height())});
  ASSERT_TRUE(render.waitForFinished());
  const QImage rendered(png);
  ASSERT_EQ(rendered.size(), shown.size());
  EXPECT_TRUE(rendered.convertToFormat(shown.format()) == shown);
}

TEST_F(Window, ListTipsAndCopyingTheList) {
  UseExampleHost();
  // A list wide enough for every line.
  folder_.Write("vesk.dat", "50\r\n50\r\n1000\r\n600\r\n0\r\n10\r\n600\r\n300\r\n");
  Open();
  SearchAndWaitForCandidates();
  auto* list = Find<QListWidget>("ListBox1");
  ASSERT_EQ(list->count(), 6);
  EXPECT_EQ(list->item(0)->toolTip(), QString());
  EXPECT_EQ(list->item(1)->toolTip(),
            QStringLiteral("確認したパス：C:\\jww\\sample\\images\\photo.jpg"));
  EXPECT_EQ(
      list->item(2)->toolTip(),
      QStringLiteral("確認したパス：C:\\jww\\sample\\images\\plan.bmp\n理由：ファイルがありません"
                     "\n候補：見つかりません"));

  // Ctrl+C in the window copies the whole list, a header row first.
  QGuiApplication::clipboard()->clear();
  window_.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window_));
  QTest::keyClick(list, Qt::Key_C, Qt::ControlModifier);
  const QStringList rows = QGuiApplication::clipboard()->text().split('\n', Qt::SkipEmptyParts);
  ASSERT_EQ(rows.size(), 6);
  EXPECT_EQ(rows[0], QStringLiteral("ファイル名\t状態\t確認したパス\t理由"));
  EXPECT_EQ(rows[2], QStringLiteral("images\\plan.bmp\t×\tC:\\jww\\sample\\images\\plan.bmp\t"
                                    "ファイルがありません"));

  // The list's context menu holds the same command.
  QGuiApplication::clipboard()->clear();
  ASSERT_EQ(list->contextMenuPolicy(), Qt::ActionsContextMenu);
  ASSERT_EQ(list->actions().size(), 3);
  EXPECT_EQ(list->actions()[0]->text(), QStringLiteral("一覧をコピー(&C)"));
  list->actions()[0]->trigger();
  EXPECT_TRUE(QGuiApplication::clipboard()->text().startsWith(QStringLiteral("ファイル名\t")));
}

TEST_F(Window, MissingLinesTipAndMenuShowTheCandidates) {
  UseExampleHost();
  const std::string moved = folder_.Path("prefix") + "/drive_c/jww/sample/old/images";
  std::filesystem::create_directories(moved);
  std::ofstream(moved + "/plan.bmp") << "BM";
  Open();
  SearchAndWaitForCandidates();
  auto* list = Find<QListWidget>("ListBox1");
  ASSERT_EQ(list->count(), 7);
  EXPECT_EQ(list->item(2)->text(), QStringLiteral("images\\plan.bmp　×"));
  EXPECT_TRUE(list->item(2)->toolTip().endsWith(
      QStringLiteral("\n候補：\nC:\\jww\\sample\\old\\images\\plan.bmp")));
  // The candidate line gives way in its path's middle, keeping the file name in view.
  EXPECT_EQ(FullListLines()[3], QStringLiteral("　→ 候補: C:\\jww\\sample\\old\\images\\plan.bmp"));
  EXPECT_TRUE(list->item(3)->text().contains(u'…') &&
              list->item(3)->text().endsWith(QStringLiteral("plan.bmp")))
      << list->item(3)->text().toStdString();

  QGuiApplication::clipboard()->clear();
  auto* copyPath = Find<QAction>("CopyCandidatePath");
  // The candidate's entries are offered on the missing line and its candidate line only.
  for (const int row : {0, 1, 2, 3, 4}) {
    list->setCurrentRow(row);
    EXPECT_EQ(copyPath->isEnabled(), row == 2 || row == 3) << row;
    EXPECT_EQ(Find<QAction>("OpenCandidateFolder")->isEnabled(), row == 2 || row == 3) << row;
  }
  list->setCurrentRow(2);
  EXPECT_EQ(copyPath->text(), QStringLiteral("候補のパスをコピー"));
  EXPECT_EQ(Find<QAction>("OpenCandidateFolder")->text(), QStringLiteral("候補のフォルダを開く"));
  copyPath->trigger();
  EXPECT_EQ(QGuiApplication::clipboard()->text(),
            QStringLiteral("C:\\jww\\sample\\old\\images\\plan.bmp"));
}

// At the first start's 480×480 the longest names of the host's files are shortened in their
// middle, and every line's mark stays in view; once the list is wide enough they show whole.
TEST_F(Window, EveryLineShowsItsMarkAtAnyWidth) {
  testing::TestPrefix prefix;
  prefix.Write("drive_c/work/img/imgtest～分離画像/C__work_img_pic_abs_bmp.bmp");
  Open(folder_.Path("vesk.dat"), VESK_HOST_DIR "/images-unpacked.txt");
  ASSERT_EQ(window_.WindowRect().width, 480);
  ASSERT_EQ(window_.WindowRect().height, 480);
  SearchAndWaitForCandidates();
  auto* list = Find<QListWidget>("ListBox1");
  const QStringList full = FullListLines();
  ASSERT_EQ(full.size(), 3);
  EXPECT_EQ(full[1],
            QStringLiteral("C:\\work\\img\\imgtest～分離画像\\C__work_img_pic_abs_bmp.bmp　○"));
  const QStringList shown = ListLines();
  EXPECT_TRUE(shown[1].contains(u'…')) << shown[1].toStdString();
  EXPECT_EQ(list->horizontalScrollBar()->maximum(), 0);
  const auto checkMarksInView = [&] {
    const int width = list->viewport()->width();
    for (int k = 1; k < list->count(); ++k) {
      const QString text = list->item(k)->text();
      const QString mark = full[k].mid(full[k].lastIndexOf(u'\u3000'));
      EXPECT_TRUE(text.endsWith(mark)) << text.toStdString();
      EXPECT_LE(list->fontMetrics().horizontalAdvance(text), width) << text.toStdString();
    }
  };
  checkMarksInView();
  // Narrower still: the marks stay.
  Drag(Find<QSplitter>("Splitter1"), 60, 0);
  checkMarksInView();
  Drag(Find<QSplitter>("Splitter1"), -400, 0);
  EXPECT_EQ(ListLines(), full);
}

// Text widths come in fractions of a pixel: a line that overflows its item by less than a pixel
// would lose its last mark. The example's lines, the network one ending in two marks, at each
// width from the first start's narrow list to a wide one.
TEST_F(Window, LinesFitToTheFractionOfAPixel) {
  UseExampleHost();
  Open();
  SearchAndWaitForCandidates();
  auto* list = Find<QListWidget>("ListBox1");
  const QStringList full = FullListLines();
  ASSERT_TRUE(full.contains(QStringLiteral("\\\\server\\share\\photos\\site.jpg　○※")))
      << full.join('|').toStdString();
  const int margin =
      2 * (list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1);
  for (int step = 0; step < 80; ++step) {
    const int width = list->viewport()->width() - margin;
    for (int k = 1; k < list->count(); ++k) {
      const QString text = list->item(k)->text();
      EXPECT_LE(QFontMetricsF(list->font()).horizontalAdvance(text), width)
          << text.toStdString() << " at " << width;
      EXPECT_TRUE(text.endsWith(full[k].mid(full[k].lastIndexOf(u'\u3000')))) << text.toStdString();
    }
    Drag(Find<QSplitter>("Splitter1"), -1, 0);
  }
}

TEST_F(Window, MissingAutoSaveFolderIsToldInAModalBox) {
  testing::TestPrefix prefix;
  testing::RegisterHost(prefix, "C:\\\\JWW\\\\Jw_win.exe \\\"%1\\\"");
  prefix.Write("drive_c/JWW/jw_win.jwf", "AUTOSAVEDIR=C:\\gone\r\n");
  Open();
  QTest::mouseClick(Find<QPushButton>("Button3"), Qt::LeftButton);
  EXPECT_EQ(
      boxes_,
      QStringList{QStringLiteral("指定された自動保存フォルダが存在しません。確認して下さい。")});
  boxes_.clear();
  // The narrow list shortens the note on the example's unsearched block at the header's end; the
  // count stays in view, and the whole header leads its tooltip.
  const QString header = ListLines().value(0);
  EXPECT_TRUE(header.startsWith(QStringLiteral("画像参照文字数：5　ブ"))) << header.toStdString();
  EXPECT_TRUE(header.endsWith(u'…')) << header.toStdString();
  EXPECT_TRUE(
      Find<QListWidget>("ListBox1")
          ->item(0)
          ->toolTip()
          .startsWith(QStringLiteral("画像参照文字数：5　ブロック内の画像参照は検索されません")));
}

// A drawing that cannot be read is told in a box over the shown window, never hidden behind an
// empty preview that looks like a new drawing.
TEST_F(Window, ABrokenDrawingIsToldInABoxOverTheWindow) {
  folder_.Write("cut.jww", "JwwData.");
  const QString file = QString::fromStdString(folder_.Path("cut.jww"));
  bool shownUnderTheBox = false;
  QTimer::singleShot(0, [&] { shownUnderTheBox = window_.isVisible(); });
  window_.Start({file.toStdU16String(), folder_.Path("vesk.dat"), nullptr});
  ASSERT_EQ(boxes_.size(), 1);
  EXPECT_TRUE(boxes_[0].contains(file + "\n\n図面ファイルが 8 バイト目で壊れています"))
      << boxes_[0].toStdString();
  boxes_.clear();
  EXPECT_TRUE(shownUnderTheBox);
  EXPECT_EQ(Find<QLabel>("Label2")->text(), QStringLiteral("(読込失敗) ") + file);
  EXPECT_EQ(window_.Model().LoadErrorText().rfind(folder_.Path("cut.jww") + ": byte 8: ", 0), 0u);
}

// Run with QT_SCALE_FACTOR=2: the paint area draws in device pixels.
TEST_F(Window, PaintAreaDrawsInDevicePixels) {
  Open();
  const QWidget* box = Find<QWidget>("PaintBox1");
  const qreal ratio = box->devicePixelRatioF();
  EXPECT_EQ(ratio, qEnvironmentVariable("QT_SCALE_FACTOR", "1").toDouble());
  EXPECT_EQ(window_.PaintArea().Width(), qRound(box->width() * ratio));
  EXPECT_EQ(window_.Model().Preview.View.DispW, qRound(box->width() * ratio));
}

// Left then right button pressed at `from`, dragged to `to`, released in the same order. Returns
// the picture shown during the drag.
QImage TwoButtons(QWidget* box, QtPaintSurface& shown, QPointF from, QPointF to) {
  SendMouse(box, QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
  SendMouse(box, QEvent::MouseButtonPress, from, Qt::RightButton, Qt::LeftButton | Qt::RightButton);
  SendMouse(box, QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton | Qt::RightButton);
  QImage during = shown.Image().copy();
  SendMouse(box, QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::RightButton);
  SendMouse(box, QEvent::MouseButtonRelease, to, Qt::RightButton, Qt::NoButton);
  return during;
}

// The paint area's picture, views and drawing points seen from the paint box's coordinates.
class WindowView : public Window {
 protected:
  void SetUp() override {
    UseExampleHost();
    Open();
    box_ = Find<QWidget>("PaintBox1");
    ratio_ = box_->devicePixelRatioF();
  }
  QtPaintSurface& Surface() { return static_cast<QtPaintSurface&>(window_.PaintArea()); }
  const TViewWindow& View() { return window_.Model().Preview.View; }
  // The drawing point under a position of the paint box.
  TGraph_Point Under(QPointF at) {
    return {WorldX(View(), at.x() * ratio_), WorldY(View(), at.y() * ratio_)};
  }
  TGraph_Point Centre() {
    return {(View().DispX1 + View().DispX2) / 2, (View().DispY1 + View().DispY2) / 2};
  }
  // Within half a paint-area pixel.
  void ExpectNear(TGraph_Point a, TGraph_Point b, const char* what) {
    EXPECT_NEAR(a.x, b.x, 0.5 / View().DispScale) << what;
    EXPECT_NEAR(a.y, b.y, 0.5 / View().DispScale) << what;
  }
  void ExpectSameView(const TViewWindow& a, const TViewWindow& b, const char* what) {
    EXPECT_EQ(a.DispX1, b.DispX1) << what;
    EXPECT_EQ(a.DispY2, b.DispY2) << what;
    EXPECT_EQ(a.DispScale, b.DispScale) << what;
  }
  void SearchExample() { QTest::mouseClick(Find<QPushButton>("Button3"), Qt::LeftButton); }

  QWidget* box_ = nullptr;
  qreal ratio_ = 1;
};

TEST_F(WindowView, WheelZoomsAtTheCursorInWholeNotchesAndScrollsTheListElsewhere) {
  SearchExample();
  // The list as short as the splitter lets it be, too short for its lines: the wheel over it
  // scrolls it and leaves the view alone.
  window_.SetPanelSizes(window_.Panel3Width(), 0);
  auto* list = Find<QListWidget>("ListBox1");
  QApplication::processEvents();  // lays the list out again
  ASSERT_GT(list->verticalScrollBar()->maximum(), 0);
  const double scale = View().DispScale;
  SendWheel(list->viewport(), QPointF(5, 5), -120);
  EXPECT_GT(list->verticalScrollBar()->value(), 0);
  EXPECT_EQ(View().DispScale, scale);

  // Over the paint area the angle deltas add up to notches of 120; towards the user zooms in by
  // 1.5 a notch, and the drawing point under the cursor stays there.
  const QPointF cursor(40, 30);
  const TGraph_Point under = Under(cursor);
  const struct {
    int delta;
    double zoom;
  } turns[] = {{-60, 1}, {-60, 1.5}, {-90, 1.5}, {-150, 1.5 * 1.5 * 1.5}, {120, 1.5 * 1.5}};
  for (const auto& t : turns) {
    SendWheel(box_, cursor, t.delta);
    EXPECT_NEAR(View().DispScale, scale * t.zoom, scale * 1e-9) << t.delta;
    ExpectNear(Under(cursor), under, "under the cursor");
  }
}

// Notches sent one after the other before the event loop runs: each shows the last picture
// stretched at once, and one redraw of the last view follows, the same as a redraw made directly.
TEST_F(WindowView, NotchesShowTheStretchedPictureAtOnceAndRedrawOnceWhenTheQueueIsEmpty) {
  SearchExample();  // the rings must come back at the last view
  QApplication::processEvents();
  const QImage before = Surface().Image().copy();
  const double scale = View().DispScale;
  const int polls = keyboard_.polls;
  const QPointF cursor(40, 30);
  SendWheel(box_, cursor, -120);
  EXPECT_NE(Surface().Image(), before);
  EXPECT_EQ(box_->grab().toImage().convertToFormat(before.format()), Surface().Image());
  SendWheel(box_, cursor, -120);
  SendWheel(box_, cursor, 120);
  EXPECT_EQ(keyboard_.polls, polls);
  EXPECT_NEAR(View().DispScale, scale * 1.5, scale * 1e-9);
  EXPECT_NEAR(View().PrevDispScale, scale * 1.5 * 1.5, scale * 1e-9);

  for (int i = 0; i < 100 && window_.Model().RedrawPending(); ++i)
    QTest::qWait(10);
  ASSERT_FALSE(window_.Model().RedrawPending());
  const int once = keyboard_.polls - polls;
  const QImage redrawn = Surface().Image().copy();
  EXPECT_NE(redrawn, before);
  window_.Model().DrawView();
  EXPECT_EQ(keyboard_.polls - polls, 2 * once);
  EXPECT_EQ(Surface().Image(), redrawn);
}

TEST_F(WindowView, MiddleDragShowsTheSnapshotFollowingTheMouseThenPans) {
  const QImage before = Surface().Image().copy();
  const TViewWindow view = View();
  const TGraph_Point pressed = Under({40, 30});
  SendMouse(box_, QEvent::MouseButtonPress, {40, 30}, Qt::MiddleButton, Qt::MiddleButton);
  SendMouse(box_, QEvent::MouseMove, {60, 50}, Qt::NoButton, Qt::MiddleButton);
  // The picture moved by the drag; the strip it left is cleared.
  const QImage during = Surface().Image().copy();
  const int d = qRound(20 * ratio_);
  const int w = before.width();
  const int h = before.height();
  EXPECT_EQ(during.copy(d, d, w - d, h - d), before.copy(0, 0, w - d, h - d));
  QImage strip(w, d, during.format());
  strip.fill(during.pixel(0, 0));
  EXPECT_EQ(during.copy(0, 0, w, d), strip);
  ExpectSameView(View(), view, "no pan before the release");

  SendMouse(box_, QEvent::MouseButtonRelease, {90, 50}, Qt::MiddleButton, Qt::NoButton);
  ExpectNear(Under({90, 50}), pressed, "the pressed point under the release");
  EXPECT_EQ(window_.Model().Snapshot(), nullptr);
}

TEST_F(WindowView, TwoButtonClickCentresDragZoomsAndThePreviousViewToggles) {
  const TGraph_Point clicked = Under({50, 60});
  const double scale = View().DispScale;
  TwoButtons(box_, Surface(), {50, 60}, {50, 60});
  ExpectNear(Centre(), clicked, "centred on the click");
  EXPECT_EQ(View().DispScale, scale);
  const TViewWindow centred = View();

  // Right and down: the rectangle fills the view; the band was on the screen during the drag.
  const QImage before = Surface().Image().copy();
  const TGraph_Point a = Under({20, 20});
  const TGraph_Point b = Under({80, 60});
  const QImage during = TwoButtons(box_, Surface(), {20, 20}, {80, 60});
  const QPoint onBand = (QPointF(50, 20) * ratio_).toPoint();
  EXPECT_NE(during.pixel(onBand), before.pixel(onBand));
  ExpectNear(Centre(), {(a.x + b.x) / 2, (a.y + b.y) / 2}, "centred on the rectangle");
  EXPECT_GT(View().DispScale, scale * 3);
  const TViewWindow zoomed = View();

  // Left and down: the previous view, and once more back again.
  TwoButtons(box_, Surface(), {80, 20}, {20, 60});
  ExpectSameView(View(), centred, "previous view");
  TwoButtons(box_, Surface(), {80, 20}, {20, 60});
  ExpectSameView(View(), zoomed, "previous view twice");
}

TEST_F(WindowView, ListDoubleClickCentresOnTheRedRing) {
  SearchExample();
  auto* list = Find<QListWidget>("ListBox1");
  ASSERT_GE(list->count(), 3);
  const QPoint line = list->visualItemRect(list->item(2)).center();
  // The toolkit's order: a click, then the double click and its release.
  QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, line);
  QTest::mouseDClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, line);
  QTest::mouseRelease(list->viewport(), Qt::LeftButton, Qt::NoModifier, line);
  const TMainWindow& m = window_.Model();
  ExpectNear(
      Centre(),
      HitRingPoint(m.Preview.JG, m.Preview.Hits.SearchHits[m.SearchResult().references[1].hit]),
      "the second reference's ring");
}

TEST_F(WindowView, LeftClickShowsThePickSquareUntilTheNextRepaint) {
  // The drawing's corner (0, 0) ends two lines of its frame.
  const int px = PixelX(View(), 0);
  const int py = PixelY(View(), 0);
  const QPointF at = QPointF(px + 2, py - 1) / ratio_;
  SendMouse(box_, QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
  SendMouse(box_, QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
  ASSERT_NE(window_.Model().BackBuffer(), nullptr);
  const PixelBlock b = static_cast<const RasterBitmap&>(*window_.Model().BackBuffer()).Block();
  const QImage back(reinterpret_cast<const uchar*>(b.bits), b.width, b.height, b.stride * 4,
                    QImage::Format_RGB32);

  // On the screen, and only there: every pixel apart from the back buffer lies on the square.
  const QImage shown = box_->grab().toImage().convertToFormat(back.format());
  ASSERT_EQ(shown.size(), back.size());
  int square = 0;
  for (int y = 0; y < back.height(); ++y) {
    for (int x = 0; x < back.width(); ++x) {
      if (shown.pixel(x, y) == back.pixel(x, y)) continue;
      ++square;
      EXPECT_LE(std::max(std::abs(x - px), std::abs(y - py)), 7) << x << "," << y;
    }
  }
  EXPECT_GE(square, 40);
  EXPECT_EQ(box_->grab().toImage().convertToFormat(back.format()), back);
}

TEST_F(WindowView, KeysReachTheWindowBeforeTheFocusedList) {
  SearchExample();
  auto* list = Find<QListWidget>("ListBox1");
  list->setCurrentRow(1);
  list->setFocus();
  // The arrows belong to the view over the paint area only, Home anywhere but the right panel;
  // the list gets what the window leaves.
  const struct {
    const char* over;
    Qt::Key key;
    bool viewChanges;
    int row;
  } cases[] = {
      {"PaintBox1", Qt::Key_Down, true, 1}, {"ListBox1", Qt::Key_Down, false, 2},
      {"Panel2", Qt::Key_Down, false, 3},   {"Panel2", Qt::Key_Home, true, 3},
      {"ListBox1", Qt::Key_Home, false, 0},
  };
  for (const auto& c : cases) {
    const QWidget* over = Find<QWidget>(c.over);
    QCursor::setPos(over->mapToGlobal(over->rect().center()));
    const TViewWindow before = View();
    QTest::keyClick(list, c.key);
    EXPECT_EQ(View().DispX1 != before.DispX1 || View().DispY1 != before.DispY1 ||
                  View().DispScale != before.DispScale,
              c.viewChanges)
        << c.over << " " << c.key;
    EXPECT_EQ(list->currentRow(), c.row) << c.over << " " << c.key;
  }
}

}  // namespace
}  // namespace vesk
