#include "search/image_resolution.h"

#include "data/text_helpers.h"
#include "platform/case_fold.h"
#include "platform/file_system.h"
#include "search/host_lookup.h"
#include "search/image_list.h"
#include "search/image_ref.h"

namespace vesk {

namespace {

constexpr std::u16string_view kUnknown = u"　";
constexpr std::u16string_view kPackPrefix = u"%temp%";
constexpr std::u16string_view kHiddenLayerNote = u"（非表示レイヤ）";
constexpr std::u16string_view kInBlockNote = u"（ブロック内）";

// Whether the drawing holds the packed picture `entry`: stored under that name, or compressed
// under that name with ".gz". Windows compares names without regard to case.
bool PackedInDrawing(const std::vector<std::u16string>& stored, std::u16string_view entry) {
  const std::u16string compressed = std::u16string(entry) + u".gz";
  for (const std::u16string& name : stored) {
    if (EqualFolded(name, entry) || EqualFolded(name, compressed)) return true;
  }
  return false;
}

}  // namespace

// Switches without a default: the compiler names any kind or reason left without its names.
std::string_view KindName(RefKind kind) {
  switch (kind) {
    case RefKind::kAbsolute:
      return "absolute";
    case RefKind::kNetwork:
      return "network";
    case RefKind::kPacked:
      return "packed";
    case RefKind::kRelative:
      return "relative";
    case RefKind::kRelativeUnsaved:
      return "relative_unsaved";
  }
  return "";
}

std::string_view ReasonName(MissingReason reason) {
  switch (reason) {
    case MissingReason::kNone:
      return "";
    case MissingReason::kPackedInDrawing:
      return "packed_in_drawing";
    case MissingReason::kFileNotFound:
      return "file_not_found";
    case MissingReason::kFolderNotFound:
      return "folder_not_found";
    case MissingReason::kNoPackFolderToday:
      return "no_pack_folder_today";
    case MissingReason::kAutoSaveDirMissing:
      return "auto_save_folder_missing";
    case MissingReason::kHostUnknown:
      return "host_program_unknown";
    case MissingReason::kUnsavedDrawing:
      return "unsaved_drawing";
  }
  return "";
}

std::u16string_view ReasonText(MissingReason reason) {
  switch (reason) {
    case MissingReason::kNone:
      return u"";
    case MissingReason::kPackedInDrawing:
      return u"図面に同梱されています";
    case MissingReason::kFileNotFound:
      return u"ファイルがありません";
    case MissingReason::kFolderNotFound:
      return u"フォルダがありません";
    case MissingReason::kNoPackFolderToday:
      return u"今日の画像同梱フォルダがありません";
    case MissingReason::kAutoSaveDirMissing:
      return u"自動保存フォルダがありません";
    case MissingReason::kHostUnknown:
      return u"Jw_cadの場所が分かりません";
    case MissingReason::kUnsavedDrawing:
      return u"図面が保存されていないため、相対パスの場所が分かりません";
  }
  return u"";
}

TPackingFolder PackingFolder(std::u16string_view hostProgram, std::u16string_view autoSaveDir,
                             bool autoSaveDirFound, std::u16string_view packFolder) {
  TPackingFolder pack;
  pack.dir = std::u16string(autoSaveDir) + std::u16string(packFolder) + u"\\";
  if (hostProgram.empty()) {
    pack.unusable = MissingReason::kHostUnknown;
  } else if (!autoSaveDirFound) {
    pack.unusable = MissingReason::kAutoSaveDirMissing;
  } else if (packFolder.empty()) {
    pack.unusable = MissingReason::kNoPackFolderToday;
  }
  return pack;
}

std::u16string TImageResolution::Line() const {
  std::u16string line = (name.empty() ? std::u16string(kUnknown) : name) +
                        std::u16string(kUnknown) + std::u16string(mark);
  if (hiddenLayer) line += kHiddenLayerNote;
  if (!inBlock.empty()) line += kInBlockNote;
  return line;
}

TImageResolution ResolveImageRef(const TSearchStr& hit, std::u16string_view drawingLabel,
                                 const TPackingFolder& pack) {
  TImageResolution r;
  const TImageRef size = ParseImageRef(hit.s);
  r.width = size.width;
  r.height = size.height;
  r.ringX = hit.x;
  r.ringY = hit.y;

  r.name = TextFrom(hit.s, 4);
  if (const int comma = IndexOfText(u",", r.name); comma >= 0) r.name = TextPart(r.name, 0, comma);
  // An empty name stands as one U+3000 in the list and in the path tested beside the drawing.
  const std::u16string listed = r.name.empty() ? std::u16string(kUnknown) : r.name;

  const bool network = IndexOfText(u"\\\\", listed) >= 0;
  if (network) {
    r.kind = RefKind::kNetwork;
    r.testedPath = listed;
  } else if (TextPart(listed, 1, 2) == u":\\") {
    r.kind = RefKind::kAbsolute;
    r.testedPath = listed;
  } else if (TextPart(listed, 0, 6) == kPackPrefix) {
    r.kind = RefKind::kPacked;
    const std::u16string entry = TextFrom(listed, 6);
    if (PackedInDrawing(pack.inDrawing, entry)) {
      r.mark = u"○";
      r.reason = MissingReason::kPackedInDrawing;
      return r;
    }
    r.testedPath = pack.dir + entry;
  } else if (drawingLabel == kNewDrawingLabel) {
    r.kind = RefKind::kRelativeUnsaved;
    r.mark = u"？";
    r.reason = MissingReason::kUnsavedDrawing;
    return r;
  } else {
    r.kind = RefKind::kRelative;
    r.testedPath = FolderPart(drawingLabel) + listed;
  }

  r.hostPath = HostPathText(HostFileName(r.testedPath));
  if (FileFound(r.testedPath)) {
    r.mark = network ? u"○※" : u"○";
    return r;
  }
  r.mark = network ? u"×※" : u"×";
  if (r.kind == RefKind::kPacked && pack.unusable != MissingReason::kNone) {
    r.reason = pack.unusable;
  } else if (!FolderExists(FolderPart(r.testedPath))) {
    r.reason = MissingReason::kFolderNotFound;
  } else {
    r.reason = MissingReason::kFileNotFound;
  }
  return r;
}

}  // namespace vesk
