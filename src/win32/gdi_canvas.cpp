#include "win32/gdi_canvas.h"

#include <algorithm>
#include <cmath>
#include <new>
#include <optional>
#include <string>

#include "graphics/clip.h"

namespace vesk {

namespace {

// GDI takes coordinates up to 2^27 on every Windows version; drawings can give any int. Shapes
// with a coordinate beyond kLimit are clipped first to the picture widened by the canvas's margin
// on each side.
constexpr long long kLimit = 1 << 20;

COLORREF ToColorRef(Color c) {
  return static_cast<COLORREF>(c) & 0x00FFFFFF;
}

// DIB pixels hold 0x00RRGGBB, colours 0x00BBGGRR: red and blue trade places both ways.
std::uint32_t SwapRedBlue(std::uint32_t c) {
  return ((c & 0xFF) << 16) | (c & 0x00FF00) | ((c >> 16) & 0xFF);
}

int GdiPenStyle(PenStyle s) {
  switch (s) {
    case PenStyle::Solid:
      return PS_SOLID;
    case PenStyle::Dash:
      return PS_DASH;
    case PenStyle::Dot:
      return PS_DOT;
    case PenStyle::DashDot:
      return PS_DASHDOT;
    case PenStyle::DashDotDot:
      return PS_DASHDOTDOT;
    case PenStyle::Clear:
      return PS_NULL;
  }
  return PS_SOLID;
}

int GdiHatch(BrushStyle s) {
  switch (s) {
    case BrushStyle::Horizontal:
      return HS_HORIZONTAL;
    case BrushStyle::Vertical:
      return HS_VERTICAL;
    case BrushStyle::FDiagonal:
      return HS_FDIAGONAL;
    case BrushStyle::BDiagonal:
      return HS_BDIAGONAL;
    case BrushStyle::Cross:
      return HS_CROSS;
    case BrushStyle::DiagCross:
      return HS_DIAGCROSS;
    case BrushStyle::Clear:
    case BrushStyle::Solid:
      break;
  }
  return -1;
}

bool Far(PixelPoint p) {
  return std::llabs(p.x) > kLimit || std::llabs(p.y) > kLimit;
}

bool AnyFar(std::span<const PixelPoint> points) {
  return std::any_of(points.begin(), points.end(), Far);
}

POINT ToPoint(double x, double y) {
  return {static_cast<LONG>(std::lround(x)), static_cast<LONG>(std::lround(y))};
}

struct Bounds {
  double left, top, right, bottom;
};

// Sutherland-Hodgman against the four edges in turn. Clipping to a convex area keeps the
// alternate-rule inside of the polygon within it.
std::vector<POINT> ClipPolygon(std::span<const PixelPoint> points, const Bounds& b) {
  struct P {
    double x, y;
  };
  std::vector<P> poly;
  for (const PixelPoint& p : points)
    poly.push_back({double(p.x), double(p.y)});
  const auto edge = [&poly](auto inside, auto cross) {
    std::vector<P> out;
    for (std::size_t i = 0; i < poly.size(); ++i) {
      const P& a = poly[i];
      const P& c = poly[(i + 1) % poly.size()];
      if (inside(a)) out.push_back(a);
      if (inside(a) != inside(c)) out.push_back(cross(a, c));
    }
    poly = std::move(out);
  };
  const auto atX = [](double x) {
    return [x](const P& a, const P& c) {
      return P{x, a.y + (c.y - a.y) * (x - a.x) / (c.x - a.x)};
    };
  };
  const auto atY = [](double y) {
    return [y](const P& a, const P& c) {
      return P{a.x + (c.x - a.x) * (y - a.y) / (c.y - a.y), y};
    };
  };
  edge([&b](const P& p) { return p.x >= b.left; }, atX(b.left));
  edge([&b](const P& p) { return p.x <= b.right; }, atX(b.right));
  edge([&b](const P& p) { return p.y >= b.top; }, atY(b.top));
  edge([&b](const P& p) { return p.y <= b.bottom; }, atY(b.bottom));
  std::vector<POINT> result;
  for (const P& p : poly)
    result.push_back(ToPoint(p.x, p.y));
  return result;
}

std::vector<POINT> ToPoints(std::span<const PixelPoint> points) {
  std::vector<POINT> result;
  result.reserve(points.size());
  for (const PixelPoint& p : points)
    result.push_back({p.x, p.y});
  return result;
}

std::wstring Wide(std::u16string_view text) {
  return std::wstring(text.begin(), text.end());
}

bool SameFont(const FontRequest& a, const FontRequest& b) {
  return a.height == b.height && a.width == b.width && a.escapement == b.escapement &&
         a.weight == b.weight && a.italic == b.italic && a.underline == b.underline &&
         a.strikeOut == b.strikeOut && a.charset == b.charset && a.face == b.face;
}

std::uint32_t Tag(const char (&name)[5]) {
  return static_cast<std::uint32_t>(static_cast<unsigned char>(name[0])) |
         static_cast<std::uint32_t>(static_cast<unsigned char>(name[1])) << 8 |
         static_cast<std::uint32_t>(static_cast<unsigned char>(name[2])) << 16 |
         static_cast<std::uint32_t>(static_cast<unsigned char>(name[3])) << 24;
}

// A big-endian 16-bit field of the selected font's table, or nothing.
std::optional<int> FontField(HDC dc, const char (&table)[5], DWORD offset, bool isSigned) {
  unsigned char bytes[2];
  if (GetFontData(dc, Tag(table), offset, bytes, 2) != 2) return std::nullopt;
  const int v = (bytes[0] << 8) | bytes[1];
  return isSigned && v >= 0x8000 ? v - 0x10000 : v;
}

// The em of a face per pixel of cell height, taking the cell as the horizontal header's ascent
// plus descent. GDI measures the cell by the OS/2 table's Windows ascent and descent instead; for
// the faces that drawings name the two agree, but the IPA faces that stand in for them where
// those are missing have a Windows descent far below the em and would come out smaller than
// their originals. 1 when the face has no such tables.
double EmPerCell(HDC dc, const std::u16string& face, int charset) {
  LOGFONTW lf{};
  lf.lfHeight = -1000;
  lf.lfCharSet = static_cast<BYTE>(charset);
  const std::u16string name = face.substr(0, LF_FACESIZE - 1);
  std::copy(name.begin(), name.end(), lf.lfFaceName);
  double ratio = 1;
  if (HFONT font = CreateFontIndirectW(&lf)) {
    HGDIOBJ old = SelectObject(dc, font);
    const std::optional<int> em = FontField(dc, "head", 18, false);
    const std::optional<int> ascent = FontField(dc, "hhea", 4, true);
    const std::optional<int> descent = FontField(dc, "hhea", 6, true);
    if (em && ascent && descent && *em > 0 && *ascent - *descent > 0) {
      ratio = static_cast<double>(*em) / (*ascent - *descent);
    }
    SelectObject(dc, old);
    DeleteObject(font);
  }
  return ratio;
}

}  // namespace

GdiCanvas::GdiCanvas(int width, int height)
    : width_(std::max(width, 1)), height_(std::max(height, 1)) {
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  info.bmiHeader.biWidth = width_;
  info.bmiHeader.biHeight = -height_;  // top row first
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  dc_ = CreateCompatibleDC(nullptr);
  void* bits = nullptr;
  bitmap_ = CreateDIBSection(dc_, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  if (bitmap_ == nullptr) {
    DeleteDC(dc_);
    throw std::bad_alloc();
  }
  bits_ = static_cast<std::uint32_t*>(bits);
  oldBitmap_ = SelectObject(dc_, bitmap_);
  std::fill_n(bits_, std::size_t(width_) * height_, 0x00FFFFFFu);
  SetBkMode(dc_, TRANSPARENT);
  SetPolyFillMode(dc_, ALTERNATE);
  SetTextAlign(dc_, TA_TOP | TA_LEFT | TA_NOUPDATECP);
}

GdiCanvas::~GdiCanvas() {
  SelectObject(dc_, GetStockObject(BLACK_PEN));
  SelectObject(dc_, GetStockObject(WHITE_BRUSH));
  SelectObject(dc_, GetStockObject(SYSTEM_FONT));
  SelectObject(dc_, oldBitmap_);
  if (pen_ != nullptr) DeleteObject(pen_);
  if (brush_ != nullptr) DeleteObject(brush_);
  if (font_ != nullptr) DeleteObject(font_);
  DeleteObject(bitmap_);
  DeleteDC(dc_);
}

Color GdiCanvas::Pixel(int x, int y) const {
  GdiFlush();
  return static_cast<Color>(SwapRedBlue(bits_[std::size_t(y) * width_ + x]));
}

std::vector<Color> GdiCanvas::Pixels() const {
  GdiFlush();
  std::vector<Color> pixels(std::size_t(width_) * height_);
  std::transform(bits_, bits_ + pixels.size(), pixels.begin(),
                 [](std::uint32_t c) { return static_cast<Color>(SwapRedBlue(c)); });
  return pixels;
}

void GdiCanvas::Prepare() {
  if (!stale()) return;
  HPEN pen = nullptr;
  if (penStyle() != PenStyle::Clear) {
    // Widths 0 and 1 are both the one-pixel cosmetic pen, the only kind that GDI dashes
    // pixel by pixel; wider pens end flat, like the thin ones that leave their end pixel.
    LOGBRUSH solid{BS_SOLID, ToColorRef(penColor()), 0};
    pen =
        penWidth() <= 1
            ? CreatePen(GdiPenStyle(penStyle()), 1, ToColorRef(penColor()))
            : ExtCreatePen(PS_GEOMETRIC | GdiPenStyle(penStyle()) | PS_ENDCAP_FLAT | PS_JOIN_MITER,
                           static_cast<DWORD>(penWidth()), &solid, 0, nullptr);
  }
  HBRUSH brush = nullptr;
  if (brushStyle() == BrushStyle::Solid) {
    brush = CreateSolidBrush(ToColorRef(brushColor()));
  } else if (brushStyle() != BrushStyle::Clear) {
    brush = CreateHatchBrush(GdiHatch(brushStyle()), ToColorRef(brushColor()));
  }
  SelectObject(dc_, pen != nullptr ? static_cast<HGDIOBJ>(pen) : GetStockObject(NULL_PEN));
  SelectObject(dc_, brush != nullptr ? static_cast<HGDIOBJ>(brush) : GetStockObject(NULL_BRUSH));
  if (pen_ != nullptr) DeleteObject(pen_);
  if (brush_ != nullptr) DeleteObject(brush_);
  pen_ = pen;
  brush_ = brush;
  SetROP2(dc_, penMode() == PenMode::Xor ? R2_XORPEN : R2_COPYPEN);
  MarkTaken();
}

void GdiCanvas::MoveTo(int x, int y) {
  position_ = {x, y};
}

void GdiCanvas::Segment(PixelPoint from, PixelPoint to) {
  if (!Far(from) && !Far(to)) {
    MoveToEx(dc_, from.x, from.y, nullptr);
    ::LineTo(dc_, to.x, to.y);
    return;
  }
  double x1 = from.x, y1 = from.y, x2 = to.x, y2 = to.y;
  if (ClipLine(x1, y1, x2, y2, -double(kMargin), -double(kMargin), double(width_ + kMargin),
               double(height_ + kMargin)) == 2) {
    return;
  }
  const POINT a = ToPoint(x1, y1);
  const POINT b = ToPoint(x2, y2);
  MoveToEx(dc_, a.x, a.y, nullptr);
  ::LineTo(dc_, b.x, b.y);
}

void GdiCanvas::LineTo(int x, int y) {
  const PixelPoint to{x, y};
  if (to != position_) {
    Prepare();
    Segment(position_, to);
  }
  position_ = to;
}

void GdiCanvas::SetPixel(int x, int y, Color color) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  GdiFlush();
  bits_[std::size_t(y) * width_ + x] = SwapRedBlue(static_cast<std::uint32_t>(color));
}

void GdiCanvas::Rectangle(int x1, int y1, int x2, int y2) {
  const std::optional<Area> area = RectangleArea(x1, y1, x2, y2, width_, height_);
  if (!area) return;
  Prepare();
  const int l = area->left, t = area->top, r = area->right, b = area->bottom;
  // GDI's brush fills only inside the outline, so a patterned pen's gaps would keep the pixels
  // below; the brush covers the whole area first then. Without a pen GDI leaves out the last
  // column and row as well: the covered area stays x1..x2-1, y1..y2-1 either way.
  if (PatternedPen() && brushStyle() != BrushStyle::Clear) {
    const HGDIOBJ pen = SelectObject(dc_, GetStockObject(NULL_PEN));
    ::Rectangle(dc_, l, t, r + 1, b + 1);
    SelectObject(dc_, pen);
    const HGDIOBJ brush = SelectObject(dc_, GetStockObject(NULL_BRUSH));
    ::Rectangle(dc_, l, t, r, b);
    SelectObject(dc_, brush);
    return;
  }
  const int grow = penStyle() == PenStyle::Clear ? 1 : 0;
  ::Rectangle(dc_, l, t, r + grow, b + grow);
}

void GdiCanvas::Polyline(std::span<const PixelPoint> points) {
  if (points.size() < 2) return;
  Prepare();
  if (AnyFar(points)) {
    for (std::size_t i = 1; i < points.size(); ++i)
      Segment(points[i - 1], points[i]);
    return;
  }
  const std::vector<POINT> poly = ToPoints(points);
  ::Polyline(dc_, poly.data(), static_cast<int>(poly.size()));
}

void GdiCanvas::Polygon(std::span<const PixelPoint> points) {
  if (points.size() < 2) return;
  Prepare();
  const std::vector<POINT> poly =
      AnyFar(points) ? ClipPolygon(points, {-double(kMargin), -double(kMargin),
                                            double(width_ + kMargin), double(height_ + kMargin)})
                     : ToPoints(points);
  if (poly.size() < 2) return;
  ::Polygon(dc_, poly.data(), static_cast<int>(poly.size()));
}

double GdiCanvas::KnownEmPerCell(const std::u16string& face, int charset) {
  const auto key = std::make_pair(face, charset);
  if (const auto it = emPerCell_.find(key); it != emPerCell_.end()) return it->second;
  return emPerCell_.emplace(key, EmPerCell(dc_, face, charset)).first->second;
}

void GdiCanvas::SelectFont(const FontRequest& font) {
  if (font_ != nullptr && SameFont(font, fontRequest_)) return;
  LOGFONTW lf{};
  // A positive height is the cell; it is asked for as the em (negative) that fills that cell.
  lf.lfHeight =
      font.height > 0
          ? -std::max(1L, std::lround(font.height * KnownEmPerCell(font.face, font.charset)))
          : font.height;
  lf.lfWidth = font.width;
  lf.lfEscapement = font.escapement;
  lf.lfOrientation = font.escapement;
  lf.lfWeight = font.weight;
  lf.lfItalic = font.italic;
  lf.lfUnderline = font.underline;
  lf.lfStrikeOut = font.strikeOut;
  lf.lfCharSet = static_cast<BYTE>(font.charset);
  lf.lfOutPrecision = OUT_DEFAULT_PRECIS;
  lf.lfClipPrecision = CLIP_DEFAULT_PRECIS;
  lf.lfQuality = NONANTIALIASED_QUALITY;
  lf.lfPitchAndFamily = DEFAULT_PITCH | FF_DONTCARE;
  const std::u16string face = font.face.substr(0, LF_FACESIZE - 1);
  std::copy(face.begin(), face.end(), lf.lfFaceName);
  HFONT made = CreateFontIndirectW(&lf);
  SelectObject(dc_, made != nullptr ? static_cast<HGDIOBJ>(made) : GetStockObject(SYSTEM_FONT));
  if (font_ != nullptr) DeleteObject(font_);
  font_ = made;
  fontRequest_ = font;
}

void GdiCanvas::TextOut(int x, int y, const FontRequest& font, Color color,
                        std::u16string_view text) {
  SelectFont(font);
  SetTextColor(dc_, ToColorRef(color));
  const std::wstring wide = Wide(text);
  ExtTextOutW(dc_, x, y, 0, nullptr, wide.c_str(), static_cast<UINT>(wide.size()), nullptr);
}

TextSize GdiCanvas::TextExtent(const FontRequest& font, std::u16string_view text) {
  SelectFont(font);
  const std::wstring wide = Wide(text);
  SIZE size{};
  GetTextExtentPoint32W(dc_, wide.c_str(), static_cast<int>(wide.size()), &size);
  // The cell as the request measures it, ascent plus descent by the horizontal header.
  const int cell =
      font.height > 0 ? font.height
      : font.height < 0
          ? static_cast<int>(std::lround(-font.height / EmPerCell(dc_, font.face, font.charset)))
          : static_cast<int>(size.cy);
  return {static_cast<int>(size.cx), cell};
}

void GdiCanvas::DrawBitmap(int x, int y, int w, int h, std::span<const Color> pixels) {
  if (w <= 0 || h <= 0 || pixels.size() < static_cast<std::size_t>(w) * h) return;
  std::vector<std::uint32_t> block(std::size_t(w) * h);
  std::transform(pixels.begin(), pixels.begin() + block.size(), block.begin(),
                 [](Color c) { return SwapRedBlue(static_cast<std::uint32_t>(c)); });
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  info.bmiHeader.biWidth = w;
  info.bmiHeader.biHeight = -h;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  SetDIBitsToDevice(dc_, x, y, static_cast<DWORD>(w), static_cast<DWORD>(h), 0, 0, 0,
                    static_cast<UINT>(h), block.data(), &info, DIB_RGB_COLORS);
}

}  // namespace vesk
