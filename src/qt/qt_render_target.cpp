// The render target of the Linux build: a QtCanvas whose image Qt encodes.

#include <QBuffer>
#include <QByteArray>
#include <QGuiApplication>
#include <string>

#include "app/cli/render_target.h"
#include "qt/qt_canvas.h"
#include "qt/runtime_folder.h"

namespace vesk::cli {

namespace {

class QtRenderTarget final : public RenderTarget {
 public:
  QtRenderTarget(int width, int height) : canvas_(width, height) {}
  Canvas& canvas() override { return canvas_; }
  // Whether the image could not be allocated.
  bool Empty() const { return canvas_.Image().isNull(); }
  bool Encode(std::string_view format, std::string& bytes) override {
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    const std::string name(format);
    if (!canvas_.Image().save(&buffer, name.c_str())) return false;
    bytes.assign(data.constData(), static_cast<std::size_t>(data.size()));
    return true;
  }

 private:
  // Declared in this order so that the application exists while the canvas does.
  RuntimeFolder runtime_;
  char name_[9] = "vesk-cli";
  char* argv_[2] = {name_, nullptr};
  int argc_ = 1;
  QGuiApplication app_{argc_, argv_};
  QtCanvas canvas_;
};

}  // namespace

bool CanEncode(std::string_view format) {
  return format == "PNG" || format == "JPEG" || format == "BMP";
}

std::unique_ptr<RenderTarget> MakeRenderTarget(int width, int height) {
  // Fonts need a GUI application; the offscreen platform needs no display.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  auto target = std::make_unique<QtRenderTarget>(width, height);
  if (target->Empty()) return nullptr;
  return target;
}

}  // namespace vesk::cli
