// The image reference on any text: its parser, and its list line for a saved drawing, an unsaved
// one and the packing folder.

#include "search/image_ref.h"
#include "fuzz_env.h"
#include "platform/utf8.h"
#include "search/image_list.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  vesk::fuzz::MakeSandbox();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace vesk;
  const std::u16string text = FromUtf8(fuzz::Bytes(data, size));
  ParseImageRef(text);
  IsDrawableImageRef(text);
  const std::u16string_view pack = u"C:\\jww\\autosave\\20240131-1\\";
  ImageRefLine(text, u"C:\\jww\\drawing.jww", pack);
  ImageRefLine(text, kNewDrawingLabel, pack);
  return 0;
}
