#pragma once

// The resolved image references as data for scripts: JSON (an array of objects) or CSV (RFC 4180,
// UTF-8, a header row), one record per listed reference, with the exchange file it came from when
// several files were read.

#include <ostream>
#include <string>
#include <vector>

#include "search/image_candidates.h"
#include "search/image_resolution.h"

namespace vesk::cli {

struct FileReferences {
  std::string file;  // the file as given, as UTF-8: bytes that are not UTF-8 written as \xHH
  std::vector<TImageResolution> references;
};

// What a candidate search found for one file: the candidates of each reference, best first, and
// what cut the search short.
struct FileCandidates {
  std::vector<std::vector<ImageCandidate>> candidates;
  CandidateCuts cuts;
};

// withFile: every record begins with the file's name. candidates, one per file when given: every
// record ends with the reference's candidates (JSON: all of them; CSV: the best one and their
// count) and the limits that cut the search short ("depth", "entries", "time"; CSV: separated
// by blanks).
void WriteReferencesJson(std::ostream& out, const std::vector<FileReferences>& files, bool withFile,
                         const std::vector<FileCandidates>* candidates = nullptr);
void WriteReferencesCsv(std::ostream& out, const std::vector<FileReferences>& files, bool withFile,
                        const std::vector<FileCandidates>* candidates = nullptr);

// The names of the limits that cut a candidate search short.
std::vector<std::string_view> CutNames(const CandidateCuts& cuts);

// One CSV field: quoted, with its quotes doubled, when it holds a comma, a quote or a line break.
std::string CsvField(std::string_view text);

}  // namespace vesk::cli
