/*
 * Draws a small symbol, picked by an integer code, at a position in world coordinates.
 * DrawWorldMark selects the pen, settles the scale and builds a MarkFrame, whose methods turn
 * symbol coordinates into world points and hand them to the world drawing functions. Solid symbols
 * choose their brush after the pen, because SetEntityPen leaves the brush clear.
 */
#include "graphics/marks.h"

#include <initializer_list>
#include <numbers>

#include "graphics/ellipse.h"
#include "graphics/geometry.h"
#include "graphics/pen_brush.h"
#include "graphics/world_draw.h"

namespace vesk {

namespace {

// Local frame of a symbol: u along its direction, v across, before scaling.
struct Local {
  double u;
  double v;
};

class MarkFrame {
 public:
  MarkFrame(TDrawTarget& t, double x, double y, double a, double s)
      : t_(t), x_(x), y_(y), a_(a), s_(s), frame_(x, y, a) {}

  // The scale is applied here, to points only. Circle and Arc use their radius as given, so
  // callers multiply it by the scale themselves.
  TGraph_Point World(Local p) const { return frame_.Place(s_ * p.u, s_ * p.v); }

  void Line(Local p, Local q) {
    const TGraph_Point a = World(p);
    const TGraph_Point b = World(q);
    DrawWorldLine(t_, a.x, a.y, b.x, b.y);
  }

  // Lines through the points in order.
  void Path(std::initializer_list<Local> points) {
    const Local* prev = nullptr;
    for (const Local& p : points) {
      if (prev != nullptr) Line(*prev, p);
      prev = &p;
    }
  }

  // WorldPts is borrowed as scratch space: whatever the caller had in it is lost, and it is empty
  // afterwards.
  void Polygon(std::initializer_list<Local> points) {
    t_.WorldPts.clear();
    for (const Local& p : points)
      t_.WorldPts.push_back(World(p));
    DrawWorldPolygon(t_);
    t_.WorldPts.clear();
  }

  // An outline circle about the mark position; radius in drawing units.
  void Circle(double r) { DrawWorldEllipse(t_, x_, y_, r, 1.0, 0.0); }

  void Arc(Local centre, double r, double sa, double da) {
    const TGraph_Point c = World(centre);
    DrawWorldArc(t_, c.x, c.y, r, 1.0, a_, sa, da);
  }

 private:
  TDrawTarget& t_;
  double x_;
  double y_;
  double a_;
  double s_;
  TiltFrame frame_;
};

// The tip sits on the mark position and the body trails behind it; with s = 2 the head is 15 long
// and 5 wide.
constexpr std::initializer_list<Local> kArrowhead = {{0.0, 0.0}, {-7.5, 1.25}, {-7.5, -1.25}};
constexpr std::initializer_list<Local> kSquare = {
    {-1.25, -1.25}, {1.25, -1.25}, {1.25, 1.25}, {-1.25, 1.25}};

}  // namespace

void DrawWorldMark(TDrawTarget& t, int code, double x, double y, double a, double s, int col,
                   int wid) {
  const TgraAttribute& att = t.GraAtt;
  const double w = att.EntityWidth(col, wid);
  SetEntityPen(t.canvas, att, col, 1);
  // Catches zero and negative scales, and must come before the frame and the ring radius take s.
  if (s <= 1e-10) s = 1.0;
  MarkFrame m(t, x, y, a, s);
  // Points and width dots never shrink below one pixel.
  const double one_pixel = 1.0 / t.view.DispScale;
  const double ring = 1.25 * s;

  switch (code) {
    case -7:
      // 0.8839 is 1.25 / sqrt(2), so these diagonal arms are as long as the upright ones of code
      // -4.
      m.Line({0.8839, 0.8839}, {-0.8839, -0.8839});
      m.Line({-0.8839, 0.8839}, {0.8839, -0.8839});
      break;
    case -6:
      // Path does not close itself, so the first corner is repeated at the end.
      m.Path({{0.0, 5.0 / 3.0}, {-1.4434, -0.8333}, {1.4434, -0.8333}, {0.0, 5.0 / 3.0}});
      break;
    case -5:
      m.Path({{-1.25, -1.25}, {1.25, -1.25}, {1.25, 1.25}, {-1.25, 1.25}, {-1.25, -1.25}});
      break;
    case -4:
      m.Line({0.0, 1.25}, {0.0, -1.25});
      m.Line({-1.25, 0.0}, {1.25, 0.0});
      break;
    case -3: {
      double r = att.GetAttrColwid(col) * s;
      if (one_pixel >= r) r = one_pixel;
      m.Circle(r);
      break;
    }
    case -1:
      m.Line({0.0, 1.25}, {0.0, -1.25});
      // 1.0825 and 0.625 are 1.25 times the cosine and sine of 30 degrees, which spaces the three
      // strokes evenly.
      m.Line({1.0825, 0.625}, {-1.0825, -0.625});
      m.Line({-1.0825, 0.625}, {1.0825, -0.625});
      break;
    case 0: {
      // Unlike code -3, this radius ignores s.
      double r = w / 2.0 + att.GetAttrColten(col);
      if (one_pixel >= r) r = one_pixel;
      m.Circle(r);
      break;
    }
    case 1:
      SetEntityBrush(t.canvas, att, -1, 1);
      m.Polygon(kArrowhead);
      break;
    case 2:
      SetEntityBrush(t.canvas, att, -1, 1);
      m.Polygon(kSquare);
      break;
    case 5:
      SetEntityBrush(t.canvas, att, col, 1);
      m.Polygon(kSquare);
      break;
    case 6:
      SetEntityBrush(t.canvas, att, col, 1);
      m.Polygon(kArrowhead);
      break;
    case 8: {
      // k is about 1.7678. The two quarter arcs meet at the mark position and form an S.
      const double k = 1.25 * std::numbers::sqrt2;
      m.Arc({k, 0.0}, k * s, std::numbers::pi / 2.0, std::numbers::pi / 2.0);
      m.Arc({-k, 0.0}, k * s, 3.0 * std::numbers::pi / 2.0, std::numbers::pi / 2.0);
      break;
    }
    case 9:
      m.Line({0.0, 0.0}, {-7.5, 1.25});
      m.Line({0.0, 0.0}, {-7.5, -1.25});
      break;
    case 10:
      m.Line({1.7678, 1.7678}, {-1.7678, -1.7678});
      break;
    case 11:
      // No brush is set, so the clear one from SetEntityPen leaves the head as an outline.
      m.Polygon(kArrowhead);
      break;
    default:
      // -2, 3, 4, 7 and every code without a symbol of its own.
      m.Circle(ring);
      break;
  }
}

}  // namespace vesk
