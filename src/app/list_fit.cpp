#include "app/list_fit.h"

#include "data/text_helpers.h"

namespace vesk {

namespace {

// The tooltip of a shortened line: the whole line, then its own tip.
std::u16string ShortenedTip(std::u16string_view line, std::u16string_view tip) {
  return std::u16string(line) + (tip.empty() ? u"" : u"\n" + std::u16string(tip));
}

// The first `count` units of `text`, less the first half of a surrogate pair the cut would split.
std::u16string_view Head(std::u16string_view text, std::size_t count) {
  if (SurrogateAt(text, static_cast<int>(count)) == 2) --count;
  return text.substr(0, count);
}

}  // namespace

TShownLine FitListLine(std::u16string_view line, std::u16string_view tip, int width,
                       const TextWidth& measure) {
  TShownLine shown{std::u16string(line), std::u16string(tip)};
  // A U+3000 that leads the line indents it (a candidate line), and marks nothing.
  const std::size_t markAt = line.rfind(u'\u3000');
  const std::u16string_view name =
      markAt == std::u16string_view::npos || markAt == 0 ? line : line.substr(0, markAt);
  const std::u16string_view mark = line.substr(name.size());
  if (name.empty() || measure(line) <= width) return shown;

  // `keep` characters of the name: its first half and its last half around "…".
  const auto shortened = [&](std::size_t keep) {
    std::size_t head = keep / 2;
    std::size_t tailAt = name.size() - (keep - head);
    if (SurrogateAt(name, static_cast<int>(head)) == 2) --head;
    if (SurrogateAt(name, static_cast<int>(tailAt)) == 2) ++tailAt;
    return std::u16string(name.substr(0, head)) + u'…' + std::u16string(name.substr(tailAt)) +
           std::u16string(mark);
  };
  // The most characters that fit; none when not even "…" and the mark fit.
  std::size_t low = 0;
  std::size_t high = name.size() - 1;
  while (low < high) {
    const std::size_t middle = (low + high + 1) / 2;
    if (measure(shortened(middle)) <= width) {
      low = middle;
    } else {
      high = middle - 1;
    }
  }
  shown.text = shortened(low);
  shown.tip = ShortenedTip(line, tip);
  return shown;
}

TShownLine FitListHeader(std::u16string_view header, std::u16string_view tip, int width,
                         const TextWidth& measure) {
  TShownLine shown{std::u16string(header), std::u16string(tip)};
  if (measure(header) <= width) return shown;
  const std::u16string_view lead = header.substr(0, header.find(u'\u3000'));
  const std::u16string_view note = header.substr(lead.size());  // U+3000 and the note, or empty
  std::size_t countAt = lead.size();
  while (countAt > 0 && lead[countAt - 1] >= u'0' && lead[countAt - 1] <= u'9')
    --countAt;
  const std::u16string_view caption = lead.substr(0, countAt);
  const std::u16string_view count = lead.substr(countAt);

  // The shortened forms, each narrower than the one before: the note keeps `keep` = note.size()-1
  // down to 1 units (its U+3000 among them), then the caption keeps caption.size()-1 down to 0.
  const std::size_t noteForms = note.empty() ? 0 : note.size() - 1;
  const std::size_t forms = noteForms + caption.size();
  const auto form = [&](std::size_t i) {
    if (i < noteForms) {
      return std::u16string(lead) + std::u16string(Head(note, note.size() - 1 - i)) + u'…';
    }
    return std::u16string(Head(caption, caption.size() - 1 - (i - noteForms))) + u'…' +
           std::u16string(count);
  };
  std::size_t i = 0;
  while (i + 1 < forms && measure(form(i)) > width)
    ++i;
  shown.text = forms == 0 ? std::u16string(header) : form(i);
  shown.tip = ShortenedTip(header, tip);
  return shown;
}

std::vector<TShownLine> FitListLines(const std::vector<std::u16string>& lines,
                                     const std::vector<std::u16string>& tips, int width,
                                     const TextWidth& measure) {
  std::vector<TShownLine> shown;
  shown.reserve(lines.size());
  for (std::size_t k = 0; k < lines.size(); ++k) {
    const std::u16string_view tip = k < tips.size() ? std::u16string_view(tips[k]) : u"";
    shown.push_back(k == 0 ? FitListHeader(lines[k], tip, width, measure)
                           : FitListLine(lines[k], tip, width, measure));
  }
  return shown;
}

std::vector<std::u16string> WrapToWidth(std::u16string_view text, int width,
                                        const TextWidth& measure) {
  std::vector<std::u16string> lines;
  do {
    // The longest head that fits, and at least one whole character.
    std::size_t count = text.size();
    while (count > 1 && measure(Head(text, count)) > width)
      --count;
    std::u16string_view line = Head(text, count);
    if (line.empty()) line = text.substr(0, std::min<std::size_t>(2, text.size()));
    lines.emplace_back(line);
    text.remove_prefix(line.size());
  } while (!text.empty());
  return lines;
}

}  // namespace vesk
