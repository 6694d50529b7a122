// A view, display attributes and a recording canvas bundled for drawing tests.
#pragma once

#include <string>
#include <vector>

#include "attributes/gra_attribute.h"
#include "graphics/draw_target.h"
#include "graphics/recording_canvas.h"

namespace vesk::test {

// The view shows world x and y 0..extent at scale pixels per unit.
inline TViewWindow SquareView(double extent, double scale) {
  TViewWindow v;
  v.DispX1 = 0.0;
  v.DispY1 = 0.0;
  v.DispX2 = extent;
  v.DispY2 = extent;
  v.DispScale = scale;
  v.DispW = static_cast<int>(extent * scale);
  v.DispH = static_cast<int>(extent * scale);
  return v;
}

struct Scene {
  explicit Scene(TViewWindow v = SquareView(50.0, 2.0)) : view(v) {}

  std::vector<std::string> Lines() const { return canvas.TraceLines(); }

  TViewWindow view;
  TgraAttribute att;
  RecordingCanvas canvas;
  TDrawTarget target{canvas, view, att};
};

}  // namespace vesk::test
