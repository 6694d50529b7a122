#pragma once

// Finding the drawing files of a project folder.

#include <string>
#include <string_view>
#include <vector>

namespace vesk {

// Appends the files below `folder` (at any depth) whose extension is ".jww" in any case, sorted
// by path. Folder links are not followed and folders that cannot be read are passed over. False,
// with `error` naming the folder, when `folder` itself is not a readable folder.
bool FindDrawingFiles(std::u16string_view folder, std::vector<std::u16string>& files,
                      std::string& error);

}  // namespace vesk
