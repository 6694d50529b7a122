/*
 * Keeps a table of colour, line width and point radius, looked up by colour number. The
 * constructor sizes the table and DataInit fills it; the getters find their slot through
 * GetColIndex and each has its own fallback for a number without one.
 */
#include "attributes/gra_attribute.h"

#include <array>
#include <cstddef>

namespace vesk {

namespace {

// Nine slots for numbers 1..9 and 256 for 101..356; the highest index GetColIndex returns, 255 + 9
// = 264, must stay below this.
constexpr int kSlotCount = 265;

// Colours of colour numbers 1..9 and 101..116 (slots 0..24) on white.
constexpr std::array<int, 25> kWhiteBackColors = {
    0xC0C000, 0x000000, 0x00C000, 0x00C0C0, 0xC000C0, 0xFF0000, 0x808000, 0x8000FF, 0xFF80FF,
    0x000000, 0x0000FF, 0x00FF00, 0xFF0000, 0x00FFFF, 0xFF00FF, 0xFFFF00, 0x000000, 0x8000C0,
    0x4080C0, 0x0080FF, 0x80C080, 0xFF8000, 0xFF4080, 0xC0C0C0, 0x808080};

constexpr std::array<double, 9> kPenWidths = {0.1, 0.15, 0.2, 0.25, 0.3, 0.35, 0.4, 0.5, 0.01};
constexpr std::array<double, 9> kPointRadii = {0.2, 0.3, 0.4, 0.5, 0.5, 0.5, 0.5, 0.5, 0.2};

}  // namespace

TgraAttribute::TgraAttribute() : jwvCol(kSlotCount), jwvColN(kSlotCount) {
  DataInit();
}

// ForeColor has to be set before SetDefaultColor, which copies it into the slots.
void TgraAttribute::DataInit() {
  BkColor = 0;
  BackColor = 0xFFFFFF;
  ForeColor = 0x000000;
  SetDefaultColor();
  SetDefaultWidth();
  SetDefaultTenR();
}

// Any n but 0 changes nothing, and the slots keep their colours in either case.
void TgraAttribute::SetBackColor(int n) {
  if (n == 0) {
    BkColor = 0;
    BackColor = 0xFFFFFF;
    ForeColor = 0x000000;
  }
}

// The fill comes first, then the table overwrites slots 0..24; numbers 117..356 therefore keep
// ForeColor.
void TgraAttribute::SetDefaultColor() {
  for (TjwvColor& slot : jwvCol)
    slot.color = ForeColor;
  for (std::size_t i = 0; i < kWhiteBackColors.size(); ++i)
    jwvCol[i].color = kWhiteBackColors[i];
}

void TgraAttribute::SetDefaultWidth() {
  for (TjwvColor& slot : jwvCol)
    slot.width = 0.18;
  for (std::size_t i = 0; i < kPenWidths.size(); ++i)
    jwvCol[i].width = kPenWidths[i];
}

void TgraAttribute::SetDefaultTenR() {
  for (TjwvColor& slot : jwvCol)
    slot.ten_r = 0.2;
  for (std::size_t i = 0; i < kPointRadii.size(); ++i)
    jwvCol[i].ten_r = kPointRadii[i];
}

// For example 9 gives 8, 101 gives 9 and 116 gives 24; 0, 10..100 and anything above 356 give -1.
int TgraAttribute::GetColIndex(int n) {
  if (n >= 1 && n <= 9) return n - 1;
  if (n >= 101 && n <= 356) return (n - 101) + 9;
  return -1;
}

// A number without a slot takes the background's colour.
int TgraAttribute::GetAttrColcol(int jn) const {
  const int k = GetColIndex(jn);
  return k < 0 ? BackColor : jwvCol[k].color;
}

double TgraAttribute::GetAttrColwid(int jn) const {
  const int k = GetColIndex(jn);
  return k < 0 ? 0.0 : jwvCol[k].width;
}

double TgraAttribute::GetAttrColten(int jn) const {
  const int k = GetColIndex(jn);
  return k < 0 ? 0.1 : jwvCol[k].ten_r;
}

// A nonzero wid is the width in hundredths and overrides the colour's: 25 gives 0.25, while 0 with
// colour 2 gives the default 0.15.
double TgraAttribute::EntityWidth(int col, int wid) const {
  return wid != 0 ? wid * 0.01 : GetAttrColwid(col);
}

}  // namespace vesk
