// A canvas base for backends that hand pen, brush and mode to their toolkit only when a drawing
// call needs them: the setters keep the values and note whether they changed. Drawers set their
// pen for every entity, and making a toolkit pen is costly. It also holds the rules both backends
// apply before the toolkit sees a shape.
#pragma once

#include <algorithm>
#include <optional>

#include "graphics/canvas.h"

namespace vesk {

class HeldStateCanvas : public Canvas {
 public:
  void SetPenColor(Color color) final { Hold(penColor_, color); }
  Color PenColor() const final { return penColor_; }
  void SetPenWidth(int width) final { Hold(penWidth_, width); }
  void SetPenStyle(PenStyle style) final { Hold(penStyle_, style); }
  void SetPenMode(PenMode mode) final { Hold(penMode_, mode); }
  void SetBrushColor(Color color) final { Hold(brushColor_, color); }
  void SetBrushStyle(BrushStyle style) final { Hold(brushStyle_, style); }

 protected:
  // Toolkits overflow on the coordinates drawings can give: shapes are pulled in to this distance
  // outside the picture, which leaves the visible part the same.
  static constexpr long long kMargin = 1 << 16;

  // The area a rectangle covers, its corners in any order, pulled in to kMargin outside a picture
  // of width x height; nothing when it covers no pixel.
  struct Area {
    int left, top, right, bottom;
  };
  static std::optional<Area> RectangleArea(int x1, int y1, int x2, int y2, int width, int height) {
    const long long left = std::max<long long>(std::min(x1, x2), -kMargin);
    const long long top = std::max<long long>(std::min(y1, y2), -kMargin);
    const long long right = std::min<long long>(std::max(x1, x2), width + kMargin);
    const long long bottom = std::min<long long>(std::max(y1, y2), height + kMargin);
    if (right <= left || bottom <= top) return std::nullopt;
    return Area{int(left), int(top), int(right), int(bottom)};
  }

  // A dashed or dotted pen: its gaps leave the pixels below.
  bool PatternedPen() const { return penStyle_ != PenStyle::Solid && penStyle_ != PenStyle::Clear; }

  Color penColor() const { return penColor_; }
  int penWidth() const { return penWidth_; }
  PenStyle penStyle() const { return penStyle_; }
  PenMode penMode() const { return penMode_; }
  Color brushColor() const { return brushColor_; }
  BrushStyle brushStyle() const { return brushStyle_; }
  // Whether a value changed since the toolkit last took them.
  bool stale() const { return stale_; }
  void MarkTaken() { stale_ = false; }
  // The toolkit's state no longer matches the values (a call changed it on its own).
  void MarkStale() { stale_ = true; }

 private:
  template <typename T>
  void Hold(T& field, T value) {
    stale_ |= value != field;
    field = value;
  }

  Color penColor_ = 0x000000;
  int penWidth_ = 1;
  PenStyle penStyle_ = PenStyle::Solid;
  PenMode penMode_ = PenMode::Copy;
  Color brushColor_ = 0xFFFFFF;
  BrushStyle brushStyle_ = BrushStyle::Solid;
  bool stale_ = true;
};

}  // namespace vesk
