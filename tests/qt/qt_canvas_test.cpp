#include "qt/qt_canvas.h"

#include "support/canvas_rules.h"

#include <QPainter>
#include <algorithm>
#include <climits>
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
    const PixelBlock pixels{reinterpret_cast<std::uint32_t*>(snapshot.bits()), 10, 10, 6};
    BlitPixels(full.Block(), pixels, o.x(), o.y());
    BlitPixels(part.Block(), pixels, o.x(), o.y());
    ClearViewOutside(part, TgraAttribute(), 10, 6, o.x(), o.y(), 10, 6);
    EXPECT_EQ(Picture(part, 10, 6, kWhite), Picture(full, 10, 6, kWhite)) << o.x() << "," << o.y();
    EXPECT_EQ(part.Image(), full.Image()) << o.x() << "," << o.y();
  }
}

// The painter's picture of LineTo: its thin line, with the end pixel moved to the start when the
// painter set the end but not the start (both in the image).
void ExpectedLineTo(QImage& image, QPoint from, QPoint to, const QPen& pen) {
  const QRect r = image.rect();
  const bool swap = r.contains(from) && r.contains(to);
  const QRgb startBefore = swap ? image.pixel(from) : 0, endBefore = swap ? image.pixel(to) : 0;
  {
    QPainter p(&image);
    p.setPen(pen);
    p.drawLine(from, to);
  }
  if (swap && image.pixel(from) == startBefore && image.pixel(to) != endBefore) {
    image.setPixel(from, image.pixel(to));
    image.setPixel(to, endBefore);
  }
}

// One-pixel solid lines are written without the painter: they must leave exactly the painter's
// pixels with LineTo's end pixel rule, also where either end already has the pen colour, for
// every slope, ends outside the image (up to the far ends of int) and long lines on a large image.
TEST(QtCanvas, ThinLinesLeaveThePaintersPixels) {
  struct Case {
    int width, height, reach, trials;
  };
  // reach: how far outside the image the ends may lie.
  const Case cases[] = {{13, 11, 0, 4000},       {13, 11, 30, 6000},
                        {13, 11, 5000000, 3000}, {13, 11, INT_MAX - 20, 3000},
                        {1920, 1080, 400, 150},  {4000, 300, 0, 40}};
  std::mt19937 rng(7);
  std::uniform_int_distribution<int> colour(0, 3);
  const QPen pen(QColor(255, 0, 0), 0, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
  for (const Case& k : cases) {
    std::uniform_int_distribution<long long> x(-static_cast<long long>(k.reach),
                                               k.width - 1LL + k.reach);
    std::uniform_int_distribution<long long> y(-static_cast<long long>(k.reach),
                                               k.height - 1LL + k.reach);
    std::uniform_int_distribution<int> nearX(-3, k.width + 2), nearY(-3, k.height + 2);
    for (int trial = 0; trial < k.trials; ++trial) {
      QtCanvas c(k.width, k.height);
      if (k.width * k.height < 1000) {
        for (int py = 0; py < k.height; ++py) {
          for (int px = 0; px < k.width; ++px) {
            if (colour(rng) == 0) c.SetPixel(px, py, kRed);
          }
        }
      }
      // Every other line of the far cases has one end near the image, so that it crosses it.
      QPoint from(static_cast<int>(x(rng)), static_cast<int>(y(rng)));
      const QPoint to(static_cast<int>(x(rng)), static_cast<int>(y(rng)));
      if (k.reach > 100 && trial % 2 == 0) from = QPoint(nearX(rng), nearY(rng));
      if (from == to) continue;
      SCOPED_TRACE(testing::Message() << from.x() << "," << from.y() << " -> " << to.x() << ","
                                      << to.y() << " on " << k.width << "x" << k.height);
      if (colour(rng) == 0) c.SetPixel(from.x(), from.y(), kRed);
      if (colour(rng) == 0) c.SetPixel(to.x(), to.y(), kRed);

      QImage expected = c.CopyPixels(0, 0, k.width, k.height);
      ExpectedLineTo(expected, from, to, pen);
      c.SetPenColor(kRed);
      c.SetPenWidth(trial % 2);
      c.SetPenStyle(PenStyle::Solid);
      c.MoveTo(from.x(), from.y());
      c.LineTo(to.x(), to.y());
      ASSERT_EQ(c.Image(), expected);
    }
  }
}

// Polygons and polylines inside the image with a solid one-pixel pen or none and a solid brush or
// none are written without the painter: the fill by the alternate rule and the outline with the
// painter's joints (a pixel set twice left out, a gap at a turn filled, a segment turning straight
// back extended) must leave exactly the painter's pixels. Random corners with repeats and
// crossings, the first point repeated at the end, small curves of many short steps, and large
// shapes on a large image.
TEST(QtCanvas, ThinOutlinesAndFillsInsideLeaveThePaintersPixels) {
  struct Case {
    int width, height, maxPoints, step, trials;
  };
  // step 0: corners anywhere in the image; else each point within `step` of the one before.
  const Case cases[] = {{13, 11, 8, 0, 6000},
                        {13, 11, 40, 2, 3000},
                        {40, 30, 73, 3, 1500},
                        {1920, 1080, 6, 0, 60},
                        {1920, 1080, 73, 40, 30}};
  std::mt19937 rng(13);
  std::uniform_int_distribution<int> pick(0, 3);
  for (const Case& k : cases) {
    std::uniform_int_distribution<int> x(0, k.width - 1), y(0, k.height - 1), count(2, k.maxPoints),
        step(-k.step, k.step);
    for (int trial = 0; trial < k.trials; ++trial) {
      QPolygon poly;
      for (int n = count(rng); n > 0; --n) {
        if (!poly.isEmpty() && pick(rng) == 0) {
          poly << poly.constLast();
        } else if (!poly.isEmpty() && k.step > 0) {
          const QPoint p = poly.constLast() + QPoint(step(rng), step(rng));
          poly << QPoint(std::clamp(p.x(), 0, k.width - 1), std::clamp(p.y(), 0, k.height - 1));
        } else {
          poly << QPoint(x(rng), y(rng));
        }
      }
      if (pick(rng) == 0) poly << poly.constFirst();
      const bool polygon = trial % 2 == 0;
      const bool pen = !polygon || pick(rng) != 0;
      const bool brush = polygon && pick(rng) != 0;
      SCOPED_TRACE(testing::Message() << k.width << "x" << k.height << " trial " << trial);

      QtCanvas c(k.width, k.height);
      QImage expected = c.CopyPixels(0, 0, k.width, k.height);
      {
        QPainter p(&expected);
        p.setPen(pen ? QPen(QColor(0, 0, 255), 0, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin)
                     : QPen(Qt::NoPen));
        p.setBrush(brush ? QBrush(QColor(255, 0, 0)) : QBrush(Qt::NoBrush));
        if (polygon) {
          p.drawPolygon(poly, Qt::OddEvenFill);
        } else {
          p.drawPolyline(poly);
        }
      }
      std::vector<PixelPoint> points;
      for (const QPoint q : poly)
        points.push_back({q.x(), q.y()});
      c.SetPenColor(kBlue);
      c.SetPenWidth(trial % 4 < 2 ? 0 : 1);
      c.SetPenStyle(pen ? PenStyle::Solid : PenStyle::Clear);
      c.SetBrushColor(kRed);
      c.SetBrushStyle(brush ? BrushStyle::Solid : BrushStyle::Clear);
      if (polygon) {
        c.Polygon(points);
      } else {
        c.Polyline(points);
      }
      ASSERT_EQ(c.Image(), expected);
    }
  }
}

// A solid fill is written without the painter also for corners outside the image (up to the
// coordinates the fill takes); the painter then draws only the outline when the pen is not a
// thin solid one inside the image. Both must leave the painter's picture of the whole polygon,
// with every pen: thin solid, dotted, wide and none, for corners near, far and very far outside.
TEST(QtCanvas, FilledPolygonsReachingOutsideLeaveThePaintersPixels) {
  struct Pen {
    PenStyle style;
    int width;
    QPen qt;
  };
  QPen dotted(QColor(0, 0, 255), 0, Qt::CustomDashLine, Qt::FlatCap, Qt::MiterJoin);
  dotted.setDashPattern({3, 3});
  const Pen pens[] = {
      {PenStyle::Solid, 0, QPen(QColor(0, 0, 255), 0, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin)},
      {PenStyle::Dot, 1, dotted},
      {PenStyle::Solid, 3, QPen(QColor(0, 0, 255), 3, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin)},
      {PenStyle::Clear, 0, QPen(Qt::NoPen)}};
  // reach: how far outside the image the corners may lie.
  const int reaches[] = {3, 40, 20000, 2000000};
  std::mt19937 rng(17);
  std::uniform_int_distribution<int> count(3, 7), pick(0, 3);
  for (const int reach : reaches) {
    std::uniform_int_distribution<int> x(-reach, 23 + reach), y(-reach, 17 + reach);
    for (int trial = 0; trial < 3000; ++trial) {
      QPolygon poly;
      for (int n = count(rng); n > 0; --n)
        poly << QPoint(x(rng), y(rng));
      const Pen& pen = pens[pick(rng)];
      SCOPED_TRACE(testing::Message() << "reach " << reach << " trial " << trial);

      QtCanvas c(24, 18);
      QImage expected = c.CopyPixels(0, 0, 24, 18);
      {
        QPainter p(&expected);
        p.setPen(pen.qt);
        p.setBrush(QBrush(QColor(255, 0, 0)));
        p.drawPolygon(poly, Qt::OddEvenFill);
      }
      std::vector<PixelPoint> points;
      for (const QPoint q : poly)
        points.push_back({q.x(), q.y()});
      c.SetPenColor(kBlue);
      c.SetPenWidth(pen.width);
      c.SetPenStyle(pen.style);
      c.SetBrushColor(kRed);
      c.SetBrushStyle(BrushStyle::Solid);
      c.Polygon(points);
      ASSERT_EQ(c.Image(), expected);
    }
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
