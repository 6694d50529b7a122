/*
 * Cuts a reference apart at its commas, keeping no state between calls. ParseImageRef tests the
 * text first, then takes name and size from helpers that repeat the test themselves.
 * ListedImageName alone skips it.
 */
#include "search/image_ref.h"

#include "data/text_helpers.h"

namespace vesk {

namespace {

constexpr int kMarkerLength = static_cast<int>(kImageRefMarker.size());

bool HasMarker(std::u16string_view st) {
  return st.starts_with(kImageRefMarker);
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
  // Cuts four characters without checking them, so a text lacking the marker loses the start of
  // its name.
  std::u16string name = TextFrom(st, kMarkerLength);
  if (const int comma = IndexOfText(u",", name); comma >= 0) name = TextPart(name, 0, comma);
  return name;
}

TImageRef ParseImageRef(std::u16string_view st) {
  TImageRef ref;
  if (!IsDrawableImageRef(st)) return ref;
  ref.name = DrawnImageName(st);
  const TImageSize size = ImageRefSize(st);
  ref.width = size.width;
  ref.height = size.height;
  return ref;
}

TImageSize ImageRefSize(std::u16string_view st) {
  TImageSize size;
  const int b = IndexOfText(u",", st);
  if (!HasMarker(st) || b < 0) return size;
  const std::u16string_view rest = st.substr(b + 1);
  const int c = IndexOfText(u",", rest);
  if (c < 0) {
    size.width = size.height = ValReal(rest);
    return size;
  }
  size.width = ValReal(rest.substr(0, c));
  const std::u16string_view after = rest.substr(c + 1);
  // For "^@BMa.jpg,40,30,5", rest is "40,30,5" and after is "30,5"; d is 2, so the height is read
  // from "30" alone.
  const int d = IndexOfText(u",", after);
  size.height = ValReal(d < 0 ? after : after.substr(0, d));
  return size;
}

}  // namespace vesk
