/*
 * Searches for files that bear the names of missing pictures, walking folders breadth first from
 * an ordered list of starting folders. The constructor indexes the targets by folded file name and
 * collects the starts. Step takes folders from queue_ and calls NextStart when it runs empty;
 * ReadFolder queues subfolders and hands matching files to Found, which keeps each target's list
 * sorted. visited_ spans all starts, so a folder belongs to the first walk that reaches it. Once
 * done_ is set, no further folder is read.
 */
#include "search/image_candidates.h"

#include <algorithm>
#include <utility>

#include "platform/case_fold.h"
#include "platform/file_system.h"

namespace vesk {

namespace {

using Clock = std::chrono::steady_clock;

bool IsSeparator(char16_t c) {
  return c == u'\\' || c == u'/';
}

// A path made only of separators comes back empty, and the constructor then leaves it out as a
// starting folder.
std::u16string_view WithoutTrailingSeparators(std::u16string_view path) {
  while (!path.empty() && IsSeparator(path.back()))
    path.remove_suffix(1);
  return path;
}

// The path's names, last first; "." and empty names left out.
std::vector<std::u16string_view> NamesFromEnd(std::u16string_view path) {
  // The names are views into path, so its characters must outlive the result. For "a\b.png" the
  // first round takes "b.png" from position 2 and sets end to 1; the second takes "a".
  std::vector<std::u16string_view> names;
  std::size_t end = path.size();
  while (end > 0) {
    std::size_t begin = end;
    while (begin > 0 && !IsSeparator(path[begin - 1]))
      --begin;
    const std::u16string_view name = path.substr(begin, end - begin);
    if (!name.empty() && name != u".") names.push_back(name);
    end = begin == 0 ? 0 : begin - 1;
  }
  return names;
}

// Counts equal names from the end and stops at the first difference: "D:\work\pic\a.png" against
// "E:\new\PIC\A.png" gives 2, for the file name and "pic".
int SharedTrailingParts(std::u16string_view reference, std::u16string_view candidate) {
  const std::vector<std::u16string_view> a = NamesFromEnd(reference);
  const std::vector<std::u16string_view> b = NamesFromEnd(candidate);
  int shared = 0;
  while (shared < static_cast<int>(std::min(a.size(), b.size())) &&
         EqualFolded(a[static_cast<std::size_t>(shared)], b[static_cast<std::size_t>(shared)])) {
    ++shared;
  }
  return shared;
}

// Packing folders are named with the date they were made, "yyyymmdd-…".
bool IsPackingFolderName(std::u16string_view name) {
  // The length test must come first, since name[8] is read next.
  if (name.size() < 9 || name[8] != u'-') return false;
  return std::all_of(name.begin(), name.begin() + 8,
                     [](char16_t c) { return c >= u'0' && c <= u'9'; });
}

// Strict order for the sorted insertion in Found. Places compare by their position in the
// enumeration, so reordering CandidatePlace changes the ranking. The paths are folded only when
// all the numbers tie, and the raw path settles names that differ in letter case alone.
bool Ranks(const ImageCandidate& a, const ImageCandidate& b) {
  if (a.place != b.place) return a.place < b.place;
  if (a.sharedParts != b.sharedParts) return a.sharedParts > b.sharedParts;
  if (a.start != b.start) return a.start < b.start;
  if (a.depth != b.depth) return a.depth < b.depth;
  const std::u16string fa = Folded(a.path);
  const std::u16string fb = Folded(b.path);
  return fa != fb ? fa < fb : a.path < b.path;
}

// Reading the clock once in 256 entries keeps its cost low, yet lets the deadline interrupt the
// listing of a very large folder.
constexpr int kEntriesBetweenClockReads = 256;

// folder + separator + name; a host path ("/home/…", for a drawing that no Wine drive holds)
// keeps its own separator.
std::u16string JoinWindowsPath(const std::u16string& folder, std::u16string_view name) {
  std::u16string path;
  path.reserve(folder.size() + 1 + name.size());
  path = folder;
  path += !folder.empty() && folder[0] == u'/' ? u'/' : u'\\';
  path += name;
  return path;
}

}  // namespace

std::string_view PlaceName(CandidatePlace place) {
  switch (place) {
    case CandidatePlace::kDrawingFolder:
      return "drawing_folder";
    case CandidatePlace::kPictureFolder:
      return "picture_folder";
    case CandidatePlace::kParentFolder:
      return "parent_folder";
    case CandidatePlace::kPackingFolder:
      return "packing_folder";
  }
  return "";
}

struct CandidateSearch::Start {
  std::u16string windows;  // without trailing separators
  CandidatePlace place;
};

// candidates_ is sized from the member targets_, which is declared earlier and so already filled;
// the parameter of nearly the same name has been moved from by then.
CandidateSearch::CandidateSearch(std::vector<CandidateTarget> targets,
                                 const CandidateFolders& folders, CandidateLimits limits)
    : targets_(std::move(targets)), candidates_(targets_.size()), limits_(limits) {
  bool anyPacked = false;
  for (std::size_t t = 0; t < targets_.size(); ++t) {
    // A name that ends in a separator, or in "..", names a folder: there is no file to find.
    const std::u16string_view name = targets_[t].name;
    const std::vector<std::u16string_view> names = NamesFromEnd(name);
    if (names.empty() || IsSeparator(name.back()) || names[0] == u"..") continue;
    // Several references may share a file name, so each key holds a list of target indexes.
    byName_[Folded(names[0])].push_back(t);
    anyPacked = anyPacked || targets_[t].packed;
  }
  if (byName_.empty()) {
    done_ = true;
    return;
  }
  const auto add = [this](std::u16string_view folder, CandidatePlace place) {
    // Even "D:\" is stored as "D:", so that JoinWindowsPath adds exactly one separator; NextStart
    // puts the "\" back for the mapping.
    const std::u16string_view trimmed = WithoutTrailingSeparators(folder);
    if (!trimmed.empty()) starts_.push_back({std::u16string(trimmed), place});
  };
  // The order of these calls is the walking order. The drawing's folder must come before its
  // parent: folders are read once, and files near the drawing would otherwise be credited to
  // kParentFolder.
  add(folders.drawingFolder, CandidatePlace::kDrawingFolder);
  for (const std::u16string& folder : folders.pictureFolders)
    add(folder, CandidatePlace::kPictureFolder);
  const std::u16string_view drawing = WithoutTrailingSeparators(folders.drawingFolder);
  // A drawing in a drive root is trimmed to "D:", which has no separator left and so adds no
  // parent.
  if (const std::size_t cut = drawing.find_last_of(u"\\/"); cut != std::u16string_view::npos) {
    const std::u16string_view parent = drawing.substr(0, cut);
    // "D:" alone names the current folder of drive D, not its root.
    add(parent.size() == 2 && parent[1] == u':' ? drawing.substr(0, cut + 1) : parent,
        CandidatePlace::kParentFolder);
  }
  if (anyPacked && !folders.autoSaveFolder.empty()) {
    const std::u16string autoSave(WithoutTrailingSeparators(folders.autoSaveFolder));
    std::vector<std::u16string> packs;
    for (const FolderEntry& e : FindEntries(JoinWindowsPath(autoSave, u"*"))) {
      if ((e.attributes & kAttrDirectory) != 0 && IsPackingFolderName(e.name))
        packs.push_back(e.name);
    }
    // Newest first: the names begin with the date.
    std::sort(packs.rbegin(), packs.rend());
    for (const std::u16string& pack : packs)
      add(JoinWindowsPath(autoSave, pack), CandidatePlace::kPackingFolder);
  }
  done_ = starts_.empty();
}

// Defined here, where Start is a complete type, because destroying starts_ needs its definition.
CandidateSearch::~CandidateSearch() = default;

bool CandidateSearch::NextStart() {
  while (nextStart_ < starts_.size()) {
    const Start& start = starts_[nextStart_++];
    // A drive root keeps its "\" for the host mapping.
    const std::u16string mapped = start.windows.size() == 2 && start.windows[1] == u':'
                                      ? start.windows + u"\\"
                                      : start.windows;
    const std::optional<HostText> host = ResolvedFolder(HostFileName(mapped).native());
    // Skips a start that cannot be resolved or that an earlier walk has already reached. Comparing
    // resolved paths makes two spellings of one folder count as the same.
    if (!host || !visited_.insert(*host).second) continue;
    // Points into starts_, which must therefore not change after construction.
    start_ = &start;
    startHost_ = *host;
    queue_.push_back({*host, start.windows, 0});
    return true;
  }
  return false;
}

bool CandidateSearch::Step(Clock::duration slice) {
  const Clock::time_point begin = Clock::now();
  // Only time spent inside Step counts against the limit: with 2000 ms allowed and 1500 ms used,
  // this call has 500 ms left, however long the caller paused.
  const Clock::time_point deadline = begin + (limits_.time - spent_);
  while (!done_) {
    if (queue_.empty() && !NextStart()) {
      done_ = true;
      break;
    }
    // Moved out before pop_front destroys the element, since ReadFolder still needs it while it
    // adds to the same queue.
    const Folder folder = std::move(queue_.front());
    queue_.pop_front();
    ReadFolder(folder, deadline);
    const Clock::time_point now = Clock::now();
    // If the walk already ended inside ReadFolder, the reason recorded there stands and no time
    // cut is added.
    if (!done_ && now >= deadline) {
      cuts_.time = true;
      done_ = true;
    }
    if (now - begin >= slice) break;
  }
  spent_ += Clock::now() - begin;
  return !done_;
}

void CandidateSearch::Run() {
  // The deadline is never later than the end of a slice this long, so a Step that uses up its
  // slice has also ended the search.
  while (Step(limits_.time)) {
  }
}

void CandidateSearch::Stop() {
  // A search that is already over keeps its cuts, so a late call does not mark it as stopped.
  if (done_) return;
  cuts_.stopped = true;
  done_ = true;
}

bool CandidateSearch::Done() const {
  return done_;
}

const std::vector<ImageCandidate>& CandidateSearch::Candidates(std::size_t target) const {
  // The index must be that of a target given to the constructor. A later Step may insert into the
  // list, which invalidates iterators and references to its elements.
  return candidates_[target];
}

void CandidateSearch::ReadFolder(const Folder& folder, Clock::time_point deadline) {
  const bool packing = start_->place == CandidatePlace::kPackingFolder;
  int untilClock = kEntriesBetweenClockReads;
  // Links come after the folder's own subfolders, so that a folder reached both ways is named
  // by its own path whatever the order of the listing.
  std::vector<std::pair<HostText, std::u16string>> links;
  const auto enter = [&](HostText host, std::u16string_view name) {
    // Tested before the depth, so that a folder already queued or read does not count as cut off.
    if (visited_.contains(host)) return;
    // With a limit of 6, a folder at depth 6 is read but its subfolders are not queued. They are
    // not marked as visited either, so a later start can still reach them.
    if (folder.depth >= limits_.depth) {
      cuts_.depth = true;
      return;
    }
    // Marked when queued rather than when read, so that a second route cannot queue it again. The
    // set takes its copy before host is moved from on the next line.
    visited_.insert(host);
    queue_.push_back({std::move(host), JoinWindowsPath(folder.windows, name), folder.depth + 1});
  };
  const bool read = ListHostFolder(folder.host, [&](const HostEntry& entry) {
    // Tested before counting, so a search with exactly as many entries as the limit is not
    // reported as cut; the next entry triggers it.
    if (entries_ >= limits_.entries) {
      cuts_.entries = true;
      done_ = true;
      return false;
    }
    ++entries_;
    if (--untilClock == 0) {
      untilClock = kEntriesBetweenClockReads;
      if (Clock::now() >= deadline) {
        cuts_.time = true;
        done_ = true;
        return false;
      }
    }
    switch (entry.kind) {
      case HostEntryKind::kFile: {
        // Folds into a reused buffer to spare an allocation for each file. The result must match
        // the keys that Folded made for byName_.
        folded_.assign(entry.name);
        for (char16_t& c : folded_)
          c = FoldCase(c);
        const auto found = byName_.find(folded_);
        if (found == byName_.end()) break;
        for (const std::size_t t : found->second) {
          // Files in packing folders are offered only to "%temp%" references, though other targets
          // may bear the same name.
          if (!packing || targets_[t].packed) Found(t, folder, entry.name);
        }
        break;
      }
      case HostEntryKind::kFolder:
        enter(JoinHostPath(folder.host, entry.hostName), entry.name);
        break;
      case HostEntryKind::kFolderLink:
        links.emplace_back(JoinHostPath(folder.host, entry.hostName), entry.name);
        break;
      case HostEntryKind::kOther:
        break;
    }
    return true;
  });
  if (!read) ++unreadable_;
  // A link is followed only into the tree where the walk began, and only to a folder not read
  // yet: so no walk loops or leaves its tree.
  for (auto& [host, name] : links) {
    const std::optional<HostText> target = ResolvedFolder(host);
    if (target && HostPathWithin(*target, startHost_)) enter(*target, name);
  }
}

void CandidateSearch::Found(std::size_t target, const Folder& folder, std::u16string_view name) {
  ImageCandidate c;
  c.path = JoinWindowsPath(folder.windows, name);
  c.place = start_->place;
  c.sharedParts = SharedTrailingParts(targets_[target].name, c.path);
  // NextStart has already advanced the counter, so the first start counts as 1. Ranks uses the
  // value only for comparison.
  c.start = static_cast<int>(nextStart_);
  c.depth = folder.depth;
  std::vector<ImageCandidate>& list = candidates_[target];
  // Inserting in rank order keeps the list readable between steps. std::move(c) is only a cast
  // here, so upper_bound still compares an intact c, whichever argument is evaluated first.
  list.insert(std::upper_bound(list.begin(), list.end(), c, Ranks), std::move(c));
}

}  // namespace vesk
