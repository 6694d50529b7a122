// Where the host keeps its program, its auto-save folder and today's packing folders.
#pragma once

#include <string>
#include <string_view>

#include "platform/clock.h"
#include "platform/registry.h"

namespace vesk {

// Everything up to and including the last "\" or ":" of a path; empty when it has neither.
std::u16string FolderPart(std::u16string_view path);

// The host program's path from the command line that opens its drawings: a quoted path is
// taken whole, blanks included; an unquoted one ends at its first blank.
std::u16string HostProgramFromCommand(std::u16string_view command);

// The host program that the registry names for opening ".JWW" drawings; empty when none is found.
std::u16string FindHostProgram(const ClassesRoot& classes);

// The auto-save folder named by the AUTOSAVEDIR key of the host's settings file, with a trailing
// "\"; the settings file's own folder when the file, or the key, is missing.
std::u16string ReadAutoSaveDir(const std::u16string& settingsFile);

// The name of the newest folder made today (local date) in the auto-save folder whose name is
// the date "yyyymmdd" followed by "-"; the first listed of equally new ones; empty when none.
std::u16string NewestPackFolder(const std::u16string& autoSaveDir, const Clock& clock);

}  // namespace vesk
