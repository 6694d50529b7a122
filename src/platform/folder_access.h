// Whether the program may create files in a folder of the host system.
#pragma once

#include <filesystem>

namespace vesk {

// True when the folder exists and this process may create and replace files in it.
bool FolderWritable(const std::filesystem::path& folder);

}  // namespace vesk
