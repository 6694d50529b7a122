/*
 * Keeps the window layout and grid in a text file where a line's position alone says which setting
 * it holds. The path functions choose the place from the executable's path and the state of its
 * folder; OpenDatFile and SaveDatFile then work on whatever path they are given. Reader and writer
 * each spell out the order of the fields, so a change must be made in both.
 */
#include "app/settings_file.h"

#include <filesystem>
#include <system_error>
#include <vector>

#include "data/text_helpers.h"
#include "platform/folder_access.h"
#include "platform/text_file.h"
#include "platform/text_save.h"

namespace vesk {

std::filesystem::path SettingsPathFor(const std::filesystem::path& exePath) {
  std::filesystem::path p(exePath);
  p.replace_extension(".dat");
  return p;
}

std::filesystem::path SettingsFileFor(const std::filesystem::path& exePath,
                                      const std::filesystem::path& userFolder) {
  std::filesystem::path beside = SettingsPathFor(exePath);
  const std::filesystem::path folder = exePath.parent_path();
  // An empty userFolder leaves no other place, so the folder is then not tested at all.
  if (userFolder.empty() || (FolderWritable(folder) && !SystemProgramFolder(folder))) return beside;
  // With the error code, a folder that cannot be made raises no filesystem exception; the path is
  // returned either way.
  std::error_code error;
  std::filesystem::create_directories(userFolder, error);
  return userFolder / beside.filename();
}

TSettings OpenDatFile(const std::filesystem::path& path) {
  TSettings s;
  TextFileLines file;
  if (!LoadTextFile(path, file, kHostFileLimit)) return s;
  // The null entry holds the place of grdn, the one double, which the loop reads with ValReal
  // instead.
  int* const ints[] = {&s.Fmx, &s.Fmy, &s.Fmw, &s.Fmh, &s.grd, nullptr, &s.p3w, &s.p4h};
  for (std::size_t i = 0; i < file.lines.size() && i < 8; ++i) {
    if (ints[i] != nullptr) {
      *ints[i] = ValInt(file.lines[i]);
    } else {
      s.grdn = ValReal(file.lines[i]);
    }
  }
  // The bounds come after the loop so that they also catch values from the file: a third line of
  // "200", or one that reads as 0, gives Fmw 320.
  if (s.Fmw < 320) s.Fmw = 320;
  if (s.Fmh < 320) s.Fmh = 320;
  if (s.p3w < 100) s.p3w = 100;
  if (s.p4h < 100) s.p4h = 100;
  return s;
}

bool SaveDatFile(const std::filesystem::path& path, const TSettings& s) {
  const std::vector<std::u16string> lines = {IntText(s.Fmx), IntText(s.Fmy), IntText(s.Fmw),
                                             IntText(s.Fmh), IntText(s.grd), RealText(s.grdn),
                                             IntText(s.p3w), IntText(s.p4h)};
  return SaveTextFileAtomic(path, lines);
}

}  // namespace vesk
