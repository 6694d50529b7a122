/*
 * Copies the surface's image to the widget, first running the paint handler unless ShowSurface has
 * announced finished pixels. The surface is sized in device pixels and the painter works in
 * logical ones, hence the division by the ratio.
 */
#include "qt/window/paint_box.h"

#include <QPaintEvent>
#include <QPainter>
#include <cmath>

namespace vesk {

PaintBox::PaintBox(QWidget* parent) : QWidget(parent) {
  setObjectName("PaintBox1");
  setAttribute(Qt::WA_OpaquePaintEvent);
  setFocusPolicy(Qt::NoFocus);
}

void PaintBox::ShowSurface() {
  fresh_ = true;
  update();
}

void PaintBox::SyncSurfaceSize() {
  // On a high-density screen the picture is drawn in device pixels, never scaled up.
  const qreal ratio = devicePixelRatioF();
  // Rounded to the nearest pixel: 101 wide at ratio 1.25 is 126.25, so 126.
  const int w = static_cast<int>(std::lround(width() * ratio));
  const int h = static_cast<int>(std::lround(height() * ratio));
  if (w != surface_.Width() || h != surface_.Height()) surface_.Resize(w, h);
}

void PaintBox::paintEvent(QPaintEvent*) {
  SyncSurfaceSize();
  if (!fresh_ && paint_) paint_();
  fresh_ = false;
  QPainter painter(this);
  const QImage& image = surface_.Image();
  painter.drawImage(
      QRectF(0, 0, surface_.Width() / devicePixelRatioF(), surface_.Height() / devicePixelRatioF()),
      image, QRectF(0, 0, surface_.Width(), surface_.Height()));
}

void PaintBox::resizeEvent(QResizeEvent*) {
  SyncSurfaceSize();
}

}  // namespace vesk
