// Where a missing picture may be now: files of the same name near the drawing, ranked by where
// they were found and by how much of the reference's path they repeat.
#pragma once

#include <chrono>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/host_folder.h"

namespace vesk {

// Where a candidate was found, in ranked order.
enum class CandidatePlace {
  kDrawingFolder,  // the drawing's folder and its subfolders
  kPictureFolder,  // a folder that holds another picture of the drawing that was found
  kParentFolder,   // the parent of the drawing's folder
  kPackingFolder,  // a packing folder under the auto-save folder (for "%temp%" names)
};

// Stable name for machine-readable output: "drawing_folder", …
std::string_view PlaceName(CandidatePlace place);

struct ImageCandidate {
  std::u16string path;  // the file's Windows path
  CandidatePlace place = CandidatePlace::kDrawingFolder;
  int sharedParts = 1;  // trailing path parts shared with the reference, the file name included
  int start = 0;        // the position of the folder where the walk began, in walking order
  int depth = 0;        // folders below that folder
};

struct CandidateLimits {
  int depth = 6;                         // folders below each starting folder
  std::int64_t entries = 200'000;        // folder entries read in all
  std::chrono::milliseconds time{2000};  // time spent walking
};

// Which limits cut the search short.
struct CandidateCuts {
  bool depth = false;    // a folder at the depth limit had subfolders
  bool entries = false;  // the entry limit stopped the walk
  bool time = false;     // the time limit stopped the walk
  bool stopped = false;  // Stop() ended it
  bool Any() const { return depth || entries || time || stopped; }
};

// A missing reference to find.
struct CandidateTarget {
  std::u16string name;  // as the reference names the file, without a "%temp%" prefix
  bool packed = false;  // a "%temp%" name: the packing folders are searched too
};

// Where to look. Folders are Windows paths; empty ones are left out.
struct CandidateFolders {
  std::u16string drawingFolder;                // with or without a trailing "\"
  std::vector<std::u16string> pictureFolders;  // folders of the pictures that were found
  std::u16string autoSaveFolder;               // whose "yyyymmdd-…" folders are packing folders
};

// The search over every place, resumable so that a window can walk in slices between events.
// Each folder is read once for all targets; a folder reached a second time (through a link, or
// inside a later starting folder) is not read again. Links are followed only to folders inside
// the tree where the walk began.
class CandidateSearch {
 public:
  CandidateSearch(std::vector<CandidateTarget> targets, const CandidateFolders& folders,
                  CandidateLimits limits = {});
  ~CandidateSearch();
  CandidateSearch(const CandidateSearch&) = delete;
  CandidateSearch& operator=(const CandidateSearch&) = delete;

  // Walks for about `slice` (at least one folder); false once the search is over.
  bool Step(std::chrono::steady_clock::duration slice);
  // Walks to the end.
  void Run();
  // Ends the search where it stands.
  void Stop();
  bool Done() const;

  // The candidates of a target found so far, best first: by place, then by more shared trailing
  // parts, then by the walking order of the starting folders (the newest packing folder first),
  // then by less depth, then by path.
  const std::vector<ImageCandidate>& Candidates(std::size_t target) const;
  CandidateCuts Cuts() const { return cuts_; }
  std::int64_t Entries() const { return entries_; }
  int UnreadableFolders() const { return unreadable_; }

 private:
  struct Start;
  struct Folder {
    HostText host;  // resolved
    std::u16string windows;
    int depth = 0;
  };

  bool NextStart();
  void ReadFolder(const Folder& folder, std::chrono::steady_clock::time_point deadline);
  void Found(std::size_t target, const Folder& folder, std::u16string_view name);

  std::vector<CandidateTarget> targets_;
  std::vector<std::vector<ImageCandidate>> candidates_;
  std::unordered_map<std::u16string, std::vector<std::size_t>> byName_;  // folded file name
  std::vector<Start> starts_;
  std::size_t nextStart_ = 0;
  const Start* start_ = nullptr;  // the walk under way
  HostText startHost_;            // its folder, resolved
  std::deque<Folder> queue_;      // breadth first: shallow folders before deep ones
  std::unordered_set<HostText> visited_;
  CandidateLimits limits_;
  CandidateCuts cuts_;
  std::chrono::steady_clock::duration spent_{};
  std::int64_t entries_ = 0;
  int unreadable_ = 0;
  bool done_ = false;
  std::u16string folded_;  // work buffer
};

}  // namespace vesk
