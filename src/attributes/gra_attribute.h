// Screen colours, default pen widths and default point radii by the host's
// colour numbers, for the white-background preview.
#pragma once

#include <vector>

namespace vesk {

// One colour slot: screen colour 0x00BBGGRR, default pen width and default
// point radius in drawing units.
struct TjwvColor {
  int color = 0;
  double width = 0.0;
  double ten_r = 0.0;
};

class TgraAttribute {
 public:
  TgraAttribute();
  virtual ~TgraAttribute() = default;

  void DataInit();
  // Only back colour number 0 (white background) is defined; other numbers
  // leave the colours as they are.
  void SetBackColor(int n);
  void SetDefaultColor();
  void SetDefaultWidth();
  void SetDefaultTenR();

  int GetBackColor() const { return BackColor; }
  int GetBackColorNo() const { return BkColor; }

  // Slot of a host colour number: 1..9 -> 0..8, 101..356 -> 9..264, else -1.
  static int GetColIndex(int n);
  // Slot colour, or the back colour for a number without a slot.
  int GetAttrColcol(int jn) const;
  // Slot width, or 0.0 for a number without a slot.
  double GetAttrColwid(int jn) const;
  // Slot point radius, or 0.1 for a number without a slot.
  double GetAttrColten(int jn) const;
  // Width of an entity: its own width field in hundredths when non-zero,
  // else the default width of its colour.
  double EntityWidth(int col, int wid) const;

  int BkColor = 0;
  int BackColor = 0xFFFFFF;
  int ForeColor = 0x000000;
  std::vector<TjwvColor> jwvCol;
  int jwvColN = 0;
};

}  // namespace vesk
