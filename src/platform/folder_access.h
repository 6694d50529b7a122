// Whether the program may create files in a folder of the host system.
#pragma once

#include <filesystem>

namespace vesk {

// True when the folder exists and this process may create and replace files in it.
bool FolderWritable(const std::filesystem::path& folder);

// True for a folder of the system's installed programs, which its packages own even where this
// process could write to it (/usr and everything below, /opt, /bin, /sbin, /snap); false on
// Windows, where such folders are not writable for users anyway.
bool SystemProgramFolder(const std::filesystem::path& folder);

}  // namespace vesk
