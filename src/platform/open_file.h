#pragma once

// Opening a file for reading by the name a drawing or the command line gives.

#include <cstdio>
#include <string>
#include <string_view>

namespace vesk {

// Opens the file at `path` for binary reading; null when it cannot be opened. The caller closes it.
std::FILE* OpenForReading(std::u16string_view path);

// Reads the whole file at `path` into `bytes`; false, with `bytes` emptied, when it cannot be
// opened or read.
bool ReadFileBytes(std::u16string_view path, std::string& bytes);

// The first `count` bytes of the file at `path` (fewer when it is shorter); empty when it cannot
// be read.
std::string ReadFilePrefix(std::u16string_view path, std::size_t count);

}  // namespace vesk
