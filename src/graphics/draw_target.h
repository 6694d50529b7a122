// What every world primitive draws with: the canvas, the view it maps into,
// the display attributes, and the work lists for shapes given as point lists.
#pragma once

#include <vector>

#include "attributes/gra_attribute.h"
#include "graphics/canvas.h"
#include "graphics/geometry.h"
#include "graphics/view.h"

namespace vesk {

struct TDrawTarget {
  TDrawTarget(Canvas& c, const TViewWindow& v, const TgraAttribute& att)
      : canvas(c), view(v), GraAtt(att) {}

  int WorldPtN() const { return static_cast<int>(WorldPts.size()); }
  int PixelPtN() const { return static_cast<int>(PixelPts.size()); }

  Canvas& canvas;
  const TViewWindow& view;
  const TgraAttribute& GraAtt;
  // Points of the shape to draw, filled by the caller and emptied afterwards.
  std::vector<TGraph_Point> WorldPts;
  // Pixel points handed to the canvas; empty between calls.
  std::vector<PixelPoint> PixelPts;
};

}  // namespace vesk
