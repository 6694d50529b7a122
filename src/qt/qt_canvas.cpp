#include "qt/qt_canvas.h"

#include <QPolygon>
#include <QString>
#include <algorithm>
#include <cstring>
#include <vector>

#include "platform/vector_state.h"
#include "qt/qt_font.h"
#include "qt/raster_pixels.h"

namespace vesk {

QColor ToQColor(Color c) {
  return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}

namespace {

QRgb ToQRgb(Color c) {
  return qRgb(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}

Qt::PenStyle ToQt(PenStyle s) {
  switch (s) {
    case PenStyle::Solid:
      return Qt::SolidLine;
    case PenStyle::Dash:
      return Qt::DashLine;
    case PenStyle::Dot:
      return Qt::DotLine;
    case PenStyle::DashDot:
      return Qt::DashDotLine;
    case PenStyle::DashDotDot:
      return Qt::DashDotDotLine;
    case PenStyle::Clear:
      return Qt::NoPen;
  }
  return Qt::SolidLine;
}

// The one-pixel pen's patterns, on and off in pixels, as the host's drawing interface has them
// (Qt's own dot and dash patterns are shorter).
QList<qreal> ThinPattern(PenStyle s) {
  switch (s) {
    case PenStyle::Dash:
      return {18, 6};
    case PenStyle::Dot:
      return {3, 3};
    case PenStyle::DashDot:
      return {9, 6, 3, 6};
    case PenStyle::DashDotDot:
      return {9, 3, 3, 3, 3, 3};
    case PenStyle::Solid:
    case PenStyle::Clear:
      break;
  }
  return {};
}

// Qt's forward diagonal pattern runs from upper left down to lower right and
// its backward diagonal from lower left up to upper right, as ours do.
Qt::BrushStyle ToQt(BrushStyle s) {
  switch (s) {
    case BrushStyle::Clear:
      return Qt::NoBrush;
    case BrushStyle::Solid:
      return Qt::SolidPattern;
    case BrushStyle::Horizontal:
      return Qt::HorPattern;
    case BrushStyle::Vertical:
      return Qt::VerPattern;
    case BrushStyle::FDiagonal:
      return Qt::FDiagPattern;
    case BrushStyle::BDiagonal:
      return Qt::BDiagPattern;
    case BrushStyle::Cross:
      return Qt::CrossPattern;
    case BrushStyle::DiagCross:
      return Qt::DiagCrossPattern;
  }
  return Qt::NoBrush;
}

// The points as a polygon. With `dropRepeats`, a point equal to the one before is left out,
// except in the run that ends the list: a curve flattened into many steps repeats a pixel often
// when it is small on screen, and the painter's cost grows with the edges. Dropping such repeats
// leaves the painter's pixels as they are with a solid or clear pen (not with a dotted one, whose
// pattern they shift, and not at the end, where the painter closes its outline). At least two
// points are kept.
QPolygon ToPolygon(std::span<const PixelPoint> points, bool dropRepeats) {
  std::size_t tail = points.size() - 1;
  while (tail > 0 && points[tail - 1] == points.back())
    --tail;
  QPolygon poly;
  poly.reserve(static_cast<qsizetype>(points.size()));
  for (std::size_t i = 0; i < points.size(); ++i) {
    const QPoint q(points[i].x, points[i].y);
    if (!dropRepeats || i >= tail || poly.isEmpty() || poly.constLast() != q) poly.append(q);
  }
  if (poly.size() < 2) poly.append(poly.constFirst());
  return poly;
}

}  // namespace

QtCanvas::QtCanvas(int width, int height)
    : image_(std::max(width, 1), std::max(height, 1), QImage::Format_RGB32) {
  image_.fill(Qt::white);
  painter_.begin(&image_);
  painter_.setRenderHint(QPainter::Antialiasing, false);
  painter_.setBackgroundMode(Qt::TransparentMode);
  raster_ = {reinterpret_cast<QRgb*>(image_.bits()), image_.bytesPerLine() / 4, image_.width(),
             image_.height()};
}

QtCanvas::~QtCanvas() {
  painter_.end();
}

Color QtCanvas::Pixel(int x, int y) const {
  const QRgb p = *PixelAt(QPoint(x, y));
  return qRed(p) | (qGreen(p) << 8) | (qBlue(p) << 16);
}

QImage QtCanvas::CopyPixels(int x, int y, int w, int h) const {
  return image_.copy(x, y, w, h);
}

void QtCanvas::Prepare() {
  if (!stale()) return;
  // Widths 0 and 1 are both the one-pixel cosmetic pen.
  QPen pen(ToQColor(penColor()), penWidth() <= 1 ? 0 : penWidth(), ToQt(penStyle()), Qt::FlatCap,
           Qt::MiterJoin);
  const QList<qreal> thin = penWidth() <= 1 ? ThinPattern(penStyle()) : QList<qreal>();
  if (!thin.isEmpty()) pen.setDashPattern(thin);
  painter_.setPen(pen);
  painter_.setBrush(QBrush(ToQColor(brushColor()), ToQt(brushStyle())));
  textState_.pen = false;
  painter_.setCompositionMode(penMode() == PenMode::Xor ? QPainter::RasterOp_SourceXorDestination
                                                        : QPainter::CompositionMode_SourceOver);
  MarkTaken();
}

void QtCanvas::UseCopyMode() {
  painter_.setCompositionMode(QPainter::CompositionMode_SourceOver);
  MarkStale();
}

void QtCanvas::MoveTo(int x, int y) {
  position_ = QPoint(x, y);
}

QRgb* QtCanvas::PixelAt(QPoint p) const {
  if (p.x() < 0 || p.y() < 0 || p.x() >= raster_.width || p.y() >= raster_.height) return nullptr;
  return raster_.bits + p.y() * raster_.stride + p.x();
}

void QtCanvas::LineTo(int x, int y) {
  const QPoint to(x, y);
  // A line to the current position has no pixels once its end is left out.
  if (to != position_) {
    // The painter draws a thin line that runs backwards along its longer
    // axis from its end pixel, leaving out its start pixel. The start pixel
    // belongs to the line and the end pixel does not, whichever way it runs:
    // when the painter touched the end but not the start, swap the two.
    const bool thin = penWidth() <= 1;
    QRgb* const start = thin ? PixelAt(position_) : nullptr;
    QRgb* const end = thin ? PixelAt(to) : nullptr;
    const QRgb startBefore = start != nullptr ? *start : 0;
    const QRgb endBefore = end != nullptr ? *end : 0;
    if (ThinSolidPen() && raster_.width <= kMaxLineImageSide &&
        raster_.height <= kMaxLineImageSide) {
      PaintThinLine(raster_, position_, to, ToQRgb(penColor()));
    } else {
      Prepare();
      painter_.drawLine(position_, to);
      ClearUpperVectorState();
    }
    if (start != nullptr && end != nullptr && *start == startBefore && *end != endBefore) {
      const QRgb drawn = *end;
      *start = penMode() == PenMode::Xor ? startBefore ^ ((drawn ^ endBefore) & 0x00FFFFFF) : drawn;
      *end = endBefore;
    }
  }
  position_ = to;
}

void QtCanvas::SetPixel(int x, int y, Color color) {
  if (x < 0 || y < 0 || x >= raster_.width || y >= raster_.height) return;
  raster_.bits[y * raster_.stride + x] = ToQRgb(color);
}

void QtCanvas::Rectangle(int x1, int y1, int x2, int y2) {
  const std::optional<Area> area = RectangleArea(x1, y1, x2, y2, image_.width(), image_.height());
  if (!area) return;
  Prepare();
  const QRect inside(area->left, area->top, area->right - area->left, area->bottom - area->top);
  if (brushStyle() != BrushStyle::Clear) painter_.fillRect(inside, painter_.brush());
  if (penStyle() != PenStyle::Clear) {
    // The outline runs along the outermost pixels of the covered area.
    const QPoint corners[4] = {inside.topLeft(), inside.topRight(), inside.bottomRight(),
                               inside.bottomLeft()};
    painter_.setBrush(Qt::NoBrush);
    painter_.drawPolygon(corners, 4);
    MarkStale();
  }
  ClearUpperVectorState();
}

void QtCanvas::Polyline(std::span<const PixelPoint> points) {
  if (points.size() < 2) return;
  const QPolygon poly = ToPolygon(points, !PatternedPen());
  if (ThinSolidPen() && CanStrokePath(raster_, poly)) {
    StrokeThinPath(raster_, poly, false, ToQRgb(penColor()));
    return;
  }
  Prepare();
  painter_.drawPolyline(poly);
  ClearUpperVectorState();
}

void QtCanvas::Polygon(std::span<const PixelPoint> points) {
  if (points.size() < 2) return;
  const QPolygon poly = ToPolygon(points, !PatternedPen());
  const bool fill =
      brushStyle() == BrushStyle::Solid && penMode() == PenMode::Copy && CanFillPolygon(poly);
  const bool outline = ThinSolidPen() && CanStrokePath(raster_, poly);
  if (fill || (outline && brushStyle() == BrushStyle::Clear)) {
    // The painter fills first and then draws the outline, which does not depend on the fill.
    if (fill) filler_.Fill(raster_, poly, ToQRgb(brushColor()));
    if (outline) {
      StrokeThinPath(raster_, poly, true, ToQRgb(penColor()));
    } else if (penStyle() != PenStyle::Clear) {
      Prepare();
      painter_.setBrush(Qt::NoBrush);
      painter_.drawPolygon(poly, Qt::OddEvenFill);
      MarkStale();
      ClearUpperVectorState();
    }
    return;
  }
  Prepare();
  painter_.drawPolygon(poly, Qt::OddEvenFill);
  ClearUpperVectorState();
}

void QtCanvas::TextOut(int x, int y, const FontRequest& font, Color color,
                       std::u16string_view text) {
  UseCopyMode();
  DrawRequestedText(painter_, textState_, x, y, font, ToQColor(color), text);
  ClearUpperVectorState();
}

TextSize QtCanvas::TextExtent(const FontRequest& font, std::u16string_view text) {
  return MeasureRequestedText(font, text);
}

void QtCanvas::DrawBitmap(int x, int y, int w, int h, std::span<const Color> pixels) {
  if (w <= 0 || h <= 0 || pixels.size() < static_cast<std::size_t>(w) * h) return;
  QImage block(w, h, QImage::Format_RGB32);
  for (int row = 0; row < h; ++row) {
    QRgb* line = reinterpret_cast<QRgb*>(block.scanLine(row));
    for (int col = 0; col < w; ++col)
      line[col] = ToQRgb(pixels[std::size_t(row) * w + col]);
  }
  UseCopyMode();
  painter_.drawImage(x, y, block);
  ClearUpperVectorState();
}

}  // namespace vesk
