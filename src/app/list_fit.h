// How the lines of the result list are shown when the list is narrower than a line: the mark of a
// reference line and the count of the header are the answers the user came for, so they never
// give way.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace vesk {

struct TShownLine {
  std::u16string text;  // the line, or its shortened form
  std::u16string tip;   // its tooltip; for a shortened line the whole line comes first
};

using TextWidth = std::function<int(std::u16string_view)>;

// The list line as shown in `width` pixels, where `measure` gives a text's width in pixels: the
// whole line when it fits; otherwise the part before its last U+3000 (the file name) loses
// characters from its middle for "…", so that the mark and what follows it stay whole, with as
// much of both ends of the name as fits. A line without U+3000, or with one only at its start
// (a candidate line), is shortened in its middle the same way; surrogate pairs are never split.
TShownLine FitListLine(std::u16string_view line, std::u16string_view tip, int width,
                       const TextWidth& measure);

// The list's header as shown in `width` pixels: a caption ending in a count, then after a U+3000
// maybe a note. The note gives way first, losing characters from its end for "…"; then the
// caption loses characters from its end, and the count before the note stays whole.
TShownLine FitListHeader(std::u16string_view header, std::u16string_view tip, int width,
                         const TextWidth& measure);

// Every line of the result list as shown in `width` pixels: the first one is its header.
std::vector<TShownLine> FitListLines(const std::vector<std::u16string>& lines,
                                     const std::vector<std::u16string>& tips, int width,
                                     const TextWidth& measure);

// A strip label's text broken into the lines it needs in `width` pixels: each line takes as many
// characters as fit, and at least one (the note is Japanese, which breaks between any two
// characters); surrogate pairs are never split. An empty text is one empty line.
std::vector<std::u16string> WrapToWidth(std::u16string_view text, int width,
                                        const TextWidth& measure);

}  // namespace vesk
