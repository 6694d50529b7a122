#include <utility>

#include "data/jgdata.h"
#include "data/temp_line.h"
#include "data/text_helpers.h"
#include "platform/file_system.h"
#include "platform/text_file.h"
#include "platform/utf8.h"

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

namespace {

// Lines go into a copy that replaces the container only when the whole input was read, so a
// failed load leaves nothing read. `read` decodes the input and hands each line to one of its
// sinks: ASCII lines may come undecoded.
template <class Read>
bool ReadStaged(TJGdata& jg, Read read) {
  jg.MojiCode = false;
  TJGdata staged(jg);
  staged.UseBlockPool();
  TempTokens tokens;
  TextEncoding encoding = TextEncoding::kAnsi;
  const auto apply = [&](auto line) {
    tokens.Split(line);
    ApplyTempLine(staged, tokens);
  };
  const LineSink sink = apply;
  const AsciiLineSink ascii = apply;
  if (!read(encoding, sink, ascii)) return false;
  staged.MojiCode = encoding == TextEncoding::kUtf8;
  jg = std::move(staged);
  return true;
}

}  // namespace

bool TJGdata::OpenTempFile(std::u16string_view fn) {
  MojiCode = false;
  return FileFound(fn) && ReadTempFile(PathFromText(fn));
}

bool TJGdata::ReadTempFile(const std::filesystem::path& file) {
  return ReadStaged(
      *this, [&file](TextEncoding& encoding, const LineSink& sink, const AsciiLineSink& ascii) {
        return ReadTextLines(file, encoding, sink, ascii);
      });
}

bool TJGdata::ReadTempBytes(std::string_view bytes) {
  return ReadStaged(
      *this, [bytes](TextEncoding& encoding, const LineSink& sink, const AsciiLineSink& ascii) {
        return DecodeTextLines(bytes, encoding, sink, ascii);
      });
}

}  // namespace vesk
