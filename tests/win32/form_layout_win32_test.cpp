#include "win32/window/form_layout.h"

#include <gtest/gtest.h>

#include <string>

namespace vesk {
namespace {

int Width(const RECT& r) {
  return r.right - r.left;
}
int Height(const RECT& r) {
  return r.bottom - r.top;
}

// The controls stand where the form table puts them, scaled to the DPI, and tile the client
// area: what the Windows window shows follows the same table as the Linux one.
TEST(FormLayout, ControlsFollowTheFormAtEveryDpi) {
  const struct {
    int dpi;
    int width;
    int height;
    int p3w;
    int p4h;
  } cases[] = {{96, 464, 441, 185, 200}, {144, 700, 660, 185, 200}, {192, 930, 880, 300, 150}};
  for (const auto& c : cases) {
    SCOPED_TRACE("at " + std::to_string(c.dpi) + " dpi");
    const auto s = [&c](int pixels) { return ScaledToDpi(pixels, c.dpi); };
    const FormLayout l = LayOutForm(c.width, c.height, c.p3w, c.p4h, c.dpi);
    const int stripTop = c.height - s(form::kButtonStripHeight);
    // The buttons in the strip along the bottom: ＯＫ at its place, 検索 at the right with its
    // margin on every side.
    EXPECT_EQ(l.okButton.left, s(form::kOkButton.left));
    EXPECT_EQ(l.okButton.top, stripTop + s(form::kOkButton.top));
    EXPECT_EQ(Width(l.okButton), s(form::kOkButton.width));
    EXPECT_EQ(Height(l.okButton), s(form::kOkButton.height));
    const int margin = s(form::kSearchButton.left);
    EXPECT_EQ(l.searchButton.right, c.width - margin);
    EXPECT_EQ(l.searchButton.top, stripTop + margin);
    EXPECT_EQ(l.searchButton.bottom, c.height - margin);
    EXPECT_EQ(Width(l.searchButton), s(form::kSearchButton.width));
    // LabelM above the strip; the paint area, Splitter1 and the right-hand panel across.
    EXPECT_EQ(l.labelM.bottom, stripTop);
    EXPECT_EQ(Height(l.labelM), s(form::kStripLabelHeight));
    EXPECT_EQ(l.paintBox.bottom, l.labelM.top);
    EXPECT_EQ(Width(l.list), s(c.p3w));
    EXPECT_EQ(l.list.right, c.width);
    EXPECT_EQ(l.list.left - l.paintBox.right, s(form::kSplitterWidth));
    // The white panel with its labels, the list, Splitter2, the help text and LabelN down.
    EXPECT_EQ(Height(l.whitePanel), s(form::kInfoPanelHeight));
    EXPECT_EQ(l.list.top, l.whitePanel.bottom);
    EXPECT_EQ(l.list.bottom, s(c.p4h));
    EXPECT_EQ(l.memo.top - l.list.bottom, s(form::kSplitterWidth));
    EXPECT_EQ(l.memo.bottom, l.labelN.top);
    EXPECT_EQ(l.labelN.bottom, l.labelM.top);
    EXPECT_EQ(l.caption.left, l.list.left);
    EXPECT_EQ(l.caption.top, 0);
    for (int i = 0; i < 4; ++i) {
      EXPECT_EQ(l.labels[i].left, l.list.left + s(form::kInfoLabelIndent));
      EXPECT_EQ(l.labels[i].top, s(form::kInfoLabelStep) * (i + 1));
    }
  }
}

// A note of two lines below the help text takes its second line from the help text, and never
// more than the help text has.
TEST(FormLayout, TheNoteTakesItsLinesFromTheHelpText) {
  const FormLayout one = LayOutForm(464, 441, 185, 200, 144);
  const FormLayout two = LayOutForm(464, 441, 185, 200, 144, 2);
  const int strip = ScaledToDpi(form::kStripLabelHeight, 144);
  EXPECT_EQ(Height(two.labelN), 2 * strip);
  EXPECT_EQ(two.labelN.bottom, one.labelN.bottom);
  EXPECT_EQ(two.memo.bottom, two.labelN.top);
  EXPECT_EQ(Height(two.memo), Height(one.memo) - strip);
  const FormLayout many = LayOutForm(464, 441, 185, 200, 144, 100);
  EXPECT_EQ(Height(many.memo), 0);
  EXPECT_EQ(many.labelN.top, many.memo.top);
  EXPECT_EQ(many.labelN.bottom, one.labelN.bottom);
}

// Panel sizes larger than the window leave every control on the screen with at least a pixel.
TEST(FormLayout, OversizedPanelsAreClampedToTheWindow) {
  const FormLayout l = LayOutForm(200, 150, 900, 900, 96);
  EXPECT_GE(Width(l.paintBox), 1);
  EXPECT_GE(l.list.left, 0);
  EXPECT_GE(Height(l.memo), 0);
  EXPECT_EQ(l.labelM.bottom, 150 - form::kButtonStripHeight);
}

}  // namespace
}  // namespace vesk
