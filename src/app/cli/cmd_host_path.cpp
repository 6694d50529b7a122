/*
 * Turns one Windows path into the host's file name and prints it as UTF-8, failing when the path
 * maps to nothing.
 */
#include <filesystem>
#include <iostream>
#include <string>

#include "app/cli/commands.h"
#include "platform/file_system.h"
#include "platform/utf8.h"

namespace vesk::cli {

int RunHostPath(const Args& args) {
  if (args.size() != 1 || args[0].empty()) {
    std::cerr << "usage: vesk-cli host-path WINDOWS_PATH\n";
    return kExitFailure;
  }
  const std::filesystem::path host = HostFileName(FromUtf8(args[0]));
  if (host.empty()) {
    std::cerr << "vesk-cli: host-path: " << args[0] << ": names no file of this host\n";
    return kExitFailure;
  }
  // In C++20 standard streams take no char8_t text, so the bytes are copied into a plain string.
  const std::u8string text = host.u8string();
  std::cout << std::string(text.begin(), text.end()) << '\n';
  return std::cout.flush() ? kExitOk : kExitFailure;
}

}  // namespace vesk::cli
