// Where the host keeps its program, its auto-save folder and today's packing folders.
#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/clock.h"
#include "platform/registry.h"

namespace vesk {

// Everything up to and including the last "\" or ":" of a path; empty when it has neither.
std::u16string FolderPart(std::u16string_view path);

// The host program's path from the command line that opens its drawings: a quoted path is
// taken whole, blanks included. An unquoted one with blanks is read as Windows reads it: the
// longest part before a blank (or the whole line) that ends in ".exe" and names an existing file;
// when none does, the part before the first blank.
std::u16string HostProgramFromCommand(std::u16string_view command,
                                      const std::function<bool(const std::u16string&)>& exists);

// Where the host program was found, in the order the rules are tried.
enum class HostSource {
  kNone,              // nowhere: packed pictures cannot be located
  kRegistry,          // the ".JWW" file association
  kHostSettings,      // a value of the host's own settings key that names its program or folder
  kParentProcess,     // the program that started the BAT that started this one
  kExchangeFolder,    // Jw_win.exe beside the exchange file (the host runs the BAT there)
  kDrawingFolder,     // Jw_win.exe in the drawing's folder
  kExecutableFolder,  // Jw_win.exe beside this program
  kUsualFolder,       // Jw_win.exe in one of the folders the host is usually installed in
};

struct THostProgram {
  std::u16string path;  // a Windows path; empty when none was found
  HostSource source = HostSource::kNone;
};

inline constexpr std::u16string_view kHostProgramName = u"Jw_win.exe";

// What the host program is looked for in.
struct THostClues {
  const ClassesRoot* classes = nullptr;        // the registry; null: no association
  std::vector<std::u16string> settingsValues;  // the string values of the host's settings key
  std::vector<std::u16string> ancestors;       // the programs that started this one, nearest first
  std::u16string exchangeFile;                 // the exchange file (Windows or host path)
  std::u16string drawingFile;       // the drawing it came from (Windows path); may be empty
  std::u16string executableFolder;  // this program's folder (host path)
};

// The host program, by the first rule that finds it: the program the registry names for opening
// ".JWW" drawings; a settings value naming Jw_win.exe or a folder that holds it; an ancestor
// process that is Jw_win.exe; Jw_win.exe in the exchange file's folder, the drawing's folder, the
// executable's folder or a usual install folder (C:\jww, C:\Program Files (x86)\jwcad,
// C:\Program Files\jwcad). A copied (not installed) host leaves no association, and without its
// folder no packed picture is found.
THostProgram LocateHostProgram(const THostClues& clues);

// The host program of each drawing of a run, found as LocateHostProgram finds it: the rules that do
// not look at the drawing are followed once per locator, at the first drawing that needs them, and
// their answer is kept; so is whether a folder holds Jw_win.exe. The rules that look at the
// exchange file's and the drawing's folders are followed for each drawing.
class HostProgramLocator {
 public:
  // `clues` without the exchange file and the drawing, which each Locate gives.
  explicit HostProgramLocator(THostClues clues);
  THostProgram Locate(const std::u16string& exchangeFile, std::u16string_view drawingFile);

 private:
  // By the association, the host's settings or the processes that started this one.
  THostProgram BeforeDrawingFolders() const;
  // A folder that may hold Jw_win.exe (empty for none) and the rule that looks there.
  struct HostFolder {
    std::u16string folder;
    HostSource source;
  };
  // Jw_win.exe in the first of `folders` that holds it; none when none does.
  THostProgram FirstHolding(std::span<const HostFolder> folders);

  THostClues clues_;
  std::optional<THostProgram> before_;              // by the rules before the drawing's folders
  std::optional<THostProgram> after_;               // by the rules after them
  std::unordered_map<std::u16string, bool> found_;  // by path: whether Jw_win.exe is there
};

// The clues this machine gives: the registry as given, the host's settings key, the processes
// that started this one and this program's folder, with the exchange file and its drawing.
THostClues MachineHostClues(const ClassesRoot* classes, std::u16string exchangeFile,
                            std::u16string drawingFile);

// The host program label: the path, followed by which rule found it when not the registry; when
// none found it, what that means for packed pictures.
std::u16string HostProgramLabel(const THostProgram& host);

// Said once, in the list header's tooltip, when no rule found the host program.
inline constexpr std::u16string_view kHostNotFoundNote =
    u"Jw_cad（Jw_win.exe）が見つかりません。関連付け・Jw_cadの設定・起動元・交換ファイルや図面の"
    u"フォルダ・既定のインストール先のどれにもありませんでした。このため、図面に同梱された画像"
    u"（%temp%で始まる名前）の一時フォルダは確認できず、それらは×になります。";

// The auto-save folder named by the AUTOSAVEDIR key of the host's settings file, with a trailing
// "\"; the settings file's own folder when the file, or the key, is missing.
std::u16string ReadAutoSaveDir(const std::u16string& settingsFile);

// The name of the newest folder made today (local date) in the auto-save folder whose name is
// the date "yyyymmdd" followed by "-"; the first listed of equally new ones; empty when none.
std::u16string NewestPackFolder(const std::u16string& autoSaveDir, const Clock& clock);

}  // namespace vesk
