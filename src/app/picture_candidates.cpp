/*
 * Turns the missing references of a search result into a candidate search, and its findings into
 * text. Start builds one target per wanted reference and gathers folders only when there are
 * targets; both go into the CandidateSearch. targetOf_ ties a reference's index to its target, so
 * that Of can answer by reference although some references have no target.
 */
#include "app/picture_candidates.h"

#include <algorithm>

#include "platform/case_fold.h"
#include "search/host_lookup.h"
#include "search/image_list.h"

namespace vesk {

namespace {

constexpr std::u16string_view kPackPrefix = u"%temp%";

std::vector<CandidateTarget> Targets(const ImageSearchResult& result,
                                     std::vector<std::optional<std::size_t>>& targetOf) {
  std::vector<CandidateTarget> targets;
  targetOf.clear();
  for (const ListedReference& listed : result.references) {
    const TImageResolution& r = listed.resolution;
    if (!WantsCandidates(r)) {
      targetOf.emplace_back();
      continue;
    }
    // The size before the append is the new target's index: for references found, missing,
    // missing, targetOf becomes empty, 0, 1.
    targetOf.emplace_back(targets.size());
    CandidateTarget& t = targets.emplace_back();
    t.packed = r.kind == RefKind::kPacked;
    // A packed name must be at least as long as the prefix, since substr throws otherwise.
    t.name = t.packed ? r.name.substr(kPackPrefix.size()) : r.name;
  }
  // Nothing searched for: no target, so the search ends before it reads a folder.
  if (targets.empty()) targetOf.clear();
  return targets;
}

CandidateFolders Folders(const ImageSearchResult& result, std::u16string_view drawingLabel) {
  CandidateFolders folders;
  if (drawingLabel != kNewDrawingLabel) folders.drawingFolder = FolderPart(drawingLabel);
  for (const ListedReference& listed : result.references) {
    const TImageResolution& r = listed.resolution;
    if (r.reason != MissingReason::kNone || r.testedPath.empty()) continue;
    const std::u16string folder = FolderPart(r.testedPath);
    // Compared by EqualFolded, so that a folder shared by several pictures is listed once.
    const bool known = std::ranges::any_of(
        folders.pictureFolders, [&folder](const auto& f) { return EqualFolded(f, folder); });
    if (!folder.empty() && !known) folders.pictureFolders.push_back(folder);
  }
  folders.autoSaveFolder = result.autoSaveDir;
  return folders;
}

}  // namespace

bool WantsCandidates(const TImageResolution& r) {
  return !r.Found() && !r.name.empty();
}

CandidateSearch PictureCandidates::Start(const ImageSearchResult& result,
                                         std::u16string_view drawingLabel, CandidateLimits limits,
                                         std::vector<std::optional<std::size_t>>& targetOf) {
  std::vector<CandidateTarget> targets = Targets(result, targetOf);
  // Nothing missing: the folders are not even gathered.
  const CandidateFolders folders =
      targets.empty() ? CandidateFolders{} : Folders(result, drawingLabel);
  // The emptiness test above has to come before this move.
  return CandidateSearch(std::move(targets), folders, limits);
}

// targetOf_ must stay declared before search_: members are built in the order of declaration, and
// Start fills targetOf_ while search_ is being built.
PictureCandidates::PictureCandidates(const ImageSearchResult& result,
                                     std::u16string_view drawingLabel, CandidateLimits limits)
    : search_(Start(result, drawingLabel, limits, targetOf_)) {}

const std::vector<ImageCandidate>* PictureCandidates::Of(std::size_t reference) const {
  // The size test also covers the emptied targetOf_ of a search without targets.
  if (reference >= targetOf_.size() || !targetOf_[reference]) return nullptr;
  return &search_.Candidates(*targetOf_[reference]);
}

std::u16string CandidateCutText(const CandidateCuts& cuts) {
  std::u16string why;
  const auto add = [&why](bool cut, std::u16string_view text) {
    if (!cut) return;
    if (!why.empty()) why += u"、";
    why += text;
  };
  add(cuts.depth, u"フォルダの深さの上限");
  add(cuts.entries, u"項目数の上限");
  add(cuts.time, u"時間の上限");
  add(cuts.stopped, u"中止");
  // Cuts by depth and time together give 候補の検索はフォルダの深さの上限、時間の上限で打ち切りました.
  return why.empty() ? why : u"候補の検索は" + why + u"で打ち切りました";
}

std::vector<std::u16string> CandidateLines(const std::vector<ImageCandidate>& candidates,
                                           std::size_t most) {
  std::vector<std::u16string> lines;
  // The list comes best first, so stopping at `most` drops the weakest candidates.
  for (std::size_t i = 0; i < candidates.size() && i < most; ++i)
    lines.push_back(std::u16string(kCandidatePrefix) + candidates[i].path);
  return lines;
}

}  // namespace vesk
