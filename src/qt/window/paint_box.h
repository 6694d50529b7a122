// The paint area: shows the window model's paint surface in device pixels and asks the model
// for a paint whenever the toolkit needs the pixels.
#pragma once

#include <QWidget>
#include <functional>

#include "qt/qt_paint_surface.h"

namespace vesk {

class PaintBox final : public QWidget {
 public:
  explicit PaintBox(QWidget* parent);

  QtPaintSurface& Surface() { return surface_; }
  // Called by a paint event unless the surface was drawn since the last one.
  void SetPaintHandler(std::function<void()> paint) { paint_ = std::move(paint); }
  // The surface holds new pixels (a redraw, a rubber band): the next paint event shows them as
  // they are.
  void ShowSurface();
  // Gives the surface the widget's current size in device pixels.
  void SyncSurfaceSize();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  QtPaintSurface surface_{0, 0};
  std::function<void()> paint_;
  bool fresh_ = false;
};

}  // namespace vesk
