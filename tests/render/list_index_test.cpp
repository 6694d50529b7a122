// The index keeps its boxes as floats: a box must never shrink in the
// conversion, so an entity whose edge the view just touches is still offered,
// whatever the sign and size of the coordinate.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "render/draw_index.h"

namespace vesk {
namespace {

std::vector<int> Offered(const TListIndex& index, const TWorldBox& view) {
  std::vector<int> offered;
  index.ForEach(view, [&](int i) {
    offered.push_back(i);
    return true;
  });
  return offered;
}

TEST(ListIndex, ViewTouchingAnEdgeMeetsIt) {
  const double fmax = std::numeric_limits<float>::max();
  // Values between floats, on floats, about zero, below the smallest float
  // and beyond the largest.
  for (const double v : {0.1, -0.1, 0.0, -0.0, 1e-50, -1e-50, 1e-40, -1e-40, 123456.789,
                         -98765.4321, 16777217.0, -16777217.0, fmax, -fmax, 1e39, -1e39}) {
    SCOPED_TRACE(v);
    // Four entities right of x = v (0 to 3), four left of it (4 to 7) and
    // four far above, which keep the views below from holding every box.
    // Leaves hold four entities each, so each group makes one leaf.
    std::vector<TWorldBox> boxes;
    for (const TWorldBox& b :
         {TWorldBox{v, 0, v + 1, 1}, TWorldBox{v - 1, 0, v, 1}, TWorldBox{v, 1e6, v, 1e6}})
      boxes.insert(boxes.end(), 4, b);
    TListIndex index;
    index.Build(static_cast<int>(boxes.size()), [&](int i) { return boxes[i]; });
    // A view ending at v meets the right group; one starting at v the left.
    for (const bool right : {true, false}) {
      const TWorldBox view = right ? TWorldBox{v - 2, 0, v, 1} : TWorldBox{v, 0, v + 2, 1};
      const std::vector<int> offered = Offered(index, view);
      const int entity = right ? 0 : 4;
      EXPECT_EQ(std::count(offered.begin(), offered.end(), entity), 1) << "entity " << entity;
    }
  }
}

}  // namespace
}  // namespace vesk
