// The canvas on a QImage through QPainter: aliased, flat line ends so that a
// line leaves its end pixel, pattern brushes on a transparent background.
#pragma once

#include <QImage>
#include <QPainter>

#include "graphics/held_state_canvas.h"
#include "qt/qt_font.h"
#include "qt/raster_pixels.h"

namespace vesk {

// The Qt colour of a 0x00BBGGRR colour.
QColor ToQColor(Color c);

class QtCanvas final : public HeldStateCanvas {
 public:
  // A width x height image, filled white.
  QtCanvas(int width, int height);
  QtCanvas(const QtCanvas&) = delete;
  QtCanvas& operator=(const QtCanvas&) = delete;
  ~QtCanvas() override;

  // The picture so far. Copy it with CopyPixels, not by value, while drawing
  // goes on: a shallow copy would share the buffer being painted.
  const QImage& Image() const { return image_; }
  // The pixel at (x, y), inside the image.
  Color Pixel(int x, int y) const;
  // A deep copy of a block of pixels.
  QImage CopyPixels(int x, int y, int w, int h) const;
  // The image's pixels in memory, for plain copies that bypass the painter.
  PixelBlock Block() const { return raster_; }

  void MoveTo(int x, int y) override;
  void LineTo(int x, int y) override;
  void SetPixel(int x, int y, Color color) override;
  void Rectangle(int x1, int y1, int x2, int y2) override;
  void Polyline(std::span<const PixelPoint> points) override;
  void Polygon(std::span<const PixelPoint> points) override;
  void TextOut(int x, int y, const FontRequest& font, Color color,
               std::u16string_view text) override;
  TextSize TextExtent(const FontRequest& font, std::u16string_view text) override;
  void DrawBitmap(int x, int y, int w, int h, std::span<const Color> pixels) override;

 private:
  // The pixel at p, or null outside the image.
  QRgb* PixelAt(QPoint p) const;
  // The pen whose lines and outlines are written without the painter.
  bool ThinSolidPen() const {
    return penWidth() <= 1 && penStyle() == PenStyle::Solid && penMode() == PenMode::Copy;
  }
  // Hands pen, brush and mode to the painter when they changed since the
  // last drawing call.
  void Prepare();
  // Operations that ignore the pen mode draw in copy mode and mark the
  // painter state stale.
  void UseCopyMode();

  QImage image_;
  QPainter painter_;
  // The image's pixels and size, for writing pixels without the painter.
  RasterImage raster_;
  PainterTextState textState_;
  PolygonFiller filler_;
  QPoint position_;
};

}  // namespace vesk
