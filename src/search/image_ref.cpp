#include "search/image_ref.h"

#include "data/text_helpers.h"

namespace vesk {

bool IsDrawableImageRef(std::u16string_view st) {
  return TextPart(st, 0, 4) == kImageRefMarker && IndexOfText(u",", st) >= 0;
}

TImageRef ParseImageRef(std::u16string_view st) {
  TImageRef ref;
  if (TextPart(st, 0, 4) != kImageRefMarker) return ref;
  const int b = IndexOfText(u",", st);
  if (b < 0) return ref;
  ref.name = TextPart(st, 4, b - 4);
  const std::u16string rest = TextFrom(st, b + 1);
  const int c = IndexOfText(u",", rest);
  if (c < 0) {
    ref.width = ref.height = ValReal(rest);
    return ref;
  }
  ref.width = ValReal(TextPart(rest, 0, c));
  const std::u16string after = TextFrom(rest, c + 1);
  const int d = IndexOfText(u",", after);
  ref.height = ValReal(d < 0 ? after : TextPart(after, 0, d));
  return ref;
}

}  // namespace vesk
