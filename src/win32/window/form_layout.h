// Where the window's controls stand: the form table's sizes, scaled to the window's DPI, laid out
// in the frame's client area. A pure function, so that the layout is tested without a screen.
#pragma once

#include "app/window_form.h"
#include "win32/windows_api.h"

namespace vesk {

struct FormLayout {
  RECT paintBox;    // Panel1's paint area, left of Splitter1
  RECT labelM;      // the strip below the paint area and the right-hand panel
  RECT caption;     // Label1, the file caption at the white panel's top-left corner
  RECT labels[4];   // Label2 .. Label5 on the white panel
  RECT whitePanel;  // Panel5, the white panel behind the labels
  RECT list;        // ListBox1, below the white panel, above Splitter2
  RECT memo;        // the help text, below Splitter2
  RECT labelN;      // the strip below the help text
  RECT okButton;
  RECT searchButton;
};

// `width` x `height` is the client area in device pixels; `p3w` (the right-hand panel's width)
// and `p4h` (the white panel and list's height) are 96-dpi pixels, clamped so that every control
// keeps at least one pixel. The strip below the help text is `noteLines` lines high, taken from
// the help text.
FormLayout LayOutForm(int width, int height, int p3w, int p4h, int dpi, int noteLines = 1);

// `pixels` at 96 dpi as device pixels at `dpi`.
int ScaledToDpi(int pixels, int dpi);

}  // namespace vesk
