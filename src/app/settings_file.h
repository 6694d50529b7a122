// The settings file beside the executable: window layout and grid, eight
// lines of text.
#pragma once

#include <filesystem>
#include <string>

namespace vesk {

struct TSettings {
  int Fmx = 50;
  int Fmy = 50;
  int Fmw = 480;
  int Fmh = 480;
  int grd = 0;  // 1 draws the grid
  double grdn = 10.0;
  int p3w = 185;
  int p4h = 200;
};

// The executable's path with its extension replaced by ".dat".
std::filesystem::path SettingsPathFor(const std::filesystem::path& exePath);

// Where the window keeps its settings: beside the executable when its folder is writable and not
// one that the system's packages own (/usr/bin); otherwise (an installed program) the file of the
// same name in the user's configuration folder, which is made when missing. Without a user
// folder, beside the executable all the same.
std::filesystem::path SettingsFileFor(const std::filesystem::path& exePath,
                                      const std::filesystem::path& userFolder);

// Defaults, then the lines of the file as far as they go (a line that is not
// a number reads as 0), then the lower bounds: width and height 320, panel
// sizes 100. A missing or unreadable file gives the defaults.
TSettings OpenDatFile(const std::filesystem::path& path);

// Writes the eight lines atomically: a failed save keeps the previous file.
bool SaveDatFile(const std::filesystem::path& path, const TSettings& s);

}  // namespace vesk
