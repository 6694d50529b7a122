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

// Begins with the marker and holds a comma: the picture area can be drawn.
bool IsDrawableImageRef(std::u16string_view st);

}  // namespace vesk
