/*
 * Runs the shared CanvasRules suite with GdiCanvas as the canvas under test.
 */
#include "win32/gdi_canvas.h"

#include "support/canvas_rules.h"

namespace vesk::canvas_rules {

INSTANTIATE_TYPED_TEST_SUITE_P(Gdi, CanvasRules, GdiCanvas);

}  // namespace vesk::canvas_rules
