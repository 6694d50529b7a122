#include "platform/text_save.h"

#include <filesystem>

#include "platform/atomic_file.h"
#include "platform/utf8.h"

namespace vesk {

bool SaveTextFileAtomic(const std::filesystem::path& path,
                        const std::vector<std::u16string>& lines) {
  // A FIFO or device of that name cannot be replaced, and opening a FIFO to write waits for a
  // reader that never comes: such a target is a failed save.
  std::error_code error;
  const std::filesystem::file_status status = std::filesystem::status(path, error);
  if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status)) return false;
  AtomicFileWriter file{path};
  std::ostream& out = file.stream();
  out << "\xEF\xBB\xBF";
  for (const std::u16string& line : lines)
    out << ToUtf8(line) << "\r\n";
  return file.Commit();
}

}  // namespace vesk
