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

// One row per kind, in the enum's order: its name in the command line's data.
struct KindRow {
  RefKind kind;
  std::string_view name;
};
constexpr KindRow kKinds[] = {
    {RefKind::kAbsolute, "absolute"},
    {RefKind::kNetwork, "network"},
    {RefKind::kPacked, "packed"},
    {RefKind::kRelative, "relative"},
    {RefKind::kRelativeUnsaved, "relative_unsaved"},
    {RefKind::kRelativeNoFolder, "relative_no_folder"},
};

// One row per reason, in the enum's order: its name in the command line's data and its text in
// the list's tooltip.
struct ReasonRow {
  MissingReason reason;
  std::string_view name;
  std::u16string_view text;
};
constexpr ReasonRow kReasons[] = {
    {MissingReason::kNone, "", u""},
    {MissingReason::kPackedInDrawing, "packed_in_drawing", u"図面に同梱されています"},
    {MissingReason::kFileNotFound, "file_not_found", u"ファイルがありません"},
    {MissingReason::kFolderNotFound, "folder_not_found", u"フォルダがありません"},
    {MissingReason::kNoPackFolderToday, "no_pack_folder_today",
     u"今日の画像同梱フォルダがありません"},
    {MissingReason::kAutoSaveDirMissing, "auto_save_folder_missing",
     u"自動保存フォルダがありません"},
    {MissingReason::kHostUnknown, "host_program_unknown", u"Jw_cadの場所が分かりません"},
    {MissingReason::kUnsavedDrawing, "unsaved_drawing",
     u"図面が保存されていないため、相対パスの場所が分かりません"},
    {MissingReason::kNoDrawingFolder, "no_drawing_folder",
     u"図面のフォルダが分からないため、相対パスの場所が分かりません"},
};

// Each table holds every value up to the enum's last, each in its own row.
template <typename Row, std::size_t N, typename Enum>
constexpr bool RowPerValue(const Row (&rows)[N], Enum Row::*key, Enum last) {
  if (N != static_cast<std::size_t>(last) + 1) return false;
  for (std::size_t i = 0; i < N; ++i) {
    if (static_cast<std::size_t>(rows[i].*key) != i) return false;
  }
  return true;
}
static_assert(RowPerValue(kKinds, &KindRow::kind, RefKind::kRelativeNoFolder));
static_assert(RowPerValue(kReasons, &ReasonRow::reason, MissingReason::kNoDrawingFolder));

}  // namespace

std::string_view KindName(RefKind kind) {
  return kKinds[static_cast<std::size_t>(kind)].name;
}

std::string_view ReasonName(MissingReason reason) {
  return kReasons[static_cast<std::size_t>(reason)].name;
}

std::u16string_view ReasonText(MissingReason reason) {
  return kReasons[static_cast<std::size_t>(reason)].text;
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
                                 const TPackingFolder& pack,
                                 const std::filesystem::path& drawingFolder) {
  TImageResolution r;
  const TImageRef size = ParseImageRef(hit.s);
  r.width = size.width;
  r.height = size.height;
  r.ringX = hit.x;
  r.ringY = hit.y;

  r.name = ListedImageName(hit.s);
  // An empty name stands as one U+3000 in the list and in the path tested beside the drawing.
  const std::u16string listed = r.name.empty() ? std::u16string(kUnknown) : r.name;

  const bool network = IndexOfText(u"\\\\", listed) >= 0;
  std::filesystem::path host;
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
    if (pack.unusable == MissingReason::kHostUnknown) {
      // Without the host program there is no auto-save folder, and what stands in its place is
      // no path: nothing is tested, so the result does not depend on the current folder.
      r.mark = u"×";
      r.reason = pack.unusable;
      return r;
    }
  } else if (drawingLabel == kNewDrawingLabel) {
    r.kind = RefKind::kRelativeUnsaved;
    r.mark = u"？";
    r.reason = MissingReason::kUnsavedDrawing;
    return r;
  } else if (const std::u16string folder = FolderPart(drawingLabel);
             folder.empty() && drawingFolder.empty()) {
    r.kind = RefKind::kRelativeNoFolder;
    r.mark = u"？";
    r.reason = MissingReason::kNoDrawingFolder;
    return r;
  } else {
    r.kind = RefKind::kRelative;
    if (!folder.empty()) r.testedPath = folder + listed;
    // A drawing file read here: its pictures lie beside it whatever Windows name it has.
    if (!drawingFolder.empty()) host = HostFileBeside(drawingFolder, listed);
  }

  if (host.empty()) host = HostFileName(r.testedPath);
  r.hostPath = HostPathText(host);
  if (HostKindOf(host) == HostKind::kFile) {
    r.mark = network ? u"○※" : u"○";
    return r;
  }
  r.mark = network ? u"×※" : u"×";
  if (r.kind == RefKind::kPacked && pack.unusable != MissingReason::kNone) {
    r.reason = pack.unusable;
  } else if (host.empty() || HostKindOf(host.parent_path()) != HostKind::kFolder) {
    r.reason = MissingReason::kFolderNotFound;
  } else {
    r.reason = MissingReason::kFileNotFound;
  }
  return r;
}

}  // namespace vesk
