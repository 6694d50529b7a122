#include "qt/window/qt_main_window.h"

#include <gtest/gtest.h>

#include <QWheelEvent>

#include <QAction>
#include <QClipboard>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QSplitter>
#include <QTest>
#include <QTextBlock>
#include <QTimer>
#include <cstdlib>
#include <string>

#include "../platform/wine_test_prefix.h"
#include "../support/temp_folder.h"
#include "platform/clock.h"
#include "platform/registry.h"
#include "search/hit_markings.h"

namespace vesk {
namespace {

using test::TempFolder;

const std::string kExample = VESK_EXAMPLES_DIR "/JWC_TEMP.TXT";

QString Text(const QWidget* w) {
  if (auto* l = qobject_cast<const QLabel*>(w)) return l->text();
  return qobject_cast<const QPushButton*>(w)->text();
}

// The window on the example drawing, with its settings in a temporary folder.
class Window : public ::testing::Test {
 protected:
  void Open(const std::string& settings) {
    classes_ = OpenClassesRoot();
    window_.Start({QString::fromStdString(kExample).toStdU16String(), settings, classes_.get()});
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
    QMouseEvent press(QEvent::MouseButtonPress, from, handle->mapToGlobal(from), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QMouseEvent move(QEvent::MouseMove, to, handle->mapToGlobal(to), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, to, handle->mapToGlobal(to), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(handle, &press);
    QApplication::sendEvent(handle, &move);
    QApplication::sendEvent(handle, &release);
  }
  QStringList ListLines() {
    QStringList lines;
    auto* list = Find<QListWidget>("ListBox1");
    for (int i = 0; i < list->count(); ++i)
      lines << list->item(i)->text();
    return lines;
  }

  TempFolder folder_;
  NoKeyboard keyboard_;
  SystemClock clock_;  // today's packing folder is found by today's date
  std::unique_ptr<ClassesRoot> classes_;
  QtMainWindow window_{keyboard_, clock_};
};

TEST_F(Window, ControlsHaveTheirCaptionsSizesAndTheHelpText) {
  Open();
  EXPECT_EQ(window_.windowTitle(), QStringLiteral("Vesk－画像を探せ！"));
  EXPECT_EQ(window_.frameGeometry().size(), QSize(480, 480));
  const struct {
    const char* name;
    QString text;
    QSize size;  // empty: not checked
  } controls[] = {
      {"Button1", QStringLiteral("ＯＫ (&Y)"), {85, 35}},
      {"Button3", QStringLiteral("検索 (&S)"), {89, 37}},
      {"Label1", QStringLiteral("図面ファイル名："), {}},
      {"Label2", QStringLiteral("C:\\jww\\sample\\example.jww"), {}},
      {"Label4", QStringLiteral("---"), {}},
      {"Label5", QStringLiteral("---"), {}},
      {"LabelM", QString(), {}},
      {"LabelN", QString(), {}},
  };
  for (const auto& c : controls) {
    const QWidget* w = Find<QWidget>(c.name);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(Text(w), c.text) << c.name;
    if (!c.size.isEmpty()) {
      EXPECT_EQ(w->size(), c.size) << c.name;
    }
  }
  EXPECT_TRUE(Find<QPushButton>("Button2")->isHidden());
  EXPECT_EQ(Find<QWidget>("Panel2")->height(), 41);
  EXPECT_EQ(Find<QWidget>("Panel5")->height(), 88);
  EXPECT_EQ(Find<QWidget>("LabelM")->height(), 16);
  const QPushButton* search = Find<QPushButton>("Button3");
  EXPECT_EQ(search->geometry().right(), Find<QWidget>("Panel2")->width() - 3);
  EXPECT_EQ(window_.Panel3Width(), 185);
  EXPECT_EQ(window_.Panel4Height(), 200);
  const auto* memo = Find<QPlainTextEdit>("Memo1");
  EXPECT_TRUE(memo->isReadOnly());
  EXPECT_EQ(memo->document()->blockCount(), 16);
  EXPECT_EQ(memo->document()->findBlockByNumber(9).text(),
            QStringLiteral("　　　　　　画像同梱には失敗しますので要注意。"));
  EXPECT_EQ(Find<QListWidget>("ListBox1")->font().pixelSize(), 13);
  EXPECT_EQ(QFontInfo(memo->font()).family(), QStringLiteral("IPAPGothic"));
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
  EXPECT_TRUE(window_.Model().OKflag);
  // The example's indicated points turned the grid on; it is saved on.
  EXPECT_EQ(folder_.Read("vesk.dat"),
            "\xEF\xBB\xBF"
            "50\r\n50\r\n480\r\n480\r\n1\r\n10\r\n" +
                std::to_string(p3w) + "\r\n" + std::to_string(p4h) + "\r\n");
}

TEST_F(Window, ClosingWithoutOkSavesNothing) {
  Open();
  window_.close();
  EXPECT_FALSE(window_.isVisible());
  EXPECT_EQ(folder_.Read("vesk.dat"), "");
}

// The window's list and picture after a search are what vesk-cli lists and renders.
TEST_F(Window, SearchListsAndRingsAsTheCommandLineDoes) {
  const std::string prefix = folder_.Path("prefix");
  ASSERT_EQ(std::system(("bash '" VESK_ENV_SCRIPT "' '" + prefix + "' >/dev/null").c_str()), 0);
  qputenv("WINEPREFIX", QByteArray::fromStdString(prefix));
  // The same settings as vesk-cli render reads: the file beside it, if any; never written here.
  Open(QFileInfo(VESK_CLI).absolutePath().toStdString() + "/vesk.dat");
  QTest::mouseClick(Find<QPushButton>("Button3"), Qt::LeftButton);

  QProcess list;
  list.start(VESK_CLI, {"list", QString::fromStdString(kExample)});
  ASSERT_TRUE(list.waitForFinished());
  QStringList expected = QString::fromUtf8(list.readAllStandardOutput()).split('\n');
  expected.removeLast();
  EXPECT_EQ(ListLines(), expected);
  EXPECT_EQ(expected.size(), 6);
  EXPECT_EQ(Find<QLabel>("Label4")->text(), QStringLiteral("C:\\jww\\autosave\\"));
  EXPECT_TRUE(Find<QLabel>("Label5")->text().endsWith("-001"));
  // The rows are as wide as the list's scroll width: the longest line of 49 characters.
  auto* listBox = Find<QListWidget>("ListBox1");
  EXPECT_EQ(listBox->item(1)->sizeHint().width(), 41 * 7 + 8);

  const QImage shown = static_cast<QtPaintSurface&>(window_.PaintArea()).Image();
  const QString png = QString::fromStdString(folder_.Path("render.png"));
  QProcess render;
  render.start(VESK_CLI, {"render", QString::fromStdString(kExample), "--search", "-o", png,
                          "--size", QString("%1x%2").arg(shown.width()).arg(shown.height())});
  ASSERT_TRUE(render.waitForFinished());
  const QImage rendered(png);
  ASSERT_EQ(rendered.size(), shown.size());
  EXPECT_TRUE(rendered.convertToFormat(shown.format()) == shown);
  qunsetenv("WINEPREFIX");
}

TEST_F(Window, ListTipsAndCopyingTheList) {
  const std::string prefix = folder_.Path("prefix");
  ASSERT_EQ(std::system(("bash '" VESK_ENV_SCRIPT "' '" + prefix + "' >/dev/null").c_str()), 0);
  qputenv("WINEPREFIX", QByteArray::fromStdString(prefix));
  Open();
  QTest::mouseClick(Find<QPushButton>("Button3"), Qt::LeftButton);
  auto* list = Find<QListWidget>("ListBox1");
  ASSERT_EQ(list->count(), 6);
  EXPECT_EQ(list->item(0)->toolTip(), QString());
  EXPECT_EQ(list->item(1)->toolTip(),
            QStringLiteral("確認したパス：C:\\jww\\sample\\images\\photo.jpg"));
  EXPECT_EQ(list->item(2)->toolTip(),
            QStringLiteral(
                "確認したパス：C:\\jww\\sample\\images\\plan.bmp\n理由：ファイルがありません"));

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
  ASSERT_EQ(list->actions().size(), 1);
  EXPECT_EQ(list->actions()[0]->text(), QStringLiteral("一覧をコピー(&C)"));
  list->actions()[0]->trigger();
  EXPECT_TRUE(QGuiApplication::clipboard()->text().startsWith(QStringLiteral("ファイル名\t")));
  qunsetenv("WINEPREFIX");
}

TEST_F(Window, MissingAutoSaveFolderIsToldInAModalBox) {
  testing::TestPrefix prefix;  // no host program
  Open();
  QString told;
  QTimer::singleShot(0, [&told] {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      told = box->text();
      box->accept();
    }
  });
  QTest::mouseClick(Find<QPushButton>("Button3"), Qt::LeftButton);
  EXPECT_EQ(told, QStringLiteral("指定された自動保存フォルダが存在しません。確認して下さい。"));
  EXPECT_EQ(ListLines().value(0), QStringLiteral("画像参照文字数：5"));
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

// Sends a mouse event of `type` at (x, y) of the paint box with the buttons held.
void SendMouse(QWidget* box, QEvent::Type type, QPointF at, Qt::MouseButton button,
               Qt::MouseButtons held) {
  QMouseEvent e(type, at, box->mapToGlobal(at), button, held, Qt::NoModifier);
  QApplication::sendEvent(box, &e);
}

void SendWheel(QWidget* w, QPointF at, int delta) {
  QWheelEvent e(at, w->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                Qt::NoScrollPhase, false);
  QApplication::sendEvent(w, &e);
}

TEST_F(Window, WheelDragsAndTheListDoubleClickMoveTheView) {
  Open();
  QWidget* box = Find<QWidget>("PaintBox1");
  const TViewWindow& v = window_.Model().Preview.View;
  const double scale = v.DispScale;
  // A wheel turn towards the user over the paint area zooms in; over the list it does not.
  SendWheel(Find<QListWidget>("ListBox1")->viewport(), QPointF(5, 5), -120);
  EXPECT_EQ(v.DispScale, scale);
  SendWheel(box, QPointF(40, 30), -60);
  EXPECT_EQ(v.DispScale, scale);  // half a notch
  SendWheel(box, QPointF(40, 30), -60);
  EXPECT_DOUBLE_EQ(v.DispScale, scale * 1.5);

  // A middle drag moves the point under the press pixel under the release pixel.
  const double x = WorldX(v, 40 * box->devicePixelRatioF());
  SendMouse(box, QEvent::MouseButtonPress, QPointF(40, 30), Qt::MiddleButton, Qt::MiddleButton);
  SendMouse(box, QEvent::MouseMove, QPointF(60, 50), Qt::NoButton, Qt::MiddleButton);
  SendMouse(box, QEvent::MouseButtonRelease, QPointF(90, 50), Qt::MiddleButton, Qt::NoButton);
  EXPECT_NEAR(WorldX(v, 90 * box->devicePixelRatioF()), x, 1e-9);

  // Both buttons dragged to the right and down zoom to the rectangle.
  const double before = v.DispScale;
  SendMouse(box, QEvent::MouseButtonPress, QPointF(20, 20), Qt::LeftButton, Qt::LeftButton);
  SendMouse(box, QEvent::MouseButtonPress, QPointF(20, 20), Qt::RightButton,
            Qt::LeftButton | Qt::RightButton);
  SendMouse(box, QEvent::MouseMove, QPointF(60, 40), Qt::NoButton,
            Qt::LeftButton | Qt::RightButton);
  SendMouse(box, QEvent::MouseButtonRelease, QPointF(60, 40), Qt::LeftButton, Qt::RightButton);
  SendMouse(box, QEvent::MouseButtonRelease, QPointF(60, 40), Qt::RightButton, Qt::NoButton);
  EXPECT_GT(v.DispScale, before * 2);

  // A double click on the first reference centres the view on its ring.
  QTest::mouseClick(Find<QPushButton>("Button3"), Qt::LeftButton);
  auto* list = Find<QListWidget>("ListBox1");
  ASSERT_GE(list->count(), 2);
  list->setCurrentRow(1);
  emit list->itemDoubleClicked(list->item(1));
  const TPreview& p = window_.Model().Preview;
  const TGraph_Point ring =
      HitRingPoint(p.JG, p.Hits.SearchHits[window_.Model().LastSearch.references[0].hit]);
  EXPECT_NEAR((v.DispX1 + v.DispX2) / 2, ring.x, 1e-6);
  EXPECT_NEAR((v.DispY1 + v.DispY2) / 2, ring.y, 1e-6);
}

}  // namespace
}  // namespace vesk
