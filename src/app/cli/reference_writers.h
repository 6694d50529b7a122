#pragma once

// The resolved image references as data for scripts: JSON (an array of objects) or CSV (RFC 4180,
// UTF-8, a header row), one record per listed reference, with the exchange file it came from when
// several files were read.

#include <ostream>
#include <string>
#include <vector>

#include "search/image_resolution.h"

namespace vesk::cli {

struct FileReferences {
  std::string file;  // the file as given, as UTF-8: bytes that are not UTF-8 written as \xHH
  std::vector<TImageResolution> references;
};

// withFile: every record begins with the file's name.
void WriteReferencesJson(std::ostream& out, const std::vector<FileReferences>& files,
                         bool withFile);
void WriteReferencesCsv(std::ostream& out, const std::vector<FileReferences>& files, bool withFile);

// One CSV field: quoted, with its quotes doubled, when it holds a comma, a quote or a line break.
std::string CsvField(std::string_view text);

}  // namespace vesk::cli
