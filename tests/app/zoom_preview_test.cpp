/*
 * Checks StretchToView, which works out the part of an already drawn picture to copy and where it
 * lands in a changed view. Each case derives a new view from Drawn() and compares the source and
 * target rectangles, or expects no stretch at all.
 */
#include "app/zoom_preview.h"

#include <gtest/gtest.h>

#include <cmath>

#include "app/navigation.h"

namespace vesk {
namespace {

// A 400 x 300 paint area showing drawing units 0..400 x 0..300 at one pixel a unit.
TViewWindow Drawn() {
  // DispX1 and DispY1 keep their initial values, taken as the origin.
  TViewWindow v;
  v.DispX2 = 400;
  v.DispY2 = 300;
  v.DispScale = 1;
  v.DispW = 400;
  v.DispH = 300;
  return v;
}

TEST(ZoomPreview, StretchesTheVisiblePartOfThePictureOverTheNewView) {
  TViewWindow zoomedIn = Drawn();
  ZoomAtPoint(zoomedIn, 100.4, 100.4, 1.5);
  TViewWindow zoomedOut = Drawn();
  ZoomAtPoint(zoomedOut, 200, 150, 1 / 1.5);
  TViewWindow panned = Drawn();
  panned.DispX1 += 250;
  panned.DispX2 += 250;
  TViewWindow gone = Drawn();
  // The picture is 400 units wide, so a shift of 401 leaves no overlap.
  gone.DispX1 += 401;
  gone.DispX2 += 401;
  TViewWindow far = Drawn();
  far.DispScale = std::ldexp(1, 21);
  TViewWindow broken = Drawn();
  broken.DispScale = NAN;
  // Target edges are rounded one by one, not the width: zoomed out, 66.7 and 333.3 become 67 and
  // 333, which gives 266. Zoomed in, source columns 33 to 301 land at -0.7 and 401.3, so the
  // target runs from -1 to 401, 402 wide.
  const struct {
    const char* what;
    TViewWindow now;
    bool any;
    PixelRect src, dst;
  } cases[] = {
      {"unchanged", Drawn(), true, {0, 0, 400, 300}, {0, 0, 400, 300}},
      // pixel p lands at 1.5 p - 50.2: the part from 33.5 on, rounded outwards
      {"zoomed in about (100.4, 100.4)", zoomedIn, true, {33, 33, 268, 201}, {-1, -1, 402, 302}},
      // two thirds the size, centred
      {"zoomed out about the centre", zoomedOut, true, {0, 0, 400, 300}, {67, 50, 266, 200}},
      {"panned by 250", panned, true, {250, 0, 150, 300}, {0, 0, 150, 300}},
      {"panned off the picture", gone, false, {}, {}},
      {"scales 2^21 apart", far, false, {}, {}},
      {"no scale", broken, false, {}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const TStretch s = StretchToView(Drawn(), c.now, 400, 300, 400, 300);
    ASSERT_EQ(s.any, c.any);
    // Without a stretch the rectangles carry no result to compare.
    if (!s.any) continue;
    EXPECT_EQ(std::tie(s.src.x, s.src.y, s.src.w, s.src.h),
              std::tie(c.src.x, c.src.y, c.src.w, c.src.h));
    EXPECT_EQ(std::tie(s.dst.x, s.dst.y, s.dst.w, s.dst.h),
              std::tie(c.dst.x, c.dst.y, c.dst.w, c.dst.h));
  }
}

}  // namespace
}  // namespace vesk
