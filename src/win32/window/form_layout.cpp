/*
 * Computes rectangles from the client size, the DPI and the two panel sizes, and touches no
 * window. Sizes are scaled first and then subtracted from one another, and Box turns what would be
 * negative into zero, so even a tiny client area gives valid rectangles.
 */
#include "win32/window/form_layout.h"

#include <algorithm>

namespace vesk {

namespace {

RECT Box(int x, int y, int w, int h) {
  return {x, y, x + std::max(w, 0), y + std::max(h, 0)};
}

// A button of the strip whose top edge is at `stripTop`, in a client area `width` wide.
RECT ButtonBox(const form::ButtonForm& f, int stripTop, int width, int dpi) {
  const auto s = [dpi](int pixels) { return ScaledToDpi(pixels, dpi); };
  // A form height of zero or less means the button fills the strip, with its top margin repeated
  // below it.
  const int h = f.height > 0 ? s(f.height) : s(form::kButtonStripHeight) - 2 * s(f.top);
  const int x = f.rightAligned ? width - s(f.left) - s(f.width) : s(f.left);
  return Box(x, stripTop + s(f.top), s(f.width), h);
}

}  // namespace

int ScaledToDpi(int pixels, int dpi) {
  return MulDiv(pixels, dpi, USER_DEFAULT_SCREEN_DPI);
}

FormLayout LayOutForm(int width, int height, int p3w, int p4h, int dpi, int noteLines) {
  const auto s = [dpi](int pixels) { return ScaledToDpi(pixels, dpi); };
  const int strip = s(form::kStripLabelHeight);
  const int note = strip * std::max(noteLines, 1);
  const int splitter = s(form::kSplitterWidth);
  // Panel1 above the button strip, LabelM at its bottom; Panel3 on its right behind Splitter1.
  const int panel1 = std::max(height - s(form::kButtonStripHeight), 0);
  const int upper = std::max(panel1 - strip, 0);
  // The inner max keeps the upper bound at 1 or more, because std::clamp needs its bounds in
  // order.
  const int panel3 = std::clamp(s(p3w), 1, std::max(width - splitter - 1, 1));
  const int x3 = width - panel3;
  const int panel4 = std::clamp(s(p4h), 1, std::max(upper - strip - splitter - 1, 1));
  const int white = s(form::kInfoPanelHeight);
  const int indent = s(form::kInfoLabelIndent);
  const int step = s(form::kInfoLabelStep);

  FormLayout l{};
  l.paintBox = Box(0, 0, x3 - splitter, upper);
  l.labelM = Box(0, upper, width, strip);
  l.caption = Box(x3, 0, panel3, step);
  for (int i = 0; i < 4; ++i)
    l.labels[i] = Box(x3 + indent, step * (i + 1), panel3 - indent, step);
  l.whitePanel = Box(x3, 0, panel3, white);
  l.list = Box(x3, white, panel3, panel4 - white);
  // A note too tall for its room starts right under the splitter. With upper 400, note 60, panel4
  // 200 and splitter 5, it starts at 340 and leaves the memo 135 pixels.
  const int noteTop = std::max(upper - note, panel4 + splitter);
  l.memo = Box(x3, panel4 + splitter, panel3, noteTop - panel4 - splitter);
  l.labelN = Box(x3, noteTop, panel3, upper - noteTop);
  l.okButton = ButtonBox(form::kOkButton, panel1, width, dpi);
  l.searchButton = ButtonBox(form::kSearchButton, panel1, width, dpi);
  return l;
}

}  // namespace vesk
