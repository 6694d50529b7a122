#include "qt/qt_canvas.h"

#include "../support/canvas_rules.h"

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <random>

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

// A stretched block takes for each pixel the one under its centre; what leaves the canvas is cut
// off, and a block that does not lie in the image draws nothing.
TEST(QtCanvas, PutScaledImageTakesTheNearestPixel) {
  const QRgb colours[] = {qRgb(1, 0, 0), qRgb(2, 0, 0), qRgb(3, 0, 0),
                          qRgb(4, 0, 0), qRgb(5, 0, 0), qRgb(6, 0, 0)};
  QImage image(3, 2, QImage::Format_RGB32);
  for (int i = 0; i < 6; ++i)
    image.setPixel(i % 3, i / 3, colours[i]);
  // The canvas as rows of letters: A to F for the image's pixels, '.' for anything else.
  const auto letters = [&colours](const QtCanvas& c) {
    std::string s;
    for (int y = 0; y < c.Image().height(); ++y) {
      for (int x = 0; x < c.Image().width(); ++x) {
        const QRgb* hit = std::find(std::begin(colours), std::end(colours), c.Image().pixel(x, y));
        s += hit == std::end(colours) ? '.' : static_cast<char>('A' + (hit - colours));
      }
      s += '/';
    }
    return s;
  };
  const struct {
    QSize canvas;
    QRect src, dst;
    std::string expected;
  } cases[] = {
      {{8, 4}, {0, 0, 3, 2}, {1, 1, 6, 2}, "......../.AABBCC./.DDEEFF./......../"},
      {{3, 3}, {0, 0, 2, 2}, {0, 0, 3, 3}, "ABB/DEE/DEE/"},
      {{3, 1}, {0, 0, 3, 2}, {0, 0, 2, 1}, "DF./"},
      {{4, 3}, {0, 0, 3, 2}, {-2, -1, 6, 4}, "BBCC/EEFF/EEFF/"},
      {{3, 2}, {1, 0, 3, 2}, {0, 0, 3, 2}, ".../.../"},
  };
  for (const auto& c : cases) {
    QtCanvas canvas(c.canvas.width(), c.canvas.height());
    canvas.PutScaledImage(image, c.src, c.dst);
    EXPECT_EQ(letters(canvas), c.expected) << c.expected;
  }
}

// Straight one-pixel lines are written without the painter: they must leave exactly the pixels
// that the painter's line leaves, with its end pixel moved to the start as LineTo does, also
// where either end already has the pen colour.
TEST(QtCanvas, StraightThinLinesLeaveThePaintersPixels) {
  std::mt19937 rng(7);
  std::uniform_int_distribution<int> coord(0, 11), length(1, 11), dir(-1, 1), colour(0, 3);
  for (int trial = 0; trial < 2000; ++trial) {
    QtCanvas c(12, 12);
    for (int y = 0; y < 12; ++y) {
      for (int x = 0; x < 12; ++x) {
        if (colour(rng) == 0) c.SetPixel(x, y, kRed);
      }
    }
    const int x1 = coord(rng), y1 = coord(rng), n = length(rng);
    const int x2 = std::clamp(x1 + dir(rng) * n, 0, 11), y2 = std::clamp(y1 + dir(rng) * n, 0, 11);
    const bool straight = x1 == x2 || y1 == y2 || std::abs(x2 - x1) == std::abs(y2 - y1);
    if (!straight || (x1 == x2 && y1 == y2)) continue;
    SCOPED_TRACE(testing::Message() << x1 << "," << y1 << " -> " << x2 << "," << y2);
    if (colour(rng) == 0) c.SetPixel(x1, y1, kRed);
    if (colour(rng) == 0) c.SetPixel(x2, y2, kRed);

    QImage expected = c.CopyPixels(0, 0, 12, 12);
    const QRgb startBefore = expected.pixel(x1, y1), endBefore = expected.pixel(x2, y2);
    {
      QPainter p(&expected);
      p.setPen(QPen(QColor(255, 0, 0), 0, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
      p.drawLine(x1, y1, x2, y2);
    }
    if (expected.pixel(x1, y1) == startBefore && expected.pixel(x2, y2) != endBefore) {
      expected.setPixel(x1, y1, expected.pixel(x2, y2));
      expected.setPixel(x2, y2, endBefore);
    }

    c.SetPenColor(kRed);
    c.SetPenWidth(0);
    c.SetPenStyle(PenStyle::Solid);
    c.MoveTo(x1, y1);
    c.LineTo(x2, y2);
    ASSERT_EQ(c.Image(), expected);
  }
}

// Small curves repeat pixels; the canvas may drop a point equal to the one before, but the
// picture must stay the painter's for the points as given, with every pen style and mode: for
// random points with repeats and for small curves of 73 rounded points, as the solids make them.
TEST(QtCanvas, RepeatedPointsLeaveThePaintersPolygonsAndPolylines) {
  std::mt19937 rng(11);
  std::uniform_int_distribution<int> coord(-2, 13), count(2, 12), repeat(0, 2), pick(0, 3);
  std::uniform_real_distribution<double> centre(-2, 14), radius(0, 6), turn(-7, 7);
  const PenStyle styles[] = {PenStyle::Solid, PenStyle::Dot, PenStyle::DashDot, PenStyle::Clear};
  // The painter's pens for them: the canvas gives the one-pixel pen the host's patterns.
  const Qt::PenStyle qtStyles[] = {Qt::SolidLine, Qt::CustomDashLine, Qt::CustomDashLine,
                                   Qt::NoPen};
  const QList<qreal> patterns[] = {{}, {3, 3}, {9, 6, 3, 6}, {}};
  for (int trial = 0; trial < 3000; ++trial) {
    std::vector<PixelPoint> points;
    if (trial % 4 < 2) {
      for (int n = count(rng); n > 0; --n) {
        if (!points.empty() && repeat(rng) == 0) {
          points.push_back(points.back());
        } else {
          points.push_back({coord(rng), coord(rng)});
        }
      }
    } else {
      const double cx = centre(rng), cy = centre(rng), r = radius(rng), flat = radius(rng) / 6;
      const double start = turn(rng), step = turn(rng) / 72;
      for (int i = 0; i <= 72; ++i) {
        const double a = start + i * step;
        points.push_back({static_cast<int>(std::lround(cx + r * std::cos(a))),
                          static_cast<int>(std::lround(cy + r * flat * std::sin(a)))});
      }
      if (pick(rng) == 0) points.push_back({static_cast<int>(cx), static_cast<int>(cy)});
    }
    const int style = pick(rng);
    const bool xorMode = pick(rng) == 0;
    const bool polygon = trial % 2 == 0;
    const bool hatch = pick(rng) == 0;
    SCOPED_TRACE(testing::Message() << "trial " << trial);

    QtCanvas c(12, 12);
    c.SetBrushColor(kRed);
    c.SetBrushStyle(hatch ? BrushStyle::DiagCross : BrushStyle::Solid);
    QImage expected = c.CopyPixels(0, 0, 12, 12);
    {
      QPainter p(&expected);
      QPen pen(QColor(0, 0, 255), 0, qtStyles[style], Qt::FlatCap, Qt::MiterJoin);
      if (!patterns[style].isEmpty()) pen.setDashPattern(patterns[style]);
      p.setPen(pen);
      p.setBrush(QBrush(QColor(255, 0, 0), hatch ? Qt::DiagCrossPattern : Qt::SolidPattern));
      if (xorMode) p.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
      QPolygon poly;
      for (const PixelPoint& q : points)
        poly << QPoint(q.x, q.y);
      if (polygon) {
        p.drawPolygon(poly, Qt::OddEvenFill);
      } else {
        p.drawPolyline(poly);
      }
    }

    c.SetPenColor(kBlue);
    c.SetPenWidth(0);
    c.SetPenStyle(styles[style]);
    c.SetPenMode(xorMode ? PenMode::Xor : PenMode::Copy);
    if (polygon) {
      c.Polygon(points);
    } else {
      c.Polyline(points);
    }
    ASSERT_EQ(c.Image(), expected);
  }
}

}  // namespace vesk::canvas_rules
