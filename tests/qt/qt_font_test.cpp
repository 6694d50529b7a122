#include "qt/qt_font.h"

#include <gtest/gtest.h>

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QPainter>
#include <iterator>
#include <random>
#include <string>

#include "qt/qt_canvas.h"

namespace vesk {
namespace {

constexpr std::u16string_view kGothic = u"ＭＳ ゴシック";

// Bounding box of the dark pixels, inclusive.
struct Ink {
  int x0 = INT_MAX, y0 = INT_MAX, x1 = -1, y1 = -1;
  int count = 0;
  int Width() const { return x1 - x0 + 1; }
  int Height() const { return y1 - y0 + 1; }
};

Ink InkOf(const QImage& image) {
  Ink ink;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (qGray(image.pixel(x, y)) >= 128) continue;
      ink.x0 = std::min(ink.x0, x);
      ink.y0 = std::min(ink.y0, y);
      ink.x1 = std::max(ink.x1, x);
      ink.y1 = std::max(ink.y1, y);
      ++ink.count;
    }
  }
  return ink;
}

FontRequest Request(int height, int width = 0, int escapement = 0,
                    std::u16string_view face = kGothic) {
  FontRequest f;
  f.height = height;
  f.width = width;
  f.escapement = escapement;
  f.face = face;
  return f;
}

// The text drawn in black at (100, 100) on a white 200 x 200 canvas.
Ink Draw(const FontRequest& f, std::u16string_view text, QImage* image = nullptr) {
  QtCanvas c(200, 200);
  c.TextOut(100, 100, f, 0x000000, text);
  if (image) *image = c.Image().copy();
  return InkOf(c.Image());
}

TEST(QtFontTest, FacesMapToInstalledJapaneseFamilies) {
  const std::vector<std::pair<std::u16string, QString>> cases = {
      {u"ＭＳ ゴシック", "IPAGothic"},    {u"MS Gothic", "IPAGothic"}, {u"ms gothic", "IPAGothic"},
      {u"ＭＳ Ｐゴシック", "IPAPGothic"}, {u"ＭＳ 明朝", "IPAMincho"}, {u"MS Mincho", "IPAMincho"},
      {u"ＭＳ Ｐ明朝", "IPAPMincho"},     {u"Arial", "IPAGothic"},     {u"", "IPAGothic"}};
  const QStringList installed = QFontDatabase::families();
  for (const auto& [face, family] : cases) {
    EXPECT_EQ(FamilyOfFace(face), family);
    EXPECT_TRUE(installed.contains(family)) << family.toStdString();
  }
  QImage gothic, mincho;
  Draw(Request(40), u"あ", &gothic);
  Draw(Request(40, 0, 0, u"ＭＳ 明朝"), u"あ", &mincho);
  EXPECT_NE(gothic, mincho);
}

TEST(QtFontTest, CellTopLeftLandsOnThePixelAndHeightIsTheCell) {
  // A heavy vertical box line fills its cell from top to bottom.
  for (int height : {12, 40, 97}) {
    const Ink ink = Draw(Request(height), u"┃");
    EXPECT_NEAR(ink.y0, 100, 1) << height;
    EXPECT_NEAR(ink.Height(), height, 1) << height;
    EXPECT_EQ(MeasureRequestedText(Request(height), u"┃").height, height);
  }
  // A negative height asks for the character height; these faces have no
  // internal leading, so the cell is the same.
  EXPECT_EQ(MeasureRequestedText(Request(-400), u"A").height, 400);
}

TEST(QtFontTest, AverageWidthScalesTheGlyphs) {
  // A heavy horizontal box line fills a full-width cell, two average widths.
  struct Case {
    int width, ink;
  };
  for (const Case c : {Case{0, 40}, Case{30, 60}, Case{10, 20}, Case{-30, 60}}) {
    const Ink ink = Draw(Request(40, c.width), u"━");
    EXPECT_NEAR(ink.x0, 100, 1) << c.width;
    EXPECT_NEAR(ink.Width(), c.ink, 2) << c.width;
    EXPECT_NEAR(MeasureRequestedText(Request(40, c.width), u"━━").width, 2 * c.ink, 1);
  }
}

TEST(QtFontTest, EscapementTurnsTheLineCounterClockwise) {
  // At 900 the line runs upwards and the cell lies right of it.
  const Ink up = Draw(Request(40, 0, 900), u"━━");
  EXPECT_GE(up.x0, 100);
  EXPECT_LT(up.x1, 140);
  EXPECT_NEAR(up.y1, 99, 1);
  EXPECT_NEAR(up.Height(), 80, 2);
  // At 1800 the glyph hangs up and left of the pixel.
  const Ink half = Draw(Request(40, 0, 1800), u"┃");
  EXPECT_NEAR(half.y1, 99, 1);
  EXPECT_NEAR(half.Height(), 40, 1);
  EXPECT_LT(half.x1, 100);
  // Read modulo 3600.
  QImage a, b, c;
  Draw(Request(40, 0, 900), u"あ", &a);
  Draw(Request(40, 0, 4500), u"あ", &b);
  Draw(Request(40, 0, -2700), u"あ", &c);
  EXPECT_EQ(a, b);
  EXPECT_EQ(a, c);
}

TEST(QtFontTest, VerticalFaceSetsFullWidthGlyphsUpright) {
  // A line running down (2700) of the vertical face: the cell spans x 60..99
  // and y 100 downwards. "┗" upright has its ink in the upper right quarter.
  const std::u16string face = u"@" + std::u16string(kGothic);
  const Ink upright = Draw(Request(40, 0, 2700, face), u"┗");
  EXPECT_NEAR(upright.x0, 80, 2);
  EXPECT_NEAR(upright.x1, 99, 1);
  EXPECT_NEAR(upright.y0, 100, 1);
  EXPECT_NEAR(upright.y1, 120, 2);
  // Half-width glyphs stay turned with the line: "|" lies across it.
  const Ink turned = Draw(Request(40, 0, 2700, face), u"|");
  EXPECT_GT(turned.Width(), 3 * turned.Height());
  // A long vowel mark lies along the line, so it runs down with it.
  const Ink mark = Draw(Request(40, 0, 2700, face), u"ー");
  EXPECT_GT(mark.Height(), 3 * mark.Width());
  // The second glyph follows one full-width advance further down.
  const Ink two = Draw(Request(40, 0, 2700, face), u"┗┗");
  EXPECT_NEAR(two.y1, 160, 2);
  EXPECT_EQ(MeasureRequestedText(Request(40, 0, 2700, face), u"┗┗").width, 80);
}

TEST(QtFontTest, StylesColourAndTransparentBackground) {
  QImage plain, bold;
  const Ink normal = Draw(Request(40), u"あ", &plain);
  FontRequest heavy = Request(40);
  heavy.weight = 700;
  EXPECT_GT(Draw(heavy, u"あ", &bold).count, normal.count);

  FontRequest underline = Request(40);
  underline.underline = true;
  EXPECT_EQ(Draw(Request(40), u"  ").count, 0);
  const Ink under = Draw(underline, u"  ");
  EXPECT_GT(under.count, 0);
  EXPECT_GT(under.y0, 120);  // below the middle of the cell
  FontRequest strike = Request(40);
  strike.strikeOut = true;
  const Ink struck = Draw(strike, u"  ");
  EXPECT_GT(struck.count, 0);
  EXPECT_LT(struck.y1, under.y0);

  FontRequest italic = Request(40);
  italic.italic = true;
  const Ink slanted = Draw(italic, u"┃");
  const Ink upright = Draw(Request(40), u"┃");
  EXPECT_GT(slanted.Width(), upright.Width() + 4);

  QtCanvas c(200, 200);
  c.SetBrushColor(0x00FF00);
  c.SetBrushStyle(BrushStyle::Solid);
  c.SetPenStyle(PenStyle::Clear);
  c.Rectangle(0, 0, 200, 200);
  c.TextOut(100, 100, Request(40), 0x0000FF, u"■");
  int red = 0, green = 0;
  for (int y = 0; y < 200; ++y) {
    for (int x = 0; x < 200; ++x) {
      const QRgb p = c.Image().pixel(x, y);
      red += p == qRgb(255, 0, 0);
      green += p == qRgb(0, 255, 0);
    }
  }
  EXPECT_GT(red, 400);
  EXPECT_GT(green, 200 * 200 - 40 * 40);
}

TEST(QtFontTest, ProportionalFacesMeasureEachCharacter) {
  const FontRequest measure = Request(-400, 0, 0, u"ＭＳ Ｐゴシック");
  const TextSize i = MeasureRequestedText(measure, u"i");
  const TextSize w = MeasureRequestedText(measure, u"W");
  EXPECT_LT(i.width, w.width);
  EXPECT_EQ(i.height, 400);
  // The fixed-pitch face sets every half-width character in half the cell.
  EXPECT_EQ(MeasureRequestedText(Request(-400), u"i").width, 200);
  EXPECT_EQ(MeasureRequestedText(Request(-400), u"W").width, 200);
}

// Glyphs come from kept glyph runs instead of the painter's text drawing: the pixels must be the
// painter's, in every face, size, style, turn and stretch, the first time and from the cache.
TEST(QtFontTest, KeptGlyphRunsLeaveThePaintersPixels) {
  const QString texts[] = {"A",
                           "g",
                           "^",
                           "@",
                           "\\",
                           ",",
                           "j",
                           "W",
                           QString::fromUtf8("部"),
                           QString::fromUtf8("ー"),
                           QString::fromUtf8("\xF0\xA0\x80\x8B"),
                           "AB"};
  const char* const families[] = {"IPAGothic", "IPAMincho", "IPAPGothic", "IPAPMincho"};
  std::mt19937 rng(3);
  std::uniform_real_distribution<double> turn(0, 360), stretch(0.3, 2.5), place(20, 100);
  for (int trial = 0; trial < 1500; ++trial) {
    QFont font(families[trial % 4]);
    font.setPixelSize(1 + static_cast<int>(rng() % 40));
    font.setWeight(trial % 5 == 0 ? QFont::Bold : QFont::Normal);
    font.setItalic(trial % 7 == 0);
    font.setUnderline(trial % 11 == 0);
    font.setHintingPreference(QFont::PreferNoHinting);
    const QString& text = texts[rng() % std::size(texts)];
    const double angle = trial % 3 == 0 ? 0 : trial % 3 == 1 ? 90.0 * (rng() % 4) : turn(rng);
    const double sx = stretch(rng), sy = trial % 4 == 0 ? sx : stretch(rng);
    const QPointF at(place(rng), place(rng));
    SCOPED_TRACE(testing::Message() << "trial " << trial);

    QImage expected(128, 128, QImage::Format_RGB32), drawn(128, 128, QImage::Format_RGB32);
    expected.fill(Qt::white);
    drawn.fill(Qt::white);
    for (QImage* image : {&expected, &drawn}) {
      QPainter p(image);
      p.setFont(font);
      p.setPen(QColor(0, 0, 255));
      p.translate(at);
      p.rotate(-angle);
      p.scale(sx, sy);
      const QPointF baseline(0, QFontMetricsF(font).ascent());
      if (image == &expected) {
        p.drawText(baseline, text);
      } else {
        DrawTextLikeQt(p, font, baseline, text);
      }
    }
    ASSERT_EQ(drawn, expected);
  }
}

}  // namespace
}  // namespace vesk
