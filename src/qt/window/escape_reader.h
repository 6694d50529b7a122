// The state of the Escape key for cutting a long redraw short, read from the display server.
#pragma once

#include <memory>

#include "platform/keyboard.h"

namespace vesk {

// On X11: the server's key map, asked at most every 20 ms. Elsewhere (the offscreen platform,
// Wayland, which shows no keys of other programs' windows): a keyboard that never reports
// Escape. Needs the running application.
std::unique_ptr<Keyboard> OpenEscapeReader();

}  // namespace vesk
