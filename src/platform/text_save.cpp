#include "platform/text_save.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "platform/utf8.h"

namespace vesk {

bool SaveTextFileAtomic(const std::string& path, const std::vector<std::u16string>& lines) {
  const std::filesystem::path target(path);
  std::filesystem::path temp = target;
  temp += ".tmp";
  std::string bytes = "\xEF\xBB\xBF";
  for (const std::u16string& line : lines) {
    bytes += ToUtf8(line);
    bytes += "\r\n";
  }
  bool written = false;
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    if (out) {
      out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
      out.flush();
      written = static_cast<bool>(out);
    }
  }
  std::error_code ec;
  if (written) {
    std::filesystem::rename(temp, target, ec);
    if (!ec) return true;
  }
  std::filesystem::remove(temp, ec);
  return false;
}

}  // namespace vesk
