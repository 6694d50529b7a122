// How one image reference was resolved: which file was tested, what was found, and why a picture
// is missing. The search makes one record per listed reference; every front end shows these.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "search/search_hits.h"

namespace vesk {

// How the reference names its file.
enum class RefKind {
  kAbsolute,          // "C:\img\a.jpg"
  kNetwork,           // holds "\\": a network share
  kPacked,            // "%temp%…": the host's packing folder of today
  kRelative,          // relative to the drawing's folder
  kRelativeUnsaved,   // relative, but the drawing was never saved: no folder is known
  kRelativeNoFolder,  // relative, but the drawing's name holds no folder to count from
};

// Why a picture is not where the reference points, or kNone when it was found there;
// kPackedInDrawing says where a found picture is.
enum class MissingReason {
  kNone,
  kPackedInDrawing,     // found: the drawing file holds the picture
  kFileNotFound,        // the folder is there, the file is not
  kFolderNotFound,      // not even the file's folder is there
  kNoPackFolderToday,   // the auto-save folder holds no packing folder made today
  kAutoSaveDirMissing,  // the host's auto-save folder does not exist
  kHostUnknown,         // the host program, and so its packing folder, is unknown
  kUnsavedDrawing,      // a relative name in a drawing that was never saved
  kNoDrawingFolder,     // a relative name, and the drawing's name gives no folder
};

// Stable names for machine-readable output: "absolute", "file_not_found", …
std::string_view KindName(RefKind kind);
std::string_view ReasonName(MissingReason reason);
// What a person is told, in the window's language; empty for kNone.
std::u16string_view ReasonText(MissingReason reason);

// What packed names resolve against.
struct TPackingFolder {
  std::u16string dir;                             // auto-save folder + packing folder + "\"
  MissingReason unusable = MissingReason::kNone;  // why no packed picture can be found there
  // The pictures packed into the drawing file being checked, as it stores their names (with
  // ".gz" when compressed); empty for an exchange file.
  std::vector<std::u16string> inDrawing;
};

// The packing folder of a search: unusable when the host program is unknown, its auto-save folder
// is missing, or it holds no packing folder made today.
TPackingFolder PackingFolder(std::u16string_view hostProgram, std::u16string_view autoSaveDir,
                             bool autoSaveDirFound, std::u16string_view packFolder);

struct TImageResolution {
  std::u16string name;  // the file name as the reference writes it; may be empty
  RefKind kind = RefKind::kAbsolute;
  std::u16string testedPath;  // the Windows path tested; empty when none could be made
  std::u16string hostPath;    // the file that path names on this machine; empty when none
  std::u16string_view mark;   // "○", "×", "？", "○※" or "×※"
  MissingReason reason = MissingReason::kNone;
  double width = 0;  // the picture's size from the reference; 0 when it gives none
  double height = 0;
  double ringX = 0;  // where its ring is drawn: the text's base point as stored
  double ringY = 0;
  bool hiddenLayer = false;  // the reference lies on a hidden layer of the drawing file
  std::u16string inBlock;    // the block definition of the drawing file that holds it, if any

  bool Found() const {
    return reason == MissingReason::kNone || reason == MissingReason::kPackedInDrawing;
  }
  // The result list's line: the name (a U+3000 when empty), U+3000 and the mark; for a reference
  // on a hidden layer followed by "（非表示レイヤ）", for one inside a block by "（ブロック内）".
  std::u16string Line() const;
};

// Resolves the reference of a text hit: an absolute or network name as it is, a "%temp%" name
// among the pictures packed in the drawing file, else in the packing folder, any other name in the
// drawing's folder; then tests that the file exists. The drawing's folder is drawingFolder, the
// host folder a drawing file was read from, when known; else the folder of drawingLabel (the
// drawing file as the host names it). A relative name cannot be located in a new drawing
// ("(新規)") or when drawingLabel holds no folder: never in the current folder.
TImageResolution ResolveImageRef(const TSearchStr& hit, std::u16string_view drawingLabel,
                                 const TPackingFolder& pack,
                                 const std::filesystem::path& drawingFolder = {});

}  // namespace vesk
