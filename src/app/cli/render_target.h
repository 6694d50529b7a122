#pragma once

// The surface `vesk-cli render` draws on and the picture file made from it. Each build links one
// implementation: QImage through QPainter on Linux, a GDI DIB section on Windows.

#include <memory>
#include <string>
#include <string_view>

#include "graphics/canvas.h"

namespace vesk::cli {

class RenderTarget {
 public:
  virtual ~RenderTarget() = default;
  virtual Canvas& canvas() = 0;
  // The pixels as a picture file in `format` ("PNG", "JPEG" or "BMP"); false when it cannot be
  // made.
  virtual bool Encode(std::string_view format, std::string& bytes) = 0;
};

// Whether this build writes pictures in `format`.
bool CanEncode(std::string_view format);

// A white width x height surface, ready for drawing; null when its pixels cannot be had.
std::unique_ptr<RenderTarget> MakeRenderTarget(int width, int height);

}  // namespace vesk::cli
