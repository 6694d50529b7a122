/*
 * Finds the host program by trying clues in a fixed order, and reads the auto-save and packing
 * folders. LocateHostProgram builds a HostProgramLocator for a single lookup; a locator kept for
 * several drawings remembers the answers that do not depend on the drawing. Locate asks
 * BeforeDrawingFolders first, then the folders of the drawing at hand, then the fixed folders, and
 * stops at the first answer whose source is not kNone. ReadAutoSaveDir and NewestPackFolder stand
 * apart from this: the first gives the folder in which the second searches.
 */
#include "search/host_lookup.h"

#include <cstdio>
#include <optional>
#include <utility>
#include <vector>

#include "data/text_helpers.h"
#include "platform/executable_path.h"
#include "platform/file_system.h"
#include "platform/process_chain.h"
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

// The remainders hold the fields to four, two and two digits, so exactly eight characters are
// there to copy: 7 March 2024 gives "20240307".
std::u16string DateText(const LocalDateTime& now) {
  char digits[16];
  std::snprintf(digits, sizeof digits, "%04d%02d%02d", now.year % 10000, now.month % 100,
                now.day % 100);
  return std::u16string(digits, digits + 8);
}

// Where the host is installed when nobody chose another folder.
constexpr std::u16string_view kUsualHostFolders[] = {
    u"C:\\jww\\", u"C:\\Program Files (x86)\\jwcad\\", u"C:\\Program Files\\jwcad\\"};

// The length is tested first, because size() - 4 would wrap around on a shorter path.
bool EndsWithExe(std::u16string_view path) {
  return path.size() >= 4 && UpperText(path.substr(path.size() - 4)) == u".EXE";
}

// "X:\..." : a path that does not depend on a current folder.
bool IsAbsoluteWindowsPath(std::u16string_view path) {
  // Looks only at the second and third characters, so "C:\jww" passes while "C:jww" and
  // "\\server\share" do not.
  return TextPart(path, 1, 2) == u":\\";
}

// Whether the path names the host program: its file name is Jw_win.exe, in any letter case.
bool IsHostProgram(std::u16string_view path) {
  const std::size_t slash = path.find_last_of(u"\\/");
  const std::u16string_view name =
      slash == std::u16string_view::npos ? path : path.substr(slash + 1);
  return UpperText(name) == UpperText(kHostProgramName);
}

// The program the registry names for opening ".JWW" drawings; empty when none is found.
std::u16string RegisteredHostProgram(const ClassesRoot& classes,
                                     const std::function<bool(const std::u16string&)>& exists) {
  // Two steps: the default value of ".JWW" is a type name, and the open command is stored under
  // that type. A missing command becomes an empty text, for which HostProgramFromCommand returns
  // an empty path, that is, no program.
  const std::u16string type = classes.DefaultValue(u".JWW").value_or(u"");
  if (type.empty()) return {};
  return HostProgramFromCommand(
      classes.DefaultValue(type + u"\\shell\\open\\command").value_or(u""), exists);
}

}  // namespace

std::u16string FolderPart(std::u16string_view path) {
  // "/" does not count as a separator here, so Locate turns the exchange file into a Windows path
  // before it asks for the folder.
  const std::size_t last = path.find_last_of(u"\\:");
  return last == std::u16string_view::npos ? std::u16string()
                                           : std::u16string(path.substr(0, last + 1));
}

std::u16string HostProgramFromCommand(std::u16string_view command,
                                      const std::function<bool(const std::u16string&)>& exists) {
  if (command.starts_with(u'"')) {
    const std::size_t close = command.find(u'"', 1);
    if (close != std::u16string_view::npos) return std::u16string(command.substr(1, close - 1));
    // Without a closing quote the opening one is dropped and the rest is read as an unquoted
    // command.
    command.remove_prefix(1);
  }
  // Tries the whole line, then cuts at each blank from the right. For "C:\Program
  // Files\jwcad\Jw_win.exe %1" the whole line does not end in ".exe"; the cut before "%1" does and
  // is taken if the file exists. Searching from end - 1 steps past the blank just used, and the
  // test for 0 keeps that subtraction from wrapping.
  for (std::size_t end = command.size(); end != 0 && end != std::u16string_view::npos;
       end = command.rfind(u' ', end - 1)) {
    const std::u16string part(command.substr(0, end));
    if (EndsWithExe(part) && exists(part)) return part;
  }
  return std::u16string(command.substr(0, command.find(u' ')));
}

THostProgram LocateHostProgram(const THostClues& clues) {
  return HostProgramLocator(clues).Locate(clues.exchangeFile, clues.drawingFile);
}

HostProgramLocator::HostProgramLocator(THostClues clues) : clues_(std::move(clues)) {}

THostProgram HostProgramLocator::BeforeDrawingFolders() const {
  const auto exists = [](const std::u16string& path) { return FileExists(path); };
  if (std::u16string path =
          clues_.classes ? RegisteredHostProgram(*clues_.classes, exists) : std::u16string();
      !path.empty()) {
    return {std::move(path), HostSource::kRegistry};
  }
  // A value may name the program itself or its folder: "C:\jww" is tried as "C:\jww\Jw_win.exe".
  // Relative values are passed over, since their meaning would hang on the current folder.
  for (const std::u16string& value : clues_.settingsValues) {
    const std::u16string named(Trim(value));
    if (!IsAbsoluteWindowsPath(named)) continue;
    if (IsHostProgram(named) && FileExists(named)) return {named, HostSource::kHostSettings};
    if (std::u16string path = AddPathDelimiter(named) + std::u16string(kHostProgramName);
        FileExists(path)) {
      return {std::move(path), HostSource::kHostSettings};
    }
  }
  // The list runs from the nearest ancestor outwards, so the nearest host process wins. Its path
  // is taken without a look at the disk.
  for (const std::u16string& program : clues_.ancestors) {
    if (IsHostProgram(program)) return {program, HostSource::kParentProcess};
  }
  return {};
}

THostProgram HostProgramLocator::Locate(const std::u16string& exchangeFile,
                                        std::u16string_view drawingFile) {
  // An empty optional means "not asked yet", while a stored kNone means "asked, nothing found";
  // the rules are therefore not run again after a failure.
  if (!before_) before_ = BeforeDrawingFolders();
  if (before_->source != HostSource::kNone) return *before_;
  const std::u16string exchange = WindowsFileName(exchangeFile);
  const HostFolder drawingFolders[] = {
      {exchange.empty() ? exchange : FolderPart(exchange), HostSource::kExchangeFolder},
      {IsAbsoluteWindowsPath(drawingFile) ? FolderPart(drawingFile) : std::u16string(),
       HostSource::kDrawingFolder},
  };
  // This answer is not kept as a whole, because the next drawing may lie in another folder.
  if (THostProgram host = FirstHolding(drawingFolders); host.source != HostSource::kNone)
    return host;
  // Worked out only when a drawing's own folders fail, then reused for later drawings, even if
  // nothing was found.
  if (!after_) {
    const std::u16string executable = WindowsFileName(clues_.executableFolder);
    std::vector<HostFolder> folders = {
        {executable.empty() ? executable : AddPathDelimiter(executable),
         HostSource::kExecutableFolder}};
    for (const std::u16string_view usual : kUsualHostFolders)
      folders.push_back({std::u16string(usual), HostSource::kUsualFolder});
    after_ = FirstHolding(folders);
  }
  return *after_;
}

THostProgram HostProgramLocator::FirstHolding(std::span<const HostFolder> folders) {
  for (const HostFolder& folder : folders) {
    std::u16string path = folder.folder + std::u16string(kHostProgramName);
    if (folder.folder.empty()) continue;
    // The map stores its own copy of the path, so moving path out below leaves the key intact. A
    // missing file is remembered too: a program copied there later is not noticed by this locator.
    const auto [known, added] = found_.try_emplace(path);
    if (added) known->second = FileExists(path);
    if (known->second) return {std::move(path), folder.source};
  }
  return {};
}

THostClues MachineHostClues(const ClassesRoot* classes, std::u16string exchangeFile,
                            std::u16string drawingFile) {
  THostClues clues;
  // Only the pointer is kept, so the registry object must outlive these clues and a locator made
  // from them.
  clues.classes = classes;
  clues.settingsValues = HostSettingsValues();
  clues.ancestors = AncestorPrograms();
  clues.exchangeFile = std::move(exchangeFile);
  clues.drawingFile = std::move(drawingFile);
  clues.executableFolder = HostPathText(ExecutableFolder());
  return clues;
}

std::u16string HostProgramLabel(const THostProgram& host) {
  switch (host.source) {
    case HostSource::kNone:
      return u"（Jw_cadが見つかりません：同梱画像は確認できません）";
    case HostSource::kRegistry:
      return host.path;
    case HostSource::kHostSettings:
      return host.path + u"（関連付けなし：Jw_cadの設定）";
    case HostSource::kParentProcess:
      return host.path + u"（関連付けなし：起動元のJw_cad）";
    case HostSource::kExchangeFolder:
      return host.path + u"（関連付けなし：交換ファイルのフォルダ）";
    case HostSource::kDrawingFolder:
      return host.path + u"（関連付けなし：図面のフォルダ）";
    case HostSource::kExecutableFolder:
      return host.path + u"（関連付けなし：本プログラムのフォルダ）";
    case HostSource::kUsualFolder:
      return host.path + u"（関連付けなし：既定のインストール先）";
  }
  // Reached only by a value outside the enumeration. With no default label in the switch,
  // compilers can warn when a new source has no text.
  return host.path;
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
    // Whatever begins with "END", in any letter case, ends the scan, so a key further down has no
    // effect.
    if (UpperText(TextPart(trimmed, 0, 3)) == u"END") break;
    // The position is taken in the untrimmed line, so the key and the value must be cut from line
    // and not from trimmed.
    const int e = IndexOfText(u"=", line);
    if (e < 0) continue;
    const std::u16string key = UpperText(Trim(TextPart(line, 0, e)));
    const std::u16string_view value = Trim(std::u16string_view(line).substr(e + 1));
    if (key.empty() || value.empty()) continue;
    if (SplitCommaText(value, items) <= 0) continue;
    // Only the first 11 characters of the key are compared, so a longer key that begins the same
    // way matches as well.
    if (TextPart(key, 0, 11) != u"AUTOSAVEDIR") continue;
    std::u16string dir = items.front();
    // Of the comma-separated items only the first counts, and it is cut at a wildcard:
    // "C:\save\*.jww,3" leads to "C:\save\".
    if (const int star = IndexOfText(u"*", dir); star >= 0) dir = TextPart(dir, 0, star);
    return AddPathDelimiter(dir);
  }
  return folder;
}

std::u16string NewestPackFolder(const std::u16string& autoSaveDir, const Clock& clock) {
  // The date is appended directly, so autoSaveDir must end in a separator: "C:\save\" on 7 March
  // 2024 gives "C:\save\20240307-*.*".
  const std::u16string pattern = autoSaveDir + DateText(clock.Now()) + u"-*.*";
  std::optional<FolderEntry> newest;
  for (FolderEntry& entry : FindEntries(pattern)) {
    if ((entry.attributes & kAttrDirectory) == 0) continue;
    // Age is judged by the modification time, not by the name. The strict comparison lets the
    // first listed of equal entries stay.
    if (!newest || entry.modified > newest->modified) newest = std::move(entry);
  }
  return newest ? newest->name : std::u16string();
}

}  // namespace vesk
