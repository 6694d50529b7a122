#include "app/settings_file.h"

#include <filesystem>
#include <system_error>
#include <vector>

#include "data/text_helpers.h"
#include "platform/folder_access.h"
#include "platform/text_file.h"
#include "platform/text_save.h"

namespace vesk {

std::string SettingsPathFor(const std::string& exePath) {
  std::filesystem::path p(exePath);
  p.replace_extension(".dat");
  return p.string();
}

std::string SettingsFileFor(const std::filesystem::path& exePath,
                            const std::filesystem::path& userFolder) {
  const std::string beside = SettingsPathFor(exePath.string());
  if (userFolder.empty() || FolderWritable(exePath.parent_path())) return beside;
  std::error_code error;
  std::filesystem::create_directories(userFolder, error);
  return (userFolder / std::filesystem::path(beside).filename()).string();
}

TSettings OpenDatFile(const std::string& path) {
  TSettings s;
  TextFileLines file;
  if (!LoadTextFile(std::filesystem::path(path), file, kHostFileLimit)) return s;
  int* const ints[] = {&s.Fmx, &s.Fmy, &s.Fmw, &s.Fmh, &s.grd, nullptr, &s.p3w, &s.p4h};
  for (std::size_t i = 0; i < file.lines.size() && i < 8; ++i) {
    if (ints[i] != nullptr) {
      *ints[i] = ValInt(file.lines[i]);
    } else {
      s.grdn = ValReal(file.lines[i]);
    }
  }
  if (s.Fmw < 320) s.Fmw = 320;
  if (s.Fmh < 320) s.Fmh = 320;
  if (s.p3w < 100) s.p3w = 100;
  if (s.p4h < 100) s.p4h = 100;
  return s;
}

bool SaveDatFile(const std::string& path, const TSettings& s) {
  const std::vector<std::u16string> lines = {IntText(s.Fmx), IntText(s.Fmy), IntText(s.Fmw),
                                             IntText(s.Fmh), IntText(s.grd), RealText(s.grdn),
                                             IntText(s.p3w), IntText(s.p4h)};
  return SaveTextFileAtomic(path, lines);
}

}  // namespace vesk
