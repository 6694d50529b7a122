// The preview as the window shows it, without the window: the loaded
// drawing, the display attributes, the view, the grid and the search state,
// and the steps that make the picture.
#pragma once

#include <string>

#include "app/navigation.h"
#include "app/settings_file.h"
#include "attributes/gra_attribute.h"
#include "data/jgdata.h"
#include "graphics/canvas.h"
#include "graphics/view.h"
#include "jww/jww_file.h"
#include "platform/clock.h"
#include "platform/keyboard.h"
#include "render/draw_index.h"
#include "render/extents.h"
#include "render/text_vars.h"
#include "search/search_hits.h"

namespace vesk {

// The fixed colours of the preview (0x00BBGGRR).
inline constexpr Color kRedrawFrameColor = 0xFFFF00;     // aqua
inline constexpr Color kGridColor = 0xC0C0C0;            // silver
inline constexpr Color kIndicatedCrossColor = 0xFF0000;  // blue
inline constexpr Color kOriginCrossColor = 0x0000FF;     // red
inline constexpr Color kRepaintFrameColor = 0xFF0000;    // blue: where the paint area grew
inline constexpr Color kRubberBandColor = 0xFFFF00;      // aqua, drawn in XOR
inline constexpr Color kPickFrameColor = 0x000000;       // black: aCol, frames a picked point

struct TGrid {
  int grd = 0;  // 1 draws the grid
  double grdn = 10.0;
  double grdx = 0.0;
  double grdy = 0.0;
};

class TPreview {
 public:
  explicit TPreview(const Clock& clock);

  // What the first show does once the exchange file is read into JG: the
  // grid from the settings, forced on at indicated point 1 when there are two
  // or more indicated points, the text-variable inputs, Search.b_chA set, and the
  // view fitted to a paint area of width x height.
  void FirstShow(const TSettings& settings, int width, int height);

  // Remembers the view and fits the whole drawing with a 10 % margin.
  void ZoomAll();
  // The view around (cx, cy) at the current scale over DispW x DispH pixels.
  void CentreView(double cx, double cy);

  // The picture on a paint area of width x height pixels: background and
  // frame over the whole area, grid and crosses, the drawing pass and the hit
  // markings. Waits first while Escape is held.
  void DrawView(Canvas& canvas, int width, int height, const Keyboard& keyboard);

  const Clock& TheClock() const { return clock_; }

  // Empties what loading a drawing and searching it put into the preview (JG, Drawing, Search,
  // Hits), as they were when it was made: a list over many drawings loads each into one preview.
  void ForgetDrawing();

  TJGdata JG;
  // What a drawing file holds besides JG (packed pictures, texts on hidden layers); empty when
  // JG came from an exchange file.
  JwwContents Drawing;
  TgraAttribute GraAtt;
  TViewWindow View;
  TZoomHold ZoomHold;  // zoom steps held back at the scale limits
  TExtents Extents;
  // Built by the first show, over the drawing as read; a redraw visits only
  // what meets the view while UseIndex is set and the lists keep their sizes.
  TDrawIndex Index;
  bool UseIndex = true;
  TGrid Grid;
  TextVarInputs TextVars;
  TSearchState Search;
  SearchHitList Hits;

 private:
  const Clock& clock_;
};

}  // namespace vesk
