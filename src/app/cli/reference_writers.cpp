#include "app/cli/reference_writers.h"

#include <string_view>
#include <variant>

#include "app/cli/json_writer.h"
#include "platform/utf8.h"

namespace vesk::cli {

namespace {

using Cell = std::variant<std::string, double, bool>;

// The fields of a record, in output order; a new field is one more line here.
struct Column {
  const char* name;
  Cell (*value)(const TImageResolution& r);
};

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

const std::vector<ImageCandidate>& CandidatesOf(const FileCandidates& file, std::size_t k) {
  static const std::vector<ImageCandidate> none;
  return k < file.candidates.size() ? file.candidates[k] : none;
}

}  // namespace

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
    if (c == '"') quoted += '"';
    quoted += c;
  }
  quoted += '"';
  return quoted;
}

void WriteReferencesJson(std::ostream& out, const std::vector<FileReferences>& files, bool withFile,
                         const std::vector<FileCandidates>* candidates) {
  JsonWriter w(out, 2);
  w.BeginArray();
  for (std::size_t f = 0; f < files.size(); ++f) {
    const FileReferences& file = files[f];
    for (std::size_t k = 0; k < file.references.size(); ++k) {
      const TImageResolution& r = file.references[k];
      w.BeginObject();
      if (withFile) w.Member("file", std::string_view(file.file));
      for (const Column& column : kColumns) {
        w.Key(column.name);
        std::visit([&w](const auto& v) { w.Value(v); }, column.value(r));
      }
      if (candidates != nullptr) {
        const FileCandidates& found = (*candidates)[f];
        w.Key("candidates");
        w.BeginArray();
        for (const ImageCandidate& c : CandidatesOf(found, k)) {
          w.BeginObject();
          w.Members("path", std::u16string_view(c.path), "place", PlaceName(c.place),
                    "shared_parts", c.sharedParts);
          w.EndObject();
        }
        w.EndArray();
        w.Key("candidates_cut");
        w.BeginArray();
        for (const std::string_view name : CutNames(found.cuts))
          w.Value(name);
        w.EndArray();
      }
      w.EndObject();
    }
  }
  w.EndArray();
  w.Finish();
  out << '\n';
}

void WriteReferencesCsv(std::ostream& out, const std::vector<FileReferences>& files, bool withFile,
                        const std::vector<FileCandidates>* candidates) {
  std::string line;
  bool firstField = true;
  const auto endLine = [&] {
    line += "\r\n";
    out << line;
    line.clear();
    firstField = true;
  };
  const auto add = [&](std::string_view field) {
    if (!firstField) line += ',';
    firstField = false;
    line += CsvField(field);
  };
  if (withFile) add("file");
  for (const Column& column : kColumns)
    add(column.name);
  if (candidates != nullptr) {
    for (const std::string_view name : {"candidate", "candidate_count", "candidates_cut"})
      add(name);
  }
  endLine();
  for (std::size_t f = 0; f < files.size(); ++f) {
    const FileReferences& file = files[f];
    std::string cut;
    if (candidates != nullptr) {
      for (const std::string_view name : CutNames((*candidates)[f].cuts))
        cut += (cut.empty() ? "" : " ") + std::string(name);
    }
    for (std::size_t k = 0; k < file.references.size(); ++k) {
      const TImageResolution& r = file.references[k];
      if (withFile) add(file.file);
      for (const Column& column : kColumns) {
        const Cell cell = column.value(r);
        if (const std::string* text = std::get_if<std::string>(&cell)) {
          add(*text);
        } else if (const bool* flag = std::get_if<bool>(&cell)) {
          add(*flag ? "true" : "false");
        } else {
          std::string number;
          AppendNumber(number, std::get<double>(cell));
          add(number);
        }
      }
      if (candidates != nullptr) {
        const std::vector<ImageCandidate>& found = CandidatesOf((*candidates)[f], k);
        add(found.empty() ? std::string() : ToUtf8(found.front().path));
        add(std::to_string(found.size()));
        add(cut);
      }
      endLine();
    }
  }
}

}  // namespace vesk::cli
