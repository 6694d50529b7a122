// Saving a whole text file without ever leaving a half-written one behind.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace vesk {

// Writes the lines as UTF-8 with a byte-order mark, CR LF after every line,
// into a temporary file beside the host file path and renames it over path.
// On any failure the temporary file is removed, the previous file is left as
// it was, and false comes back; so too when path names something other than a regular file
// (a folder, a FIFO, a device), which is never opened.
bool SaveTextFileAtomic(const std::filesystem::path& path,
                        const std::vector<std::u16string>& lines);

}  // namespace vesk
