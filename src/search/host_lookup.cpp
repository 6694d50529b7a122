#include "search/host_lookup.h"

#include <cstdio>
#include <optional>
#include <utility>
#include <vector>

#include "data/text_helpers.h"
#include "platform/file_system.h"
#include "platform/text_file.h"

namespace vesk {

namespace {

// The text without leading and trailing characters at or below U+0020.
std::u16string_view Trim(std::u16string_view text) {
  while (!text.empty() && text.front() <= u' ')
    text.remove_prefix(1);
  while (!text.empty() && text.back() <= u' ')
    text.remove_suffix(1);
  return text;
}

std::u16string DateText(const LocalDateTime& now) {
  char digits[16];
  std::snprintf(digits, sizeof digits, "%04d%02d%02d", now.year % 10000, now.month % 100,
                now.day % 100);
  return std::u16string(digits, digits + 8);
}

}  // namespace

std::u16string FolderPart(std::u16string_view path) {
  const std::size_t last = path.find_last_of(u"\\:");
  return last == std::u16string_view::npos ? std::u16string()
                                           : std::u16string(path.substr(0, last + 1));
}

std::u16string HostProgramFromCommand(std::u16string_view command) {
  if (command.starts_with(u'"')) {
    const std::size_t close = command.find(u'"', 1);
    if (close != std::u16string_view::npos) return std::u16string(command.substr(1, close - 1));
    command.remove_prefix(1);
  }
  return std::u16string(command.substr(0, command.find(u' ')));
}

std::u16string FindHostProgram(const ClassesRoot& classes) {
  const std::u16string type = classes.DefaultValue(u".JWW").value_or(u"");
  if (type.empty()) return {};
  return HostProgramFromCommand(
      classes.DefaultValue(type + u"\\shell\\open\\command").value_or(u""));
}

THostProgram LocateHostProgram(const ClassesRoot* classes, const std::u16string& exchangeFile,
                               const std::u16string& executableFolder) {
  if (std::u16string path = classes ? FindHostProgram(*classes) : std::u16string(); !path.empty()) {
    return {std::move(path), HostSource::kRegistry};
  }
  const std::u16string exchange = WindowsFileName(exchangeFile);
  const std::u16string executable = WindowsFileName(executableFolder);
  const std::pair<std::u16string, HostSource> folders[] = {
      {exchange.empty() ? exchange : FolderPart(exchange), HostSource::kExchangeFolder},
      {executable.empty() ? executable : AddPathDelimiter(executable),
       HostSource::kExecutableFolder},
  };
  for (const auto& [folder, source] : folders) {
    std::u16string path = folder + std::u16string(kHostProgramName);
    if (!folder.empty() && FileExists(path)) return {std::move(path), source};
  }
  return {};
}

std::u16string HostProgramLabel(const THostProgram& host) {
  switch (host.source) {
    case HostSource::kExchangeFolder:
      return host.path + u"（関連付けなし：交換ファイルのフォルダ）";
    case HostSource::kExecutableFolder:
      return host.path + u"（関連付けなし：本プログラムのフォルダ）";
    default:
      return host.path;
  }
}

std::u16string ReadAutoSaveDir(const std::u16string& settingsFile) {
  const std::u16string folder = FolderPart(settingsFile);
  TextFileLines file;
  if (!FileFound(settingsFile) || !LoadTextFile(HostFileName(settingsFile), file, kHostFileLimit)) {
    return folder;
  }
  std::vector<std::u16string> items;
  for (const std::u16string& line : file.lines) {
    const std::u16string_view trimmed = Trim(line);
    if (trimmed.empty() || trimmed.starts_with(u'#')) continue;
    if (UpperText(TextPart(trimmed, 0, 3)) == u"END") break;
    const int e = IndexOfText(u"=", line);
    if (e < 0) continue;
    const std::u16string key = UpperText(Trim(TextPart(line, 0, e)));
    const std::u16string_view value = Trim(std::u16string_view(line).substr(e + 1));
    if (key.empty() || value.empty()) continue;
    if (SplitCommaText(value, items) <= 0) continue;
    if (TextPart(key, 0, 11) != u"AUTOSAVEDIR") continue;
    std::u16string dir = items.front();
    if (const int star = IndexOfText(u"*", dir); star >= 0) dir = TextPart(dir, 0, star);
    return AddPathDelimiter(dir);
  }
  return folder;
}

std::u16string NewestPackFolder(const std::u16string& autoSaveDir, const Clock& clock) {
  const std::u16string pattern = autoSaveDir + DateText(clock.Now()) + u"-*.*";
  std::optional<FolderEntry> newest;
  for (FolderEntry& entry : FindEntries(pattern)) {
    if ((entry.attributes & kAttrDirectory) == 0) continue;
    if (!newest || entry.modified > newest->modified) newest = std::move(entry);
  }
  return newest ? newest->name : std::u16string();
}

}  // namespace vesk
