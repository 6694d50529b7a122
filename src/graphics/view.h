// The view window: which world rectangle the paint area shows, and the one
// mapping from drawing units (y upwards) to pixels (y downwards).
#pragma once

namespace vesk {

struct TViewWindow {
  // World rectangle shown: left, bottom, right, top edges.
  double DispX1 = 0.0;
  double DispY1 = 0.0;
  double DispX2 = 0.0;
  double DispY2 = 0.0;
  // Pixels per drawing unit.
  double DispScale = 0.0;
  // Paint area in pixels.
  int DispW = 0;
  int DispH = 0;
  // The remembered previous view; zero until the first view change.
  double PrevDispX1 = 0.0;
  double PrevDispY1 = 0.0;
  double PrevDispX2 = 0.0;
  double PrevDispY2 = 0.0;
  double PrevDispScale = 0.0;
};

// Pixel column of world x: (x - DispX1) * DispScale rounded half away from
// zero; values beyond the 32-bit range saturate.
int PixelX(const TViewWindow& view, double x);
// Pixel row of world y: DispH - round((y - DispY1) * DispScale).
int PixelY(const TViewWindow& view, double y);
// The drawing point that paint-area pixel (px, py) stands for, unrounded:
// px / DispScale + DispX1 and DispY2 - py / DispScale.
double WorldX(const TViewWindow& view, double px);
double WorldY(const TViewWindow& view, double py);

}  // namespace vesk
