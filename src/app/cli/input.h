#pragma once

// The exchange file a command reads: FILE as given, or JWC_TEMP.TXT beside the executable.

#include <optional>
#include <string>

#include "data/jgdata.h"
#include "jww/jww_file.h"

namespace vesk::cli {

// The path of the exchange file: `file` when given, otherwise JWC_TEMP.TXT in the executable's
// folder.
std::string ExchangeFilePath(const std::optional<std::string>& file);

// Reads the exchange file at `path` (UTF-8) into `jg`, or the drawing file when the file begins
// with the drawing signature; then `drawing`, when given, receives what the drawing holds besides
// the container. On failure writes a message naming the file to standard error and returns false.
bool LoadExchangeFile(const std::string& path, TJGdata& jg, JwwContents* drawing = nullptr);

}  // namespace vesk::cli
