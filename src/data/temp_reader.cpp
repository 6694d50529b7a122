#include <utility>

#include "data/jgdata.h"
#include "data/temp_line.h"
#include "data/text_helpers.h"
#include "platform/text_file.h"

namespace vesk {

void ApplyTempLine(TJGdata& jg, const TempTokens& t) {
  if (t.count() == 1 && t[0].empty()) return;
  if (!ApplyHeaderLine(jg, t)) ApplyEntityLine(jg, t);
}

void TJGdata::ParseTempLine(std::u16string_view line) {
  TempTokens tokens;
  tokens.Split(line);
  ApplyTempLine(*this, tokens);
}

bool TJGdata::OpenTempFile(std::u16string_view fn) {
  MojiCode = false;
  if (!FileFound(fn)) return false;
  // Lines go into a copy that replaces this container only when the whole file was read, so a
  // failed load leaves nothing read.
  TJGdata staged(*this);
  TempTokens tokens;
  TextEncoding encoding = TextEncoding::kAnsi;
  const bool read = ReadTextLines(fn, encoding, [&](std::u16string_view line) {
    tokens.Split(line);
    ApplyTempLine(staged, tokens);
  });
  if (!read) return false;
  staged.MojiCode = encoding == TextEncoding::kUtf8;
  *this = std::move(staged);
  return true;
}

}  // namespace vesk
