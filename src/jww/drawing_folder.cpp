#include "jww/drawing_folder.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "platform/case_fold.h"
#include "platform/file_system.h"
#include "platform/utf8.h"

namespace vesk {

bool FindDrawingFiles(std::u16string_view folder, std::vector<std::u16string>& files,
                      std::string& error) {
  namespace fs = std::filesystem;
  const fs::path root = PathFromText(folder);
  std::error_code ec;
  if (!fs::is_directory(root, ec)) {
    error = ToUtf8(folder) + ": no such folder";
    return false;
  }
  fs::recursive_directory_iterator it(root, fs::directory_options::skip_permission_denied, ec);
  if (ec) {
    error = ToUtf8(folder) + ": cannot be read (" + ec.message() + ")";
    return false;
  }
  std::vector<std::u16string> found;
  for (; it != fs::recursive_directory_iterator(); it.increment(ec)) {
    if (ec) break;
    std::error_code typeError;
    if (!it->is_regular_file(typeError)) continue;
    const std::u16string name = HostPathText(it->path());
    if (name.size() >= 4 && EqualFolded(std::u16string_view(name).substr(name.size() - 4), u".jww"))
      found.push_back(name);
  }
  std::sort(found.begin(), found.end());
  files.insert(files.end(), found.begin(), found.end());
  return true;
}

}  // namespace vesk
