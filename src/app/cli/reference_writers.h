#pragma once

// The resolved image references as data for scripts: JSON (an array of objects) or CSV (RFC 4180,
// UTF-8, a header row), one record per listed reference, with the exchange file it came from when
// several files were read.

#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "app/cli/json_writer.h"
#include "search/image_candidates.h"
#include "search/image_resolution.h"

namespace vesk::cli {

enum class RecordFormat { kJson, kCsv };

// Writes the records as they come, so that a run never holds them all: JSON opens its array at
// once and closes it in Finish; CSV writes its header row at once. withFile: every record begins
// with the file's name. withCandidates: every record ends with the reference's candidates (JSON:
// all of them; CSV: the best one and their count) and the limits that cut the search short
// ("depth", "entries", "time"; CSV: separated by blanks).
class ReferenceWriter {
 public:
  ReferenceWriter(std::ostream& out, RecordFormat format, bool withFile, bool withCandidates);
  // file: the file as given, as UTF-8, bytes that are not UTF-8 written as \xHH.
  void Add(std::string_view file, const TImageResolution& r,
           const std::vector<ImageCandidate>& candidates = {}, const CandidateCuts& cuts = {});
  void Finish();

 private:
  void AddJson(std::string_view file, const TImageResolution& r,
               const std::vector<ImageCandidate>& candidates, const CandidateCuts& cuts);
  void AddCsv(std::string_view file, const TImageResolution& r,
              const std::vector<ImageCandidate>& candidates, const CandidateCuts& cuts);
  void CsvCell(std::string_view field);
  void EndCsvLine();

  std::ostream& out_;
  RecordFormat format_;
  bool withFile_;
  bool withCandidates_;
  std::optional<JsonWriter> json_;
  std::string line_;  // the CSV line being made
  bool firstCell_ = true;
};

// The names of the limits that cut a candidate search short.
std::vector<std::string_view> CutNames(const CandidateCuts& cuts);

// One CSV field: quoted, with its quotes doubled, when it holds a comma, a quote or a line break.
std::string CsvField(std::string_view text);

}  // namespace vesk::cli
