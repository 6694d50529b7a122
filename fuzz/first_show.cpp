// The whole first show on any exchange file: reading, fitting, the drawing pass with grid and
// markings on the recording canvas, then the search with its list and a second drawing pass.

#include "app/image_search.h"
#include "app/preview.h"
#include "fuzz_env.h"
#include "graphics/recording_canvas.h"
#include "platform/keyboard.h"
#include "search/image_list.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  vesk::fuzz::MakeSandbox();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace vesk;
  static const fuzz::FixedClock clock;
  constexpr int kWidth = 160;
  constexpr int kHeight = 120;
  TPreview preview(clock);
  if (!preview.JG.ReadTempBytes(fuzz::Bytes(data, size))) return 0;
  TSettings settings;
  settings.grd = 1;
  preview.FirstShow(settings, kWidth, kHeight);
  RecordingCanvas canvas;
  const NoKeyboard keyboard;
  preview.DrawView(canvas, kWidth, kHeight, keyboard);
  const auto redraw = [&] {
    canvas.ClearOps();
    preview.DrawView(canvas, kWidth, kHeight, keyboard);
  };
  SearchImageReferences(preview, redraw, DrawingLabel(preview.JG), u"C:\\JWW\\Jw_win.exe");
  return 0;
}
