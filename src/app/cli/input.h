#pragma once

// The exchange file a command reads: FILE as given, "-" for standard input, or JWC_TEMP.TXT
// beside the executable.

#include <filesystem>
#include <optional>
#include <string>

#include "data/jgdata.h"
#include "jww/jww_file.h"

namespace vesk::cli {

// A path named on the command line, kept as the operating system gave it: on Linux its bytes,
// whatever their encoding; on Windows the arguments are held as UTF-8.
std::filesystem::path PathFromArg(const std::string& arg);
// And back: the text of a path as an argument would give it.
std::string ArgFromPath(const std::filesystem::path& path);

// Whether a path argument stands for standard input or output.
bool IsStandardStream(const std::filesystem::path& path);

// The path of the exchange file: `file` when given, otherwise JWC_TEMP.TXT in the executable's
// folder.
std::filesystem::path ExchangeFilePath(const std::optional<std::string>& file);

// Reads the exchange file at `path` ("-": standard input) into `jg`, or the drawing file when the
// bytes begin with the drawing signature; then `drawing`, when given, receives what the drawing
// holds besides the container; `progress` is told how the reading of a drawing file goes, and
// `placing` says what of it is placed. On failure writes a message naming the file to standard
// error and returns false.
bool LoadExchangeFile(const std::filesystem::path& path, TJGdata& jg,
                      JwwContents* drawing = nullptr, const JwwProgress& progress = {},
                      JwwPlacing placing = JwwPlacing::kEverything);

}  // namespace vesk::cli
