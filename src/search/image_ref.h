// The image reference text: "^@BM" file-name "," width ["," height ...].
#pragma once

#include <string>
#include <string_view>

namespace vesk {

inline constexpr std::u16string_view kImageRefMarker = u"^@BM";

struct TImageRef {
  std::u16string name;
  double width = 0.0;
  double height = 0.0;
};

// File name, width and height of a reference; empty, 0, 0 when the text does
// not begin with the marker or holds no comma. A lone value is both width and
// height; values after the height are not read.
TImageRef ParseImageRef(std::u16string_view st);

struct TImageSize {
  double width = 0.0;
  double height = 0.0;
};
// The width and height that ParseImageRef gives, without copying the name.
TImageSize ImageRefSize(std::u16string_view st);

// The file name a reference hit holds, by the two rules in use:
// - DrawnImageName, the picture area's: between the marker and the first comma; empty without the
//   marker or without a comma, since such a text draws no picture.
// - ListedImageName, the result list's: everything after the marker's place up to the first
//   comma, or to the end when there is none, so that a reference without its size is still
//   listed under its name. A search hit always begins with the marker.
std::u16string DrawnImageName(std::u16string_view st);
std::u16string ListedImageName(std::u16string_view st);

// Begins with the marker and holds a comma: the picture area can be drawn.
bool IsDrawableImageRef(std::u16string_view st);

}  // namespace vesk
