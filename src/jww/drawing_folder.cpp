#include "jww/drawing_folder.h"

#include <algorithm>
#include <set>
#include <system_error>

#include "platform/case_fold.h"
#include "platform/utf8.h"

namespace vesk {

namespace fs = std::filesystem;

namespace {

bool IsDrawingName(const fs::path& path) {
  const std::u16string extension = TextFromPath(path.extension());
  return EqualFolded(extension, u".jww");
}

// Lists one folder: its drawings go to `contents`, its subfolders (links to folders included) to
// `pending`. False when the folder could not be listed at all.
bool ListFolder(const fs::path& folder, DrawingFolderContents& contents,
                std::vector<fs::path>& pending) {
  std::error_code ec;
  fs::directory_iterator it(folder, ec);
  if (ec) {
    contents.unreadable.push_back({folder, "cannot be read (" + ec.message() + ")"});
    return false;
  }
  for (const fs::directory_iterator end; it != end; it.increment(ec)) {
    const fs::path& path = it->path();
    std::error_code kindError;
    fs::file_status status = it->symlink_status(kindError);
    if (!kindError && fs::is_symlink(status)) {
      status = it->status(kindError);
      if (kindError) {
        contents.unreadable.push_back(
            {path, "link that leads nowhere (" + kindError.message() + ")"});
        continue;
      }
    }
    if (kindError) {
      contents.unreadable.push_back({path, "cannot be examined (" + kindError.message() + ")"});
    } else if (fs::is_directory(status)) {
      pending.push_back(path);
    } else if (IsDrawingName(path)) {
      contents.drawings.push_back(path);
    }
  }
  // A folder removed or made unreadable while it is listed: what it still held is unknown.
  if (ec) contents.unreadable.push_back({folder, "listing broke off (" + ec.message() + ")"});
  return true;
}

}  // namespace

bool FindDrawingFiles(const fs::path& folder, DrawingFolderContents& contents) {
  std::error_code ec;
  const fs::file_status status = fs::status(folder, ec);
  if (!fs::is_directory(status)) {
    contents.unreadable.push_back({folder, fs::exists(status) ? "not a folder" : "no such folder"});
    return false;
  }
  const std::size_t firstDrawing = contents.drawings.size();
  std::set<fs::path> searched;  // real folders, so that a link loop ends
  std::vector<fs::path> pending{folder};
  bool listed = false;
  while (!pending.empty()) {
    const fs::path next = std::move(pending.back());
    pending.pop_back();
    std::error_code canonicalError;
    const fs::path real = fs::canonical(next, canonicalError);
    if (!canonicalError && !searched.insert(real).second) {
      contents.skippedLinks.push_back(next);
      continue;
    }
    const bool ok = ListFolder(next, contents, pending);
    if (next == folder) listed = ok;
  }
  std::sort(contents.drawings.begin() + static_cast<std::ptrdiff_t>(firstDrawing),
            contents.drawings.end());
  return listed;
}

}  // namespace vesk
