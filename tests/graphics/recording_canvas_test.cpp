/*
 * Checks that RecordingCanvas turns drawing calls into trace lines, alone, streamed to an output
 * or in front of an inner canvas. Pen, brush and position calls write no line of their own; they
 * show up in the lines of the shapes drawn after them. One test replays the same calls through a
 * kept and a streamed recording and expects the same text from both.
 */
#include "graphics/recording_canvas.h"

#include <gtest/gtest.h>

#include <sstream>

namespace vesk {
namespace {

TEST(RecordingCanvas, WritesEveryOperationInTheTraceFormat) {
  // A lambda, so that the kept and the streamed recorder get exactly the same calls.
  const auto draw = [](RecordingCanvas& c) {
    c.SetPixel(1, 2, 0x0080FF);
    c.SetPenColor(0x563412);
    c.SetPenWidth(2);
    c.SetPenStyle(PenStyle::DashDotDot);
    c.SetPenMode(PenMode::Xor);
    c.MoveTo(-3, 4);
    c.LineTo(5, 6);
    // Starts where the previous LineTo ended, so the second LINE runs from 5 6 without another
    // MoveTo.
    c.LineTo(7, 8);
    c.SetBrushColor(0xABCDEF);
    c.SetBrushStyle(BrushStyle::DiagCross);
    c.Rectangle(10, 20, 30, 40);
    const PixelPoint pts[] = {{0, 0}, {10, 0}, {10, -10}};
    c.Polyline(pts);
    // A clear pen does not suppress the outline's entry: the polygon is still traced, with "clear"
    // as its pen style.
    c.SetPenStyle(PenStyle::Clear);
    c.SetBrushStyle(BrushStyle::FDiagonal);
    c.Polygon(pts);
    FontRequest font;
    font.height = 16;
    font.width = 8;
    font.escapement = 900;
    font.weight = 700;
    font.italic = true;
    font.charset = 128;
    font.face = u"ＭＳ ゴシック";
    c.TextOut(3, 4, font, 0xFF0000, u"C:\\img\\\"a\".jpg 画像\t");
    const Color bitmap[2] = {0, 0};
    // The trace keeps only position and size, so a change in the pixels would not show here.
    c.DrawBitmap(5, 6, 2, 1, bitmap);
  };
  RecordingCanvas c;
  draw(c);

  const std::vector<std::string> expected = {
      "PIXEL 1 2 ff8000",
      "LINE -3 4 5 6 pen=123456,2,dashdotdot,xor",
      "LINE 5 6 7 8 pen=123456,2,dashdotdot,xor",
      "RECT 10 20 30 40 pen=123456,2,dashdotdot,xor brush=efcdab,diagcross",
      "POLYLINE 3 0 0 10 0 10 -10 pen=123456,2,dashdotdot,xor",
      "POLYGON 3 0 0 10 0 10 -10 pen=123456,2,clear,xor brush=efcdab,fdiagonal",
      "TEXT 3 4 font=16,8,900,700,1,0,0,128,ＭＳ ゴシック color=0000ff "
      "\"C:\\\\img\\\\\\\"a\\\".jpg 画像\\u0009\"",
      "BITMAP 5 6 2 1",
  };
  EXPECT_EQ(c.TraceLines(), expected);

  std::ostringstream out;
  WriteTrace(out, c.Ops());
  std::string joined;
  for (const std::string& line : expected)
    joined += line + "\n";
  EXPECT_EQ(out.str(), joined);

  // Streamed: the same lines, written as the calls come, and nothing kept.
  std::ostringstream streamed;
  RecordingCanvas streaming(nullptr, &streamed);
  draw(streaming);
  EXPECT_EQ(streamed.str(), joined);
  EXPECT_TRUE(streaming.Ops().empty());
}

TEST(RecordingCanvas, StartsWithTheDefaultPenAndBrush) {
  RecordingCanvas c;
  c.Rectangle(0, 0, 4, 4);
  EXPECT_EQ(c.TraceLines().at(0), "RECT 0 0 4 4 pen=000000,1,solid,copy brush=ffffff,solid");
  EXPECT_EQ(c.PenColor(), 0x000000);
}

TEST(RecordingCanvas, PassesEveryCallOnToAnInnerCanvas) {
  RecordingCanvas inner;
  RecordingCanvas outer(&inner);
  // Pen and brush settings must reach the inner canvas too, or its lines would show the defaults
  // and differ from the outer ones.
  outer.SetPenColor(0x0000FF);
  outer.SetBrushStyle(BrushStyle::Cross);
  outer.MoveTo(1, 1);
  outer.LineTo(2, 2);
  outer.SetPixel(2, 2, 0x00FF00);
  outer.Rectangle(0, 0, 9, 9);
  const PixelPoint pts[] = {{0, 0}, {1, 1}, {2, 0}};
  outer.Polyline(pts);
  outer.Polygon(pts);
  FontRequest font;
  font.height = 10;
  outer.TextOut(0, 0, font, 0, u"x");
  outer.DrawBitmap(0, 0, 0, 0, {});
  EXPECT_EQ(inner.TraceLines(), outer.TraceLines());
  // One line each for LineTo, SetPixel, Rectangle, Polyline, Polygon, TextOut and DrawBitmap; even
  // the empty bitmap counts.
  EXPECT_EQ(inner.TraceLines().size(), 7u);
}

TEST(RecordingCanvas, FixedTextMetricWithoutAnInnerCanvas) {
  RecordingCanvas c;
  FontRequest font;
  font.height = 20;
  // Half-width characters are half the height wide, others the full height;
  // a surrogate pair is one full-width character.
  const TextSize size = c.TextExtent(font, u"Aｱ漢\U00020BB7");
  EXPECT_EQ(size.width, 10 + 10 + 20 + 20);
  EXPECT_EQ(size.height, 20);
  // A width given in the font replaces the half-height rule: two characters of 7 make 14.
  font.width = 7;
  EXPECT_EQ(c.TextExtent(font, u"ab").width, 14);
  EXPECT_TRUE(c.Ops().empty());
}

}  // namespace
}  // namespace vesk
