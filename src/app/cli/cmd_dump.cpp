/*
 * Loads one exchange file, measures its extents and writes both as JSON to standard output; a
 * failed load or write sets the exit status.
 */
#include <iostream>
#include <optional>

#include "app/cli/commands.h"
#include "app/cli/container_json.h"
#include "app/cli/input.h"
#include "render/extents.h"

namespace vesk::cli {

int RunDump(const Args& args) {
  std::optional<std::string> file;
  for (const std::string& arg : args) {
    // A second argument is refused like an option, but a lone "-" passes as a file name.
    if (file || (arg.size() > 1 && arg[0] == '-')) {
      std::cerr << "vesk-cli: dump: unexpected argument '" << arg << "'\n"
                << "usage: vesk-cli dump [FILE]\n";
      return kExitFailure;
    }
    file = arg;
  }
  TJGdata jg;
  if (!LoadExchangeFile(ExchangeFilePath(file), jg)) return kExitFailure;
  TExtents extents;
  GetMinMaxZahyo(jg, extents);
  return WriteContainerJson(std::cout, jg, extents) ? kExitOk : kExitFailure;
}

}  // namespace vesk::cli
