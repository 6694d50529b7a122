#include "app/drawing_load.h"

#include <optional>
#include <string>
#include <system_error>

#include "platform/regular_file.h"
#include "platform/utf8.h"

namespace vesk {

namespace fs = std::filesystem;

namespace {

DrawingLoad Read(bool drawingFile) {
  DrawingLoad load;
  load.drawingFile = drawingFile;
  return load;
}

DrawingLoad Failed(LoadProblem problem, bool drawingFile) {
  DrawingLoad load;
  load.problem = problem;
  load.drawingFile = drawingFile;
  return load;
}

// A file that is not a drawing is read as an exchange file only when it can be one: the host
// never writes an empty one, and text holds no NUL byte unless it is UTF-16 (marked by its
// byte-order mark). So a damaged drawing, or a picture named by mistake, is never taken for an
// empty selection. `head` is the file's first bytes, or all of them.
LoadProblem NotExchangeText(std::string_view head) {
  if (head.empty()) return LoadProblem::kEmpty;
  if (head.starts_with("\xFF\xFE") || head.starts_with("\xFE\xFF")) return LoadProblem::kNone;
  return head.find('\0') == std::string_view::npos ? LoadProblem::kNone : LoadProblem::kBinary;
}

// The first bytes of a file; none when it cannot be opened or read.
std::optional<std::string> FileHead(const fs::path& path) {
  RegularFile file(path);
  std::string head(std::size_t{1} << 16, '\0');
  const std::ptrdiff_t n = file.is_open() ? file.Read(head.data(), head.size()) : -1;
  if (n < 0) return std::nullopt;
  head.resize(static_cast<std::size_t>(n));
  return head;
}

// The bytes of a whole file that is not a drawing, read as an exchange file when they can be one.
DrawingLoad ReadExchangeText(std::string_view bytes, TJGdata& jg) {
  if (const LoadProblem problem = NotExchangeText(bytes); problem != LoadProblem::kNone)
    return Failed(problem, false);
  if (!jg.ReadTempBytes(bytes)) return Failed(LoadProblem::kNotText, false);
  return {};
}

DrawingLoad Broken(const JwwReadError& error) {
  DrawingLoad load = Failed(LoadProblem::kBrokenDrawing, true);
  load.offset = error.offset;
  load.what = error.what;
  return load;
}

}  // namespace

DrawingLoad LoadDrawing(const fs::path& path, TJGdata& jg, JwwContents& drawing,
                        const JwwProgress& progress, JwwPlacing placing) {
  std::error_code error;
  const fs::file_status status = fs::status(path, error);
  // A file in a folder that may not be searched cannot be looked at: it may well exist.
  if (status.type() == fs::file_type::none) return Failed(LoadProblem::kUnreadable, false);
  if (!fs::exists(status)) return Failed(LoadProblem::kNoSuchFile, false);
  if (!fs::is_regular_file(status)) return Failed(LoadProblem::kNotAFile, false);
  JwwReadError jwwError;
  std::string_view text;
  switch (ReadJwwFile(path, jg, drawing, jwwError, progress, placing, &text)) {
    case JwwFileRead::kRead:
      return Read(true);
    case JwwFileRead::kUnreadable:
      return Failed(LoadProblem::kUnreadable, true);
    case JwwFileRead::kMalformed:
      return Broken(jwwError);
    case JwwFileRead::kNotOpened:
      return Failed(LoadProblem::kUnreadable, false);
    case JwwFileRead::kNotDrawing:
      break;
  }
  // Text already read whole is not read again; an empty file, or one too large to have been read
  // whole while looking for a drawing, is judged by its first bytes and read piece by piece.
  if (!text.empty()) return ReadExchangeText(text, jg);
  const std::optional<std::string> head = FileHead(path);
  if (!head) return Failed(LoadProblem::kUnreadable, false);
  if (const LoadProblem problem = NotExchangeText(*head); problem != LoadProblem::kNone)
    return Failed(problem, false);
  if (jg.ReadTempFile(path)) return {};
  return Failed(LoadProblem::kNotText, false);
}

DrawingLoad LoadDrawingBytes(std::string_view bytes, TJGdata& jg, JwwContents& drawing,
                             const JwwProgress& progress, JwwPlacing placing) {
  if (HasJwwSignature(bytes)) {
    JwwReadError error;
    if (!ReadJww(bytes, jg, drawing, error, progress, placing)) return Broken(error);
    return Read(true);
  }
  return ReadExchangeText(bytes, jg);
}

std::string LoadProblemText(const DrawingLoad& load, std::string_view name) {
  std::string text(name);
  switch (load.problem) {
    case LoadProblem::kNone:
      break;
    case LoadProblem::kNoSuchFile:
      text += ": no such file";
      break;
    case LoadProblem::kNotAFile:
      text += ": not a file";
      break;
    case LoadProblem::kUnreadable:
      text += load.drawingFile ? ": cannot be read (no access, or larger than 1 GB)"
                               : ": cannot be read (no access)";
      break;
    case LoadProblem::kNotText:
      text += ": cannot be read (not valid text in its encoding)";
      break;
    case LoadProblem::kEmpty:
      text += ": empty (neither a drawing nor an exchange file)";
      break;
    case LoadProblem::kBinary:
      text += ": neither a drawing (no \"JwwData.\" signature) nor text (it holds NUL bytes)";
      break;
    case LoadProblem::kBrokenDrawing:
      text += ": byte " + std::to_string(load.offset) + ": " + load.what;
      break;
  }
  return text;
}

std::u16string LoadProblemMessage(const DrawingLoad& load, std::u16string_view name) {
  std::u16string reason;
  switch (load.problem) {
    case LoadProblem::kNone:
      return {};
    case LoadProblem::kNoSuchFile:
      reason = u"ファイルがありません。";
      break;
    case LoadProblem::kNotAFile:
      reason = u"ファイルではありません（フォルダなど）。";
      break;
    case LoadProblem::kUnreadable:
      reason = load.drawingFile ? u"読み取れません（アクセス権がないか、1 GB を超えています）。"
                                : u"読み取れません（アクセス権がありません）。";
      break;
    case LoadProblem::kNotText:
      reason = u"テキストとして読めません（文字コードが正しくありません）。";
      break;
    case LoadProblem::kEmpty:
      reason = u"ファイルが空です（図面でも外部変形のファイルでもありません）。";
      break;
    case LoadProblem::kBinary:
      reason =
          u"図面でもテキストでもありません（先頭が \"JwwData.\" でなく、NUL バイトを含みます）。";
      break;
    case LoadProblem::kBrokenDrawing:
      reason = u"図面ファイルが " + FromUtf8(std::to_string(load.offset)) +
               u" バイト目で壊れています（" + FromUtf8(load.what) + u"）。";
      break;
  }
  return u"図面を読み込めませんでした。\n\n" + std::u16string(name) + u"\n\n" + reason +
         u"\nプレビューと一覧は空のままです。";
}

std::u16string LoadProblemLabel(std::u16string_view name) {
  return u"(読込失敗) " + std::u16string(name);
}

}  // namespace vesk
