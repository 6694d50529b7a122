#include "qt/qt_font.h"

#include <QFontMetricsF>
#include <QGlyphRun>
#include <QHash>
#include <QRawFont>
#include <QTextLayout>
#include <cmath>

#include "render/text_units.h"

namespace vesk {

namespace {

struct Alias {
  std::u16string_view face;
  const char* family;
};

constexpr Alias kAliases[] = {
    {u"ＭＳ ゴシック", "IPAGothic"},    {u"MS Gothic", "IPAGothic"},
    {u"ＭＳ Ｐゴシック", "IPAPGothic"}, {u"MS PGothic", "IPAPGothic"},
    {u"ＭＳ 明朝", "IPAMincho"},        {u"MS Mincho", "IPAMincho"},
    {u"ＭＳ Ｐ明朝", "IPAPMincho"},     {u"MS PMincho", "IPAPMincho"},
};
constexpr const char* kFallbackFamily = "IPAGothic";

// A zero height asks for the engine's default size: 12 points at 96 dpi.
constexpr double kDefaultEmPixels = 16;

// Line metrics of a face in its design units.
struct FaceMetrics {
  double unitsPerEm = 1;
  double ascent = 1;
  double descent = 0;
  double averageWidth = 0.5;
};

int BigEndian16(const QByteArray& table, int offset) {
  const auto hi = static_cast<unsigned char>(table[offset]);
  const auto lo = static_cast<unsigned char>(table[offset + 1]);
  return (hi << 8) | lo;
}

int Signed16(const QByteArray& table, int offset) {
  const int v = BigEndian16(table, offset);
  return v >= 0x8000 ? v - 0x10000 : v;
}

// Ascent and descent from the horizontal header, the average width from the
// OS/2 table: for the IPA faces ascent plus descent is exactly the em, as for
// the faces they stand in for. A face without those tables uses what Qt
// reports at a large size.
FaceMetrics ReadFaceMetrics(const QString& family) {
  QFont font(family);
  font.setPixelSize(1000);
  const QRawFont raw = QRawFont::fromFont(font);
  const QByteArray head = raw.fontTable("head");
  const QByteArray hhea = raw.fontTable("hhea");
  const QByteArray os2 = raw.fontTable("OS/2");
  if (head.size() >= 20 && hhea.size() >= 8 && os2.size() >= 4) {
    const FaceMetrics m{
        static_cast<double>(BigEndian16(head, 18)), static_cast<double>(Signed16(hhea, 4)),
        static_cast<double>(-Signed16(hhea, 6)), static_cast<double>(Signed16(os2, 2))};
    if (m.unitsPerEm > 0 && m.ascent + m.descent > 0 && m.averageWidth > 0) return m;
  }
  const QFontMetricsF metrics(font);
  return {1000, metrics.ascent(), metrics.descent(), metrics.averageCharWidth()};
}

const FaceMetrics& MetricsOf(const QString& family) {
  thread_local QHash<QString, FaceMetrics> cache;
  auto it = cache.find(family);
  if (it == cache.end()) it = cache.insert(family, ReadFaceMetrics(family));
  return *it;
}

// A request resolved to a Qt font at a whole pixel size and the scaling from
// that font's pixels to the requested cell height and average width.
struct ResolvedFont {
  QFont font;
  // Tells resolved fonts apart for PainterTextState; 0 is never used.
  quint64 serial = 0;
  double scaleX = 1;
  double scaleY = 1;
  double ascent = 0;    // baseline below the cell top, in font pixels
  double fontCell = 0;  // cell height in font pixels
  double cell = 0;      // cell height in output pixels
  bool vertical = false;
};

bool SameRequest(const FontRequest& a, const FontRequest& b) {
  return a.height == b.height && a.width == b.width && a.weight == b.weight &&
         a.italic == b.italic && a.underline == b.underline && a.strikeOut == b.strikeOut &&
         a.face == b.face;
}

ResolvedFont Resolve(const FontRequest& request) {
  std::u16string_view face = request.face;
  ResolvedFont r;
  r.vertical = face.starts_with(u'@');
  if (r.vertical) face.remove_prefix(1);
  const QString family = FamilyOfFace(face);
  const FaceMetrics& m = MetricsOf(family);
  const double line = m.ascent + m.descent;
  const double em = request.height > 0   ? request.height * m.unitsPerEm / line
                    : request.height < 0 ? -static_cast<double>(request.height)
                                         : kDefaultEmPixels;
  const int pixels = std::max(1, static_cast<int>(std::lround(em)));
  r.font = QFont(family);
  r.font.setPixelSize(pixels);
  r.font.setWeight(
      static_cast<QFont::Weight>(request.weight <= 0 ? 400 : std::clamp(request.weight, 100, 900)));
  r.font.setItalic(request.italic);
  r.font.setUnderline(request.underline);
  r.font.setStrikeOut(request.strikeOut);
  r.font.setHintingPreference(QFont::PreferNoHinting);
  r.scaleY = em / pixels;
  const double naturalWidth = m.averageWidth * em / m.unitsPerEm;
  r.scaleX = r.scaleY * (request.width != 0 ? std::abs(request.width) / naturalWidth : 1.0);
  r.ascent = m.ascent * pixels / m.unitsPerEm;
  r.fontCell = line * pixels / m.unitsPerEm;
  r.cell = line * em / m.unitsPerEm;
  return r;
}

// Resolving touches the font database; texts are drawn glyph by glyph with
// the same request, so the last one is kept.
const ResolvedFont& ResolveCached(const FontRequest& request) {
  thread_local FontRequest lastRequest;
  thread_local ResolvedFont last;
  thread_local bool valid = false;
  thread_local quint64 serial = 0;
  if (!valid || !SameRequest(request, lastRequest)) {
    last = Resolve(request);
    last.serial = ++serial;
    lastRequest = request;
    valid = true;
  }
  return last;
}

QString ToQString(std::u16string_view text) {
  return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}

struct RunKey {
  QFont font;
  QString text;
  friend bool operator==(const RunKey&, const RunKey&) = default;
};

size_t qHash(const RunKey& key, size_t seed = 0) {
  return qHashMulti(seed, key.font, key.text);
}

// The glyph runs of the text in the font, placed from the start of its baseline.
QList<QGlyphRun> LayOutRuns(const QFont& font, const QString& text) {
  QTextLayout layout(text, font);
  layout.beginLayout();
  const QTextLine line = layout.createLine();
  layout.endLayout();
  QList<QGlyphRun> runs = layout.glyphRuns();
  for (QGlyphRun& run : runs) {
    QList<QPointF> positions = run.positions();
    for (QPointF& p : positions)
      p.ry() -= line.ascent();
    run.setPositions(positions);
  }
  return runs;
}

// Full-width characters that lie along a vertical line instead of standing
// upright, as the vertical forms of the faces set them: long vowel marks,
// dashes, wave dashes, ellipses and brackets.
bool TurnedInVerticalLines(char16_t c) {
  static constexpr std::u16string_view kTurned =
      u"ー―‐—〜～…‥（）「」『』【】〔〕［］｛｝〈〉《》＝";
  return kTurned.find(c) != std::u16string_view::npos;
}

// Vertical writing: the line runs along the escapement as usual, but every
// full-width glyph is turned a quarter counter-clockwise inside its cell, so
// that it stands upright in a line running downwards. Half-width glyphs and
// the turned full-width ones stay as they are, lying along the line.
void DrawVertical(QPainter& painter, const ResolvedFont& r, std::u16string_view text) {
  const QFontMetricsF metrics(r.font);
  double pen = 0;
  for (std::size_t i = 0; i < text.size();) {
    const std::size_t n = CharLength(text, i);
    const QString ch = ToQString(text.substr(i, n));
    const double advance = metrics.horizontalAdvance(ch);
    if (IsHalfWidth(text.substr(i, n)) || (n == 1 && TurnedInVerticalLines(text[i]))) {
      painter.drawText(QPointF(pen, r.ascent), ch);
    } else {
      const QPointF centre(pen + advance / 2, r.fontCell / 2);
      painter.save();
      painter.translate(centre);
      painter.rotate(-90);
      painter.translate(-centre);
      painter.drawText(QPointF(pen, r.ascent), ch);
      painter.restore();
    }
    pen += advance;
    i += n;
  }
}

}  // namespace

void DrawTextLikeQt(QPainter& painter, const QFont& font, QPointF position, const QString& text) {
  if (text.size() > 2 || font.underline() || font.strikeOut()) {
    painter.drawText(position, text);
    return;
  }
  // Bounded: a drawing has few distinct glyphs in few sizes, but nothing stops it having many.
  constexpr qsizetype kMaxRuns = 8192;
  thread_local QHash<RunKey, QList<QGlyphRun>> cache;
  RunKey key{font, text};
  auto it = cache.find(key);
  if (it == cache.end()) {
    if (cache.size() >= kMaxRuns) cache.clear();
    it = cache.insert(key, LayOutRuns(font, text));
  }
  for (const QGlyphRun& run : *it)
    painter.drawGlyphRun(position, run);
}

QString FamilyOfFace(std::u16string_view face) {
  const QString name = ToQString(face);
  for (const Alias& alias : kAliases) {
    if (name.compare(ToQString(alias.face), Qt::CaseInsensitive) == 0) {
      return QString::fromLatin1(alias.family);
    }
  }
  return QString::fromLatin1(kFallbackFamily);
}

void DrawRequestedText(QPainter& painter, PainterTextState& state, int x, int y,
                       const FontRequest& font, const QColor& color, std::u16string_view text) {
  const ResolvedFont& r = ResolveCached(font);
  int escapement = font.escapement % 3600;
  if (escapement < 0) escapement += 3600;
  // Handing the painter a font makes it look the font up again at the next text, which costs
  // more than the glyph: the font stays set for the following glyphs of the same request.
  if (state.font != r.serial) {
    painter.setFont(r.font);
    state.font = r.serial;
  }
  if (!state.pen || state.penColor != color) {
    painter.setPen(color);
    painter.setBrush(Qt::NoBrush);
    painter.setBackgroundMode(Qt::TransparentMode);
    state.pen = true;
    state.penColor = color;
  }
  painter.resetTransform();
  painter.translate(x, y);
  painter.rotate(-escapement / 10.0);
  painter.scale(r.scaleX, r.scaleY);
  if (r.vertical) {
    DrawVertical(painter, r, text);
  } else {
    DrawTextLikeQt(painter, r.font, QPointF(0, r.ascent), ToQString(text));
  }
  painter.resetTransform();
}

TextSize MeasureRequestedText(const FontRequest& font, std::u16string_view text) {
  const ResolvedFont& r = ResolveCached(font);
  const double width = QFontMetricsF(r.font).horizontalAdvance(ToQString(text)) * r.scaleX;
  return {static_cast<int>(std::lround(width)), static_cast<int>(std::lround(r.cell))};
}

}  // namespace vesk
