/*
 * Turns resolved image references into JSON objects or CSV rows, one per Add call, with the fields
 * of both formats drawn from one table. The constructor opens the output, and Finish must follow
 * the last Add because it closes the JSON array. JSON goes through json_, which is set only in
 * that format; CSV cells gather in line_ and reach the stream a whole row at a time. The CSV
 * header and rows test the same flags in the same order, which keeps headings above their values.
 */
#include "app/cli/reference_writers.h"

#include <string_view>
#include <variant>

#include "platform/utf8.h"

namespace vesk::cli {

namespace {

using Cell = std::variant<std::string, double, bool>;

// The fields of a record, in output order; a new field is one more line here.
struct Column {
  const char* name;
  Cell (*value)(const TImageResolution& r);
};

// Each name serves as both JSON key and CSV heading, so renaming or reordering entries changes
// both formats. The lambdas capture nothing and return exactly Cell, as conversion to the plain
// function pointer requires.
constexpr Column kColumns[] = {
    {"text", [](const TImageResolution& r) -> Cell { return ToUtf8(r.name); }},
    {"kind", [](const TImageResolution& r) -> Cell { return std::string(KindName(r.kind)); }},
    {"tested_path", [](const TImageResolution& r) -> Cell { return ToUtf8(r.testedPath); }},
    {"host_path", [](const TImageResolution& r) -> Cell { return ToUtf8(r.hostPath); }},
    {"mark", [](const TImageResolution& r) -> Cell { return ToUtf8(r.mark); }},
    {"reason", [](const TImageResolution& r) -> Cell { return std::string(ReasonName(r.reason)); }},
    {"width", [](const TImageResolution& r) -> Cell { return r.width; }},
    {"height", [](const TImageResolution& r) -> Cell { return r.height; }},
    {"ring_x", [](const TImageResolution& r) -> Cell { return r.ringX; }},
    {"ring_y", [](const TImageResolution& r) -> Cell { return r.ringY; }},
    {"hidden_layer", [](const TImageResolution& r) -> Cell { return r.hiddenLayer; }},
    {"in_block", [](const TImageResolution& r) -> Cell { return ToUtf8(r.inBlock); }},
};

}  // namespace

// The views point at string literals, so they stay valid after the vector is gone. Several limits
// can be named at once, in this fixed order; none gives an empty list.
std::vector<std::string_view> CutNames(const CandidateCuts& cuts) {
  std::vector<std::string_view> names;
  if (cuts.depth) names.push_back("depth");
  if (cuts.entries) names.push_back("entries");
  if (cuts.time) names.push_back("time");
  if (cuts.stopped) names.push_back("stopped");
  return names;
}

std::string CsvField(std::string_view text) {
  if (text.find_first_of(",\"\r\n") == std::string_view::npos) return std::string(text);
  std::string quoted = "\"";
  for (const char c : text) {
    // A quote is written twice: a"b becomes "a""b".
    if (c == '"') quoted += '"';
    quoted += c;
  }
  quoted += '"';
  return quoted;
}

ReferenceWriter::ReferenceWriter(std::ostream& out, RecordFormat format, bool withFile,
                                 bool withCandidates)
    : out_(out), format_(format), withFile_(withFile), withCandidates_(withCandidates) {
  // Returning here keeps the CSV header out of JSON output.
  if (format_ == RecordFormat::kJson) {
    json_.emplace(out_, 2);
    json_->BeginArray();
    return;
  }
  if (withFile_) CsvCell("file");
  for (const Column& column : kColumns)
    CsvCell(column.name);
  if (withCandidates_) {
    // These three headings must match, in order, the three cells AddCsv appends for candidates.
    for (const std::string_view name : {"candidate", "candidate_count", "candidates_cut"})
      CsvCell(name);
  }
  EndCsvLine();
}

void ReferenceWriter::Add(std::string_view file, const TImageResolution& r,
                          const std::vector<ImageCandidate>& candidates,
                          const CandidateCuts& cuts) {
  if (format_ == RecordFormat::kJson) {
    AddJson(file, r, candidates, cuts);
  } else {
    AddCsv(file, r, candidates, cuts);
  }
}

void ReferenceWriter::Finish() {
  // CSV has nothing left to close, since each row was written when it ended.
  if (!json_) return;
  json_->EndArray();
  json_->Finish();
  out_ << '\n';
}

void ReferenceWriter::AddJson(std::string_view file, const TImageResolution& r,
                              const std::vector<ImageCandidate>& candidates,
                              const CandidateCuts& cuts) {
  JsonWriter& w = *json_;
  w.BeginObject();
  if (withFile_) w.Member("file", file);
  for (const Column& column : kColumns) {
    w.Key(column.name);
    // Value is called with the stored type itself, so a type added to Cell needs a Value overload
    // here and a branch in AddCsv.
    std::visit([&w](const auto& v) { w.Value(v); }, column.value(r));
  }
  if (withCandidates_) {
    w.Key("candidates");
    w.BeginArray();
    for (const ImageCandidate& c : candidates) {
      w.BeginObject();
      w.Members("path", std::u16string_view(c.path), "place", PlaceName(c.place), "shared_parts",
                c.sharedParts);
      w.EndObject();
    }
    w.EndArray();
    w.Key("candidates_cut");
    w.BeginArray();
    // With no limit reached the key is still written, with an empty array.
    for (const std::string_view name : CutNames(cuts))
      w.Value(name);
    w.EndArray();
  }
  w.EndObject();
}

void ReferenceWriter::AddCsv(std::string_view file, const TImageResolution& r,
                             const std::vector<ImageCandidate>& candidates,
                             const CandidateCuts& cuts) {
  if (withFile_) CsvCell(file);
  for (const Column& column : kColumns) {
    const Cell cell = column.value(r);
    if (const std::string* text = std::get_if<std::string>(&cell)) {
      CsvCell(*text);
    } else if (const bool* flag = std::get_if<bool>(&cell)) {
      CsvCell(*flag ? "true" : "false");
    } else {
      std::string number;
      AppendNumber(number, std::get<double>(cell));
      CsvCell(number);
    }
  }
  if (withCandidates_) {
    // The first candidate is taken as the best, so the caller must pass them best first. An empty
    // list gives an empty path and a count of 0, keeping the row's width.
    CsvCell(candidates.empty() ? std::string() : ToUtf8(candidates.front().path));
    CsvCell(std::to_string(candidates.size()));
    std::string cut;
    // The blank goes only between names: depth and time together give "depth time".
    for (const std::string_view name : CutNames(cuts))
      cut += (cut.empty() ? "" : " ") + std::string(name);
    CsvCell(cut);
  }
  EndCsvLine();
}

void ReferenceWriter::CsvCell(std::string_view field) {
  // A flag is needed because line_ is still empty after an empty first cell, and the next cell
  // must get its comma all the same.
  if (!firstCell_) line_ += ',';
  firstCell_ = false;
  line_ += CsvField(field);
}

// Clearing line_ and setting firstCell_ again go together: otherwise the next row would repeat
// this one or begin with a comma.
void ReferenceWriter::EndCsvLine() {
  line_ += "\r\n";
  out_ << line_;
  line_.clear();
  firstCell_ = true;
}

}  // namespace vesk::cli
