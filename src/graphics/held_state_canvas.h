// A canvas base for backends that hand pen, brush and mode to their toolkit only when a drawing
// call needs them: the setters keep the values and note whether they changed. Drawers set their
// pen for every entity, and making a toolkit pen is costly.
#pragma once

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
