/*
 * Appends filled solids to the container, choosing the record type by how many corners are
 * distinct. The three- and four-corner functions compare corners first and hand reduced shapes to
 * the simpler ones. Every path ends in AppendEnt, which keeps the list, its count and the reading
 * order in step.
 */
#include "data/solid_corners.h"

#include <cmath>

namespace vesk {
namespace {

// The tolerance is absolute, inclusive and applied to each axis: x values 5e-13 apart match, 1e-11
// apart do not.
bool Coincide(SolidCorner a, SolidCorner b) {
  return std::fabs(a.x - b.x) <= 1e-12 && std::fabs(a.y - b.y) <= 1e-12;
}

void AppendSolid3(TJGdata& jg, const TJwwEntAttr& att, int color, SolidCorner a, SolidCorner b,
                  SolidCorner c) {
  TJwwEntSld3& s = jg.AppendEnt(kKindSld3, jg.EntSld3, jg.EntSld3N, att);
  s.Color = color;
  s.x1 = a.x, s.y1 = a.y, s.x2 = b.x, s.y2 = b.y, s.x3 = c.x, s.y3 = c.y;
}

}  // namespace

void AppendSolidOf2(TJGdata& jg, const TJwwEntAttr& att, int color, SolidCorner a, SolidCorner b) {
  TJwwEntSld2& s = jg.AppendEnt(kKindSld2, jg.EntSld2, jg.EntSld2N, att);
  s.Color = color;
  s.x1 = a.x, s.y1 = a.y, s.x2 = b.x, s.y2 = b.y;
}

void AppendSolidOf3(TJGdata& jg, const TJwwEntAttr& att, int color, SolidCorner p1, SolidCorner p2,
                    SolidCorner p3) {
  // Three equal corners also end here, as a two-corner solid of zero length.
  if (Coincide(p1, p2)) {
    AppendSolidOf2(jg, att, color, p1, p3);
  } else if (Coincide(p2, p3)) {
    AppendSolidOf2(jg, att, color, p1, p2);
  } else {
    AppendSolid3(jg, att, color, p1, p2, p3);
  }
}

void AppendSolidOf4(TJGdata& jg, const TJwwEntAttr& att, int color, SolidCorner p1, SolidCorner p2,
                    SolidCorner p3, SolidCorner p4) {
  // Cases that leave two corners must be tested before the single-pair ones: A, A, A, B becomes
  // A-B here, while the later p3 test would store a triangle with A twice.
  if (Coincide(p1, p2) && Coincide(p1, p3)) {
    AppendSolidOf2(jg, att, color, p1, p4);
  } else if (Coincide(p2, p3) && Coincide(p2, p4)) {
    AppendSolidOf2(jg, att, color, p1, p2);
  } else if (Coincide(p1, p2) && Coincide(p3, p4)) {
    AppendSolidOf2(jg, att, color, p1, p3);
  } else if (Coincide(p4, p1) || Coincide(p4, p2) || Coincide(p4, p3)) {
    AppendSolid3(jg, att, color, p1, p2, p3);
  } else if (Coincide(p3, p1) || Coincide(p3, p2)) {
    AppendSolid3(jg, att, color, p1, p2, p4);
  } else if (Coincide(p2, p1)) {
    AppendSolid3(jg, att, color, p1, p3, p4);
  } else {
    TJwwEntSld4& s = jg.AppendEnt(kKindSld4, jg.EntSld4, jg.EntSld4N, att);
    s.Color = color;
    s.x1 = p1.x, s.y1 = p1.y, s.x2 = p2.x, s.y2 = p2.y;
    s.x3 = p3.x, s.y3 = p3.y, s.x4 = p4.x, s.y4 = p4.y;
  }
}

}  // namespace vesk
