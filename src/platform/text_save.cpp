#include "platform/text_save.h"

#include <filesystem>

#include "platform/atomic_file.h"
#include "platform/utf8.h"

namespace vesk {

bool SaveTextFileAtomic(const std::filesystem::path& path,
                        const std::vector<std::u16string>& lines) {
  AtomicFileWriter file{path};
  std::ostream& out = file.stream();
  out << "\xEF\xBB\xBF";
  for (const std::u16string& line : lines)
    out << ToUtf8(line) << "\r\n";
  return file.Commit();
}

}  // namespace vesk
