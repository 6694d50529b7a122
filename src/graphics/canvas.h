// The abstract drawing surface that every primitive draws through.
//
// Semantics follow the classic desktop canvas the drawing rules were made for:
// integer pixel coordinates with y downwards, colours as 0x00BBGGRR, a pen
// (colour, width, style, mode) and a brush (colour, style) that stay in effect
// until changed. Every backend implements every operation; none may be skipped.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace vesk {

// 0x00BBGGRR: red in the low byte.
using Color = int;

enum class PenStyle { Solid, Dash, Dot, DashDot, DashDotDot, Clear };
enum class PenMode { Copy, Xor };
enum class BrushStyle {
  Clear,
  Solid,
  Horizontal,
  Vertical,
  FDiagonal,
  BDiagonal,
  Cross,
  DiagCross
};

struct PixelPoint {
  std::int32_t x = 0;
  std::int32_t y = 0;
  friend bool operator==(const PixelPoint&, const PixelPoint&) = default;
};

// A logical font request: the cell height (ascent + descent) and average
// character width in pixels (width 0: the face's natural width), the
// escapement of the line in tenths of a degree counter-clockwise, weight
// 100..900 (400 normal, 700 bold), the style flags, the character set and the
// face name.
struct FontRequest {
  int height = 0;
  int width = 0;
  int escapement = 0;
  int weight = 400;
  bool italic = false;
  bool underline = false;
  bool strikeOut = false;
  int charset = 0;
  std::u16string face;
};

struct TextSize {
  int width = 0;
  int height = 0;
};

class Canvas {
 public:
  virtual ~Canvas() = default;

  virtual void SetPenColor(Color color) = 0;
  virtual Color PenColor() const = 0;
  // Width in pixels; 0 draws the thinnest line, one pixel at any zoom.
  virtual void SetPenWidth(int width) = 0;
  virtual void SetPenStyle(PenStyle style) = 0;
  // Xor combines the pen colour with the pixels below by exclusive or; it
  // applies to lines, outlines and fills, not to SetPixel.
  virtual void SetPenMode(PenMode mode) = 0;
  virtual void SetBrushColor(Color color) = 0;
  virtual void SetBrushStyle(BrushStyle style) = 0;

  virtual void MoveTo(int x, int y) = 0;
  // Draws from the current position to (x, y) without the end pixel and makes
  // (x, y) the current position.
  virtual void LineTo(int x, int y) = 0;
  // Sets one pixel to the colour as given, whatever the pen mode.
  virtual void SetPixel(int x, int y, Color color) = 0;
  // The rectangle covering x1..x2-1, y1..y2-1 (corners in either order):
  // outline with the pen, inside with the brush.
  virtual void Rectangle(int x1, int y1, int x2, int y2) = 0;
  // Connected lines through the points with the pen, end pixel excluded.
  virtual void Polyline(std::span<const PixelPoint> points) = 0;
  // Closed polygon: outline with the pen, inside with the brush by the
  // alternate (even-odd) rule.
  virtual void Polygon(std::span<const PixelPoint> points) = 0;

  // Writes the text with the top-left corner of its first character cell at
  // (x, y), on a transparent background.
  virtual void TextOut(int x, int y, const FontRequest& font, Color color,
                       std::u16string_view text) = 0;
  virtual TextSize TextExtent(const FontRequest& font, std::u16string_view text) = 0;

  // Copies a w × h block of 0x00BBGGRR pixels, row by row, with its top-left
  // corner at (x, y).
  virtual void DrawBitmap(int x, int y, int w, int h, std::span<const Color> pixels) = 0;
};

}  // namespace vesk
