/*
 * Records drawing operations together with the pen and brush in force, and renders each as one
 * line of text. Setters and MoveTo only update the current state; a drawing call takes an op from
 * Add, fills it in and ends with Done. Without a trace stream the ops collect in ops_; with one,
 * the single streamed_ op is reused and Done writes it out at once. Calls that set state or draw
 * are also passed on to inner_ when there is one.
 */
#include "graphics/recording_canvas.h"

#include <cstdio>
#include <cstdlib>

#include "data/text_helpers.h"
#include "platform/utf8.h"

namespace vesk {

namespace {

// Red is in the lowest byte and is printed first, so 0x00FF8000 becomes "0080ff". The masks hold
// each part to two digits, which keeps the result within buf.
std::string Hex(Color c) {
  char buf[8];
  std::snprintf(buf, sizeof buf, "%02x%02x%02x", static_cast<unsigned>(c & 0xFF),
                static_cast<unsigned>((c >> 8) & 0xFF), static_cast<unsigned>((c >> 16) & 0xFF));
  return buf;
}

const char* Word(PenStyle s) {
  switch (s) {
    case PenStyle::Solid:
      return "solid";
    case PenStyle::Dash:
      return "dash";
    case PenStyle::Dot:
      return "dot";
    case PenStyle::DashDot:
      return "dashdot";
    case PenStyle::DashDotDot:
      return "dashdotdot";
    case PenStyle::Clear:
      return "clear";
  }
  return "solid";
}

const char* Word(PenMode m) {
  return m == PenMode::Xor ? "xor" : "copy";
}

const char* Word(BrushStyle s) {
  switch (s) {
    case BrushStyle::Clear:
      return "clear";
    case BrushStyle::Solid:
      return "solid";
    case BrushStyle::Horizontal:
      return "horizontal";
    case BrushStyle::Vertical:
      return "vertical";
    case BrushStyle::FDiagonal:
      return "fdiagonal";
    case BrushStyle::BDiagonal:
      return "bdiagonal";
    case BrushStyle::Cross:
      return "cross";
    case BrushStyle::DiagCross:
      return "diagcross";
  }
  return "clear";
}

// A red solid pen of width 1 in copy mode reads "pen=ff0000,1,solid,copy".
std::string Pen(const PenState& p) {
  return "pen=" + Hex(p.color) + "," + std::to_string(p.width) + "," + Word(p.style) + "," +
         Word(p.mode);
}

std::string Brush(const BrushState& b) {
  return "brush=" + Hex(b.color) + "," + Word(b.style);
}

// The text between the quotes of a TEXT line: UTF-8 with quotes, backslashes
// and control characters escaped so that the line stays one line.
std::string Quoted(std::u16string_view text) {
  std::string out;
  for (char c : ToUtf8(text)) {
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if ((c >= 0 && c < 0x20) || c == 0x7F) {
      char buf[8];
      std::snprintf(buf, sizeof buf, "\\u%04x", static_cast<unsigned>(c));
      out += buf;
    } else {
      out += c;
    }
  }
  return out;
}

// Each number brings its own leading space, so an empty list adds nothing to the line.
std::string Points(const std::vector<PixelPoint>& pts) {
  std::string s;
  for (const PixelPoint& p : pts)
    s += " " + std::to_string(p.x) + " " + std::to_string(p.y);
  return s;
}

}  // namespace

// The streamed op is reset first so that no field of the previous operation lingers. Finish with
// the returned reference before the next Add, which may reuse or move the op.
TraceOp& RecordingCanvas::Add(TraceKind kind) {
  TraceOp& op = trace_ ? (streamed_ = TraceOp{}) : ops_.emplace_back();
  op.kind = kind;
  op.pen = pen_;
  op.brush = brush_;
  return op;
}

void RecordingCanvas::SetPenColor(Color color) {
  pen_.color = color;
  if (inner_) inner_->SetPenColor(color);
}

void RecordingCanvas::SetPenWidth(int width) {
  pen_.width = width;
  if (inner_) inner_->SetPenWidth(width);
}

void RecordingCanvas::SetPenStyle(PenStyle style) {
  pen_.style = style;
  if (inner_) inner_->SetPenStyle(style);
}

void RecordingCanvas::SetPenMode(PenMode mode) {
  pen_.mode = mode;
  if (inner_) inner_->SetPenMode(mode);
}

void RecordingCanvas::SetBrushColor(Color color) {
  brush_.color = color;
  if (inner_) inner_->SetBrushColor(color);
}

void RecordingCanvas::SetBrushStyle(BrushStyle style) {
  brush_.style = style;
  if (inner_) inner_->SetBrushStyle(style);
}

void RecordingCanvas::MoveTo(int x, int y) {
  position_ = {x, y};
  if (inner_) inner_->MoveTo(x, y);
}

void RecordingCanvas::LineTo(int x, int y) {
  Add(TraceKind::Line).points = {position_, {x, y}};
  position_ = {x, y};
  Done();
  if (inner_) inner_->LineTo(x, y);
}

void RecordingCanvas::SetPixel(int x, int y, Color color) {
  TraceOp& op = Add(TraceKind::Pixel);
  op.points = {{x, y}};
  op.color = color;
  Done();
  if (inner_) inner_->SetPixel(x, y, color);
}

void RecordingCanvas::Rectangle(int x1, int y1, int x2, int y2) {
  Add(TraceKind::Rect).points = {{x1, y1}, {x2, y2}};
  Done();
  if (inner_) inner_->Rectangle(x1, y1, x2, y2);
}

void RecordingCanvas::Polyline(std::span<const PixelPoint> points) {
  // The points are copied, as a stored op can outlive the caller's span.
  Add(TraceKind::Polyline).points.assign(points.begin(), points.end());
  Done();
  if (inner_) inner_->Polyline(points);
}

void RecordingCanvas::Polygon(std::span<const PixelPoint> points) {
  Add(TraceKind::Polygon).points.assign(points.begin(), points.end());
  Done();
  if (inner_) inner_->Polygon(points);
}

void RecordingCanvas::TextOut(int x, int y, const FontRequest& font, Color color,
                              std::u16string_view text) {
  TraceOp& op = Add(TraceKind::Text);
  op.points = {{x, y}};
  op.font = font;
  op.color = color;
  op.text = text;
  // Comes after the last field is set, because with a stream the line is formatted right here.
  Done();
  if (inner_) inner_->TextOut(x, y, font, color, text);
}

// Measuring is not recorded. Without an inner canvas the size is an estimate: a height of -15 and
// no width give a unit of 8, so one half-width and one full-width character measure 24 by 15.
TextSize RecordingCanvas::TextExtent(const FontRequest& font, std::u16string_view text) {
  if (inner_) return inner_->TextExtent(font, text);
  const int height = std::abs(font.height);
  const int unit = font.width > 0 ? font.width : (height + 1) / 2;
  int width = 0;
  for (char16_t c : text) {
    // A surrogate pair is one character, counted at its first half.
    if (IsLowSurrogate(c)) continue;
    width += IsHalfWidth(c) ? unit : 2 * unit;
  }
  return {width, height};
}

void RecordingCanvas::DrawBitmap(int x, int y, int w, int h, std::span<const Color> pixels) {
  // Only position and size are kept; the pixels go to the inner canvas alone, so two bitmaps of
  // equal size and place trace alike.
  TraceOp& op = Add(TraceKind::Bitmap);
  op.points = {{x, y}};
  op.width = w;
  op.height = h;
  Done();
  if (inner_) inner_->DrawBitmap(x, y, w, h, pixels);
}

void RecordingCanvas::Done() {
  // Without a stream there is nothing to do, as Add has already put the op in ops_.
  if (trace_) *trace_ << TraceLine(streamed_) << '\n';
}

// Covers only the ops kept in ops_; those written to a stream are not among them.
std::vector<std::string> RecordingCanvas::TraceLines() const {
  std::vector<std::string> lines;
  lines.reserve(ops_.size());
  for (const TraceOp& op : ops_)
    lines.push_back(TraceLine(op));
  return lines;
}

std::string TraceLine(const TraceOp& op) {
  // Does not check the index: Line and Rect ops need two points, Pixel, Text and Bitmap ops one.
  const auto at = [&op](std::size_t i) {
    return std::to_string(op.points[i].x) + " " + std::to_string(op.points[i].y);
  };
  switch (op.kind) {
    case TraceKind::Line:
      return "LINE " + at(0) + " " + at(1) + " " + Pen(op.pen);
    case TraceKind::Pixel:
      // A pixel carries its own colour, so the pen is left out.
      return "PIXEL " + at(0) + " " + Hex(op.color);
    case TraceKind::Rect:
      return "RECT " + at(0) + " " + at(1) + " " + Pen(op.pen) + " " + Brush(op.brush);
    case TraceKind::Polyline:
      // The count comes before the coordinates, so a reader knows how many pairs follow; no points
      // gives "POLYLINE 0" and the pen.
      return "POLYLINE " + std::to_string(op.points.size()) + Points(op.points) + " " + Pen(op.pen);
    case TraceKind::Polygon:
      return "POLYGON " + std::to_string(op.points.size()) + Points(op.points) + " " + Pen(op.pen) +
             " " + Brush(op.brush);
    case TraceKind::Text: {
      const FontRequest& f = op.font;
      return "TEXT " + at(0) + " font=" + std::to_string(f.height) + "," + std::to_string(f.width) +
             "," + std::to_string(f.escapement) + "," + std::to_string(f.weight) + "," +
             (f.italic ? "1" : "0") + "," + (f.underline ? "1" : "0") + "," +
             (f.strikeOut ? "1" : "0") + "," + std::to_string(f.charset) + "," + ToUtf8(f.face) +
             " color=" + Hex(op.color) + " \"" + Quoted(op.text) + "\"";
    }
    case TraceKind::Bitmap:
      return "BITMAP " + at(0) + " " + std::to_string(op.width) + " " + std::to_string(op.height);
  }
  // Reached only by a kind outside the enumerators, which yields an empty line.
  return {};
}

// Uses the same format and line ending as Done, so stored and streamed ops read the same.
void WriteTrace(std::ostream& out, const std::vector<TraceOp>& ops) {
  for (const TraceOp& op : ops)
    out << TraceLine(op) << '\n';
}

}  // namespace vesk
