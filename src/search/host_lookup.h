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

// Where the host program was found.
enum class HostSource {
  kNone,              // nowhere: packed pictures cannot be located
  kRegistry,          // the ".JWW" file association
  kExchangeFolder,    // Jw_win.exe beside the exchange file (the host runs the BAT there)
  kExecutableFolder,  // Jw_win.exe beside this program
};

struct THostProgram {
  std::u16string path;  // a Windows path; empty when none was found
  HostSource source = HostSource::kNone;
};

inline constexpr std::u16string_view kHostProgramName = u"Jw_win.exe";

// The host program: the one the registry names for ".JWW" drawings; when no association is found,
// and only then, Jw_win.exe in the exchange file's folder, else in the executable's folder. A
// copied (not installed) host leaves no association, and without its folder no packed picture is
// found. A null classes stands for a registry without the association.
THostProgram LocateHostProgram(const ClassesRoot* classes, const std::u16string& exchangeFile,
                               const std::u16string& executableFolder);

// The host program label: the path, followed by where it came from when not from the registry.
std::u16string HostProgramLabel(const THostProgram& host);

// The auto-save folder named by the AUTOSAVEDIR key of the host's settings file, with a trailing
// "\"; the settings file's own folder when the file, or the key, is missing.
std::u16string ReadAutoSaveDir(const std::u16string& settingsFile);

// The name of the newest folder made today (local date) in the auto-save folder whose name is
// the date "yyyymmdd" followed by "-"; the first listed of equally new ones; empty when none.
std::u16string NewestPackFolder(const std::u16string& autoSaveDir, const Clock& clock);

}  // namespace vesk
