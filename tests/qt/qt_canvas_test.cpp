#include "qt/qt_canvas.h"

#include "../support/canvas_rules.h"

namespace vesk::canvas_rules {

INSTANTIATE_TYPED_TEST_SUITE_P(Qt, CanvasRules, QtCanvas);

// A middle drag shows its snapshot at the mouse's offset: put over what ClearViewOutside leaves,
// it gives the picture of a full clear and the snapshot, whether it leaves the area partly, wholly
// or not at all.
TEST(QtCanvas, ClearViewOutsideLeavesWhatAFullClearLeaves) {
  QImage snapshot(10, 6, QImage::Format_RGB32);
  snapshot.fill(QColor(255, 0, 0));
  const QPoint offsets[] = {{0, 0},  {3, 2},  {-4, -1}, {9, 5},
                            {-9, 5}, {10, 0}, {0, -6},  {-1000000, 1000000}};
  for (const QPoint o : offsets) {
    QtCanvas full(10, 6);
    QtCanvas part(10, 6);
    for (QtCanvas* c : {&full, &part}) {
      BlackPen(*c);
      c->SetBrushColor(kBlack);
      c->SetBrushStyle(BrushStyle::Solid);
      c->Rectangle(0, 0, 10, 6);
    }
    ClearView(full, TgraAttribute(), 10, 6);
    full.PutImage(o.x(), o.y(), snapshot);
    part.PutImage(o.x(), o.y(), snapshot);
    ClearViewOutside(part, TgraAttribute(), 10, 6, o.x(), o.y(), 10, 6);
    EXPECT_EQ(Picture(part, 10, 6, kWhite), Picture(full, 10, 6, kWhite)) << o.x() << "," << o.y();
    EXPECT_EQ(part.Image(), full.Image()) << o.x() << "," << o.y();
  }
}

}  // namespace vesk::canvas_rules
