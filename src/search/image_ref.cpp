#include "search/image_ref.h"

#include "data/text_helpers.h"

namespace vesk {

namespace {

constexpr int kMarkerLength = static_cast<int>(kImageRefMarker.size());

bool HasMarker(std::u16string_view st) {
  return TextPart(st, 0, kMarkerLength) == kImageRefMarker;
}

}  // namespace

bool IsDrawableImageRef(std::u16string_view st) {
  return HasMarker(st) && IndexOfText(u",", st) >= 0;
}

std::u16string DrawnImageName(std::u16string_view st) {
  if (!HasMarker(st)) return {};
  const int b = IndexOfText(u",", st);
  return b < 0 ? std::u16string() : TextPart(st, kMarkerLength, b - kMarkerLength);
}

std::u16string ListedImageName(std::u16string_view st) {
  std::u16string name = TextFrom(st, kMarkerLength);
  if (const int comma = IndexOfText(u",", name); comma >= 0) name = TextPart(name, 0, comma);
  return name;
}

TImageRef ParseImageRef(std::u16string_view st) {
  TImageRef ref;
  const int b = IndexOfText(u",", st);
  if (!HasMarker(st) || b < 0) return ref;
  ref.name = DrawnImageName(st);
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
