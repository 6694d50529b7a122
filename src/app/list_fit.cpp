#include "app/list_fit.h"

#include "data/text_helpers.h"

namespace vesk {

TShownLine FitListLine(std::u16string_view line, std::u16string_view tip, int width,
                       const std::function<int(std::u16string_view)>& measure) {
  TShownLine shown{std::u16string(line), std::u16string(tip)};
  const std::size_t markAt = line.rfind(u'\u3000');
  const std::u16string_view name =
      markAt == std::u16string_view::npos ? line : line.substr(0, markAt);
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
  shown.tip = std::u16string(line) + (tip.empty() ? u"" : u"\n" + std::u16string(tip));
  return shown;
}

}  // namespace vesk
