// Picking: the entity whose characteristic point or outline lies within a
// tolerance of a drawing point, and the square that marks the picked point.
#pragma once

#include "data/jgdata.h"
#include "graphics/draw_target.h"

namespace vesk {

// Searches the lists in a fixed order of kinds (points, marks, lines,
// circles, arcs, texts, dimensions, corner solids, curved solids, arc
// strips, rings) and each list by index for the first entity within sra of
// (srx, sry), testing it where it is drawn. True with its kind code, its
// index and the picked point; false with all four zero. One pass, no
// allocation.
bool GetElement2(const TJGdata& jg, double srx, double sry, double sra, int& etp, int& eno,
                 double& picx, double& picy);

// The outline of the square of half-side `half` about the picked point, in pen
// colour aCol, two pixels wide.
void DrawPickSquare(TDrawTarget& t, int aCol, double picx, double picy, double half);

}  // namespace vesk
