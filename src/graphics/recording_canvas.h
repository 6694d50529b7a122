// A canvas that records every drawing operation with its pixel coordinates
// and the pen and brush in effect, optionally passing each call on to another
// canvas; and the text form of the record, one line per operation:
//
//   LINE x1 y1 x2 y2 pen=RRGGBB,W,STYLE,MODE
//   PIXEL x y RRGGBB
//   RECT x1 y1 x2 y2 pen=... brush=RRGGBB,STYLE
//   POLYLINE n x1 y1 ... xn yn pen=...
//   POLYGON n x1 y1 ... xn yn pen=... brush=...
//   TEXT x y font=HEIGHT,WIDTH,ESCAPEMENT,WEIGHT,ITALIC,UNDERLINE,STRIKE,CHARSET,FACE color=RRGGBB
//   "text" BITMAP x y w h
//
// Colours are written red first in lower-case hex. In the text, a double
// quote, a backslash and control characters are escaped as \" \\ \u00XX.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "graphics/canvas.h"

namespace vesk {

struct PenState {
  Color color = 0x000000;
  int width = 1;
  PenStyle style = PenStyle::Solid;
  PenMode mode = PenMode::Copy;
};

struct BrushState {
  Color color = 0xFFFFFF;
  BrushStyle style = BrushStyle::Solid;
};

enum class TraceKind { Line, Pixel, Rect, Polyline, Polygon, Text, Bitmap };

struct TraceOp {
  TraceKind kind = TraceKind::Line;
  // Line and Rect: the two corners; Pixel, Text and Bitmap: the position.
  std::vector<PixelPoint> points;
  PenState pen;
  BrushState brush;
  // Pixel and text colour.
  Color color = 0;
  FontRequest font;
  std::u16string text;
  // Bitmap size.
  int width = 0;
  int height = 0;
};

class RecordingCanvas final : public Canvas {
 public:
  // With an inner canvas every call is passed on, and text sizes come from it;
  // without one, text sizes follow a fixed metric: each half-width character
  // is the request's width wide (half its height when the width is 0), any
  // other character twice that.
  //
  // With a trace stream, each operation is written to it as a trace line when
  // it is made, and none is kept: the record of a large drawing never fills
  // memory.
  explicit RecordingCanvas(Canvas* inner = nullptr, std::ostream* trace = nullptr)
      : inner_(inner), trace_(trace) {}

  // The operations kept (none when streaming).
  const std::vector<TraceOp>& Ops() const { return ops_; }
  void ClearOps() { ops_.clear(); }
  // The record as trace lines, without line ends.
  std::vector<std::string> TraceLines() const;

  void SetPenColor(Color color) override;
  Color PenColor() const override { return pen_.color; }
  void SetPenWidth(int width) override;
  void SetPenStyle(PenStyle style) override;
  void SetPenMode(PenMode mode) override;
  void SetBrushColor(Color color) override;
  void SetBrushStyle(BrushStyle style) override;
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
  // The record of a new operation, to be filled and then handed to Done.
  TraceOp& Add(TraceKind kind);
  void Done();

  Canvas* inner_;
  std::ostream* trace_;
  TraceOp streamed_;
  PenState pen_;
  BrushState brush_;
  PixelPoint position_;
  std::vector<TraceOp> ops_;
};

std::string TraceLine(const TraceOp& op);
// Writes one line per operation, each ended by "\n".
void WriteTrace(std::ostream& out, const std::vector<TraceOp>& ops);

}  // namespace vesk
