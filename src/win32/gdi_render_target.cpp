// The render target of the Windows build: a GdiCanvas written as PNG or BMP by our own encoders
// (no image library is linked into the static executable).

#include <new>

#include "app/cli/render_target.h"
#include "graphics/picture_file.h"
#include "win32/gdi_canvas.h"

namespace vesk::cli {

namespace {

class GdiRenderTarget final : public RenderTarget {
 public:
  GdiRenderTarget(int width, int height) : canvas_(width, height) {}
  Canvas& canvas() override { return canvas_; }
  bool Encode(std::string_view format, std::string& bytes) override {
    const std::vector<Color> pixels = canvas_.Pixels();
    if (format == "PNG") {
      bytes = EncodePng(canvas_.Width(), canvas_.Height(), pixels);
    } else if (format == "BMP") {
      bytes = EncodeBmp(canvas_.Width(), canvas_.Height(), pixels);
    } else {
      return false;
    }
    return true;
  }

 private:
  GdiCanvas canvas_;
};

}  // namespace

bool CanEncode(std::string_view format) {
  return format == "PNG" || format == "BMP";
}

std::unique_ptr<RenderTarget> MakeRenderTarget(int width, int height) {
  try {
    return std::make_unique<GdiRenderTarget>(width, height);
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}

}  // namespace vesk::cli
