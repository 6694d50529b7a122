// How a line of the result list is shown when the list is narrower than the line: the mark is the
// answer the user came for, so it never gives way.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace vesk {

struct TShownLine {
  std::u16string text;  // the line, or its shortened form
  std::u16string tip;   // its tooltip; for a shortened line the whole line comes first
};

// The list line as shown in `width` pixels, where `measure` gives a text's width in pixels: the
// whole line when it fits; otherwise the part before its last U+3000 (the file name) loses
// characters from its middle for "…", so that the mark and what follows it stay whole, with as
// much of both ends of the name as fits. A line without U+3000 is shortened in its middle the
// same way; surrogate pairs are never split.
TShownLine FitListLine(std::u16string_view line, std::u16string_view tip, int width,
                       const std::function<int(std::u16string_view)>& measure);

}  // namespace vesk
