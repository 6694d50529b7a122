#pragma once

// Finding the drawing files of a project folder.

#include <filesystem>
#include <string>
#include <vector>

namespace vesk {

// A folder or entry below the searched folder that could not be looked at.
struct UnreadablePath {
  std::filesystem::path path;
  std::string why;  // the system's message
};

struct DrawingFolderContents {
  // The entries whose extension is ".jww" in any case and which are not folders, sorted by path;
  // a drawing that turns out not to be a readable file is reported when it is read.
  std::vector<std::filesystem::path> drawings;
  // Folders that could not be listed, or stopped listing part way, and entries whose kind could
  // not be told (a folder that can be read but not searched): drawings may hide there.
  std::vector<UnreadablePath> unreadable;
  // Links to folders already searched (a loop, or a second way into a folder): not searched again.
  std::vector<std::filesystem::path> skippedLinks;
};

// Searches `folder` at any depth, following links to folders once per real folder. False, with
// the folder itself in `unreadable`, when it is not a folder that can be listed.
bool FindDrawingFiles(const std::filesystem::path& folder, DrawingFolderContents& contents);

}  // namespace vesk
