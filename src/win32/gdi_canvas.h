// The canvas on a GDI memory device context holding a 32-bit DIB section: GDI itself supplies
// the rules the drawing code follows (a line leaves its end pixel, hatch brushes, R2_XORPEN,
// logical fonts).
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "graphics/held_state_canvas.h"
#include "win32/windows_api.h"

namespace vesk {

class GdiCanvas final : public HeldStateCanvas {
 public:
  // A width x height picture, filled white; throws std::bad_alloc when GDI cannot make it.
  GdiCanvas(int width, int height);
  GdiCanvas(const GdiCanvas&) = delete;
  GdiCanvas& operator=(const GdiCanvas&) = delete;
  ~GdiCanvas() override;

  int Width() const { return width_; }
  int Height() const { return height_; }
  // The pixel at (x, y), inside the picture.
  Color Pixel(int x, int y) const;
  // Every pixel, row by row from the top.
  std::vector<Color> Pixels() const;
  // The device context that holds the picture, for copying it to a screen.
  HDC Dc() const { return dc_; }
  // The picture's pixels as 0x00RRGGBB, top row first, Width() to a row; GDI's queued drawing is
  // finished first.
  std::uint32_t* Bits() {
    GdiFlush();
    return bits_;
  }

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
  // Hands pen, brush and mode to the device context when they changed since the last drawing
  // call.
  void Prepare();
  // Selects the font for a request; the last one is kept, as texts are drawn glyph by glyph.
  void SelectFont(const FontRequest& font);
  // A line whose ends may lie far outside the picture, drawn from `from` without `to`.
  void Segment(PixelPoint from, PixelPoint to);
  // The em per pixel of cell height of a face and character set, measured once per canvas.
  double KnownEmPerCell(const std::u16string& face, int charset);

  int width_;
  int height_;
  HDC dc_ = nullptr;
  HBITMAP bitmap_ = nullptr;
  HGDIOBJ oldBitmap_ = nullptr;
  std::uint32_t* bits_ = nullptr;  // 0x00RRGGBB, top row first
  HPEN pen_ = nullptr;
  HBRUSH brush_ = nullptr;
  HFONT font_ = nullptr;
  FontRequest fontRequest_;
  std::map<std::pair<std::u16string, int>, double> emPerCell_;
  PixelPoint position_;
};

}  // namespace vesk
