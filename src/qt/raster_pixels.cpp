#include "qt/raster_pixels.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <utility>
#include <vector>

namespace vesk {

namespace {

// a / b in 16.16 fixed point, truncated towards zero as the painter's stroker divides.
int FixedDivide(int a, int b) {
  // Straight and diagonal steps, most of the short chords of curves, need no division.
  if (a == 0) return 0;
  if (a == b) return 1 << 16;
  if (a == -b) return -(1 << 16);
  if (std::abs(a) > 0x7FFF) return static_cast<int>(static_cast<long long>(a) * (1 << 16) / b);
  return a * (1 << 16) / b;
}

bool InImage(const RasterImage& image, QPoint p) {
  return static_cast<unsigned>(p.x()) < static_cast<unsigned>(image.width) &&
         static_cast<unsigned>(p.y()) < static_cast<unsigned>(image.height);
}

// Clips the line to low <= a <= high along one axis, in floating point, moving the ends along the
// line (b is the other axis). True when nothing is left.
bool ClipAxis(double& a1, double& b1, double& a2, double& b2, double low, double high) {
  if (a1 < low) {
    if (a2 <= low) return true;
    b1 += (b2 - b1) / (a2 - a1) * (low - a1);
    a1 = low;
  } else if (a1 > high) {
    if (a2 >= high) return true;
    b1 += (b2 - b1) / (a2 - a1) * (high - a1);
    a1 = high;
  }
  if (a2 < low) {
    b2 += (b2 - b1) / (a2 - a1) * (low - a2);
    a2 = low;
  } else if (a2 > high) {
    b2 += (b2 - b1) / (a2 - a1) * (high - a2);
    a2 = high;
  }
  return false;
}

// Clips the line as the painter does: to the image widened by one pixel on the top and left and
// two on the bottom and right, x first. True when nothing is left.
bool ClipLine(const RasterImage& image, double& x1, double& y1, double& x2, double& y2) {
  return ClipAxis(x1, y1, x2, y2, -1, image.width + 1) ||
         ClipAxis(y1, x1, y2, x2, -1, image.height + 1);
}

enum Direction {
  kNone = 0,
  kDown = 1,
  kUp = 2,
  kRight = 4,
  kLeft = 8,
  kVertical = 3,
  kHorizontal = 12
};

// The painter's one-pixel stroker going along a path, segment by segment, with the ends in 26.6
// fixed point. It steps along each segment's longer axis, with the position on the other axis in
// 16.16 sampled at the middle of each step when it grows and at its start when it falls. Between
// segments it keeps the last pixel set and the direction, to leave out a joint's pixel set twice,
// to add one where a turn leaves a gap, and to extend a segment that turns straight back. (The
// painter has further joint rules for segments clipped at the image's edges; paths are taken only
// inside the image, single lines with no joint.)
class ThinStroker {
 public:
  ThinStroker(const RasterImage& image, QRgb colour) : image_(image), colour_(colour) {}

  // Strokes from (x1, y1) to (x2, y2); with kDraw false only takes the joint state the segment
  // leaves, setting no pixel. kInside: the segment's pixels are known to lie in the image (a
  // single line between points of the image).
  template <bool kDraw, bool kInside = false>
  void Segment(int x1, int y1, int x2, int y2);

 private:
  template <bool kVerticalRun, bool kInside>
  void Run(int major, int end, int minor, int inc) const;

  RasterImage image_;
  QRgb colour_;
  // The last pixel set; INT_MIN: none yet.
  int lastX_ = INT_MIN;
  int lastY_ = INT_MIN;
  int lastDir_ = kNone;
  bool lastAxisAligned_ = false;
};

template <bool kVerticalRun, bool kInside>
void ThinStroker::Run(int major, int end, int minor, int inc) const {
  // Held in locals: the pixel writes could otherwise change them, as far as the compiler knows.
  QRgb* const bits = image_.bits;
  const qsizetype stride = image_.stride;
  const auto width = static_cast<unsigned>(image_.width);
  const auto height = static_cast<unsigned>(image_.height);
  const QRgb colour = colour_;
  // At least one pixel, also when the joint rule took the segment's only pixel away.
  do {
    const int x = kVerticalRun ? minor >> 16 : major;
    const int y = kVerticalRun ? major : minor >> 16;
    if (kInside || (static_cast<unsigned>(x) < width && static_cast<unsigned>(y) < height))
      bits[y * stride + x] = colour;
    minor += inc;
  } while (++major < end);
}

template <bool kDraw, bool kInside>
void ThinStroker::Segment(int x1, int y1, int x2, int y2) {
  const bool vertical = std::abs(x2 - x1) < std::abs(y2 - y1);
  int a1 = vertical ? y1 : x1, b1 = vertical ? x1 : y1;
  int a2 = vertical ? y2 : x2, b2 = vertical ? x2 : y2;
  if (a1 == a2) return;
  const bool swapped = a1 > a2;
  if (swapped) {
    std::swap(a1, a2);
    std::swap(b1, b2);
  }
  const int dir = vertical ? (swapped ? kUp : kDown) : (swapped ? kLeft : kRight);
  const int inc = FixedDivide(b2 - b1, a2 - a1);
  int b = b1 * (1 << 10);
  // Turning straight back extends the segment by half a pixel at the joint.
  if ((lastDir_ ^ (vertical ? kVertical : kHorizontal)) == dir) {
    if (swapped) {
      a2 += 32;
    } else {
      a1 -= 32;
      b -= inc >> 1;
    }
  }
  int first = (a1 + 32) >> 6;
  int end = (a2 + 32) >> 6;
  if (first == end) return;
  const int round = inc > 0 ? 32 : 0;
  b += ((first * 64 + round - a1) * inc) >> 6;
  // The first and last pixel in the path's order, as x and y.
  int firstA = first, firstB = b >> 16;
  int lastA = end - 1, lastB = (b + (end - first - 1) * inc) >> 16;
  if (swapped) {
    std::swap(firstA, lastA);
    std::swap(firstB, lastB);
  }
  const int firstX = vertical ? firstB : firstA, firstY = vertical ? firstA : firstB;
  const bool axisAligned = std::abs(inc) < (1 << 14);
  if (lastX_ != INT_MIN) {
    if (firstX == lastX_ && firstY == lastY_) {
      // The joint's pixel is set already.
      if (swapped) {
        --end;
      } else {
        ++first;
        b += inc;
      }
    } else if (lastDir_ != dir &&
               ((axisAligned && lastAxisAligned_ && lastX_ != firstX && lastY_ != firstY) ||
                std::abs(lastX_ - firstX) > 1 || std::abs(lastY_ - firstY) > 1)) {
      // A turn leaves a gap: one pixel more at the joint.
      if (swapped) {
        ++end;
      } else {
        --first;
        b -= inc;
      }
    }
  }
  lastDir_ = dir;
  lastAxisAligned_ = axisAligned;
  lastX_ = vertical ? lastB : lastA;
  lastY_ = vertical ? lastA : lastB;
  if constexpr (kDraw) {
    if (vertical) {
      Run<true, kInside>(first, end, b, inc);
    } else {
      Run<false, kInside>(first, end, b, inc);
    }
  }
}

}  // namespace

void PaintThinLine(const RasterImage& image, QPoint from, QPoint to, QRgb colour) {
  ThinStroker stroker(image, colour);
  // Ends in the image are left as they are by the clipping, and so are the pixels between them.
  if (InImage(image, from) && InImage(image, to)) {
    stroker.Segment<true, true>(from.x() * 64, from.y() * 64, to.x() * 64, to.y() * 64);
    return;
  }
  double rx1 = from.x(), ry1 = from.y(), rx2 = to.x(), ry2 = to.y();
  if (ClipLine(image, rx1, ry1, rx2, ry2)) return;
  stroker.Segment<true>(static_cast<int>(rx1 * 64), static_cast<int>(ry1 * 64),
                        static_cast<int>(rx2 * 64), static_cast<int>(ry2 * 64));
}

bool CanFillPolygon(std::span<const QPoint> points) {
  return std::all_of(points.begin(), points.end(), [](QPoint p) {
    return p.x() >= -kMaxFillCoordinate && p.x() <= kMaxFillCoordinate &&
           p.y() >= -kMaxFillCoordinate && p.y() <= kMaxFillCoordinate;
  });
}

bool CanStrokePath(const RasterImage& image, std::span<const QPoint> points) {
  return CanFillPolygon(points) &&
         std::all_of(points.begin(), points.end(), [&](QPoint p) { return InImage(image, p); });
}

void StrokeThinPath(const RasterImage& image, std::span<const QPoint> points, bool closed,
                    QRgb colour) {
  if (points.size() < 2) return;
  ThinStroker stroker(image, colour);
  const QPoint first = points.front(), last = points.back();
  // A closed path starts with the joint state that its closing segment leaves.
  if (closed || first == last) {
    const QPoint before = first == last ? points[points.size() - 2] : last;
    stroker.Segment<false>(before.x() * 64, before.y() * 64, first.x() * 64, first.y() * 64);
  }
  for (std::size_t i = 1; i < points.size(); ++i) {
    stroker.Segment<true>(points[i - 1].x() * 64, points[i - 1].y() * 64, points[i].x() * 64,
                          points[i].y() * 64);
  }
  if (closed) stroker.Segment<true>(last.x() * 64, last.y() * 64, first.x() * 64, first.y() * 64);
}

void PolygonFiller::Fill(const RasterImage& image, std::span<const QPoint> points, QRgb colour) {
  edges_.clear();
  int top = image.height, bottom = -1;
  for (std::size_t i = 0; i < points.size(); ++i) {
    QPoint a = points[i];
    QPoint b = points[(i + 1) % points.size()];
    if (a.y() > b.y()) std::swap(a, b);
    // The rows whose middles the edge crosses, within the image.
    const int first = std::max(a.y(), 0), last = std::min(b.y() - 1, image.height - 1);
    if (first > last) continue;
    const double slope = (b.x() - a.x()) / static_cast<double>(b.y() - a.y());
    const int slopeFixed = static_cast<int>(slope * 65536.);
    const long long down = (static_cast<long long>(first - a.y()) << 16) + (1 << 15);
    const int x = a.x() * (1 << 16) + (1 << 15) + static_cast<int>((slopeFixed * down) >> 16);
    edges_.push_back({first, last, x, slopeFixed});
    top = std::min(top, first);
    bottom = std::max(bottom, last);
  }
  std::sort(edges_.begin(), edges_.end(),
            [](const Edge& l, const Edge& r) { return l.top < r.top; });
  active_.clear();
  std::size_t next = 0;
  for (int y = top; y <= bottom; ++y) {
    while (next < edges_.size() && edges_[next].top == y)
      active_.push_back(edges_[next++]);
    // The crossings in order of x, by insertion: a row meets few edges.
    crossings_.resize(active_.size());
    for (std::size_t i = 0; i < active_.size(); ++i) {
      const int x = active_[i].x;
      std::size_t j = i;
      for (; j > 0 && crossings_[j - 1] > x; --j)
        crossings_[j] = crossings_[j - 1];
      crossings_[j] = x;
      active_[i].x += active_[i].slope;
    }
    for (std::size_t i = 0; i < active_.size();) {
      if (active_[i].bottom == y) {
        active_[i] = active_.back();
        active_.pop_back();
      } else {
        ++i;
      }
    }
    QRgb* const row = image.bits + y * image.stride;
    for (std::size_t i = 1; i < crossings_.size(); i += 2) {
      const int from = std::max(crossings_[i - 1] >> 16, 0);
      const int to = std::min(crossings_[i] >> 16, image.width);
      if (to > from) std::fill(row + from, row + to, colour);
    }
  }
}

}  // namespace vesk
