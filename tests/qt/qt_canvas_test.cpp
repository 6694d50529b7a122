#include "qt/qt_canvas.h"

#include "../support/canvas_rules.h"

namespace vesk::canvas_rules {

INSTANTIATE_TYPED_TEST_SUITE_P(Qt, CanvasRules, QtCanvas);

}  // namespace vesk::canvas_rules
