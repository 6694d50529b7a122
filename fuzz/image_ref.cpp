// The image reference on any text: its parser, and its resolution record and list line for a
// saved drawing, an unsaved one, a usable packing folder and pictures packed in the drawing.

#include "search/image_ref.h"
#include "fuzz_env.h"
#include "platform/utf8.h"
#include "search/image_list.h"
#include "search/image_resolution.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  vesk::fuzz::MakeSandbox();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace vesk;
  TSearchStr hit;
  hit.s = FromUtf8(fuzz::Bytes(data, size));
  ParseImageRef(hit.s);
  IsDrawableImageRef(hit.s);
  TPackingFolder pack;
  pack.dir = u"C:\\jww\\autosave\\20240131-1\\";
  ResolveImageRef(hit, u"C:\\jww\\drawing.jww", pack).Line();
  ResolveImageRef(hit, kNewDrawingLabel, pack).Line();
  pack.inDrawing = {u"C__work_img_pic_abs_bmp.bmp", u"a.jpg.gz"};
  ResolveImageRef(hit, u"C:\\jww\\drawing.jww", pack).Line();
  return 0;
}
