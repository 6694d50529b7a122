#include <iostream>
#include <optional>

#include "app/cli/commands.h"
#include "app/cli/input.h"
#include "app/cli/terminal_text.h"
#include "app/image_search.h"
#include "app/preview.h"
#include "platform/clock.h"
#include "platform/registry.h"
#include "platform/utf8.h"
#include "search/host_lookup.h"
#include "search/image_list.h"
#include "search/search_hits.h"

namespace vesk::cli {

int RunList(const Args& args) {
  std::optional<std::string> file;
  bool labels = false;
  for (const std::string& arg : args) {
    if (arg == "--labels") {
      labels = true;
      continue;
    }
    if (file || (arg.size() > 1 && arg[0] == '-')) {
      std::cerr << "vesk-cli: list: unexpected argument '" << arg << "'\n"
                << "usage: vesk-cli list [FILE] [--labels]\n";
      return kExitFailure;
    }
    file = arg;
  }
  SystemClock clock;
  TPreview preview(clock);
  TJGdata& jg = preview.JG;
  if (!LoadExchangeFile(ExchangeFilePath(file), jg)) return kExitFailure;

  // Without a picture the redraw only leaves the count of an uninterrupted drawing pass.
  const std::u16string drawing = DrawingLabel(jg);
  const std::u16string host = FindHostProgram(*OpenClassesRoot());
  const ImageSearchResult result = SearchImageReferences(
      preview, [&jg] { jg.b_out1 = CountKeywordTexts(jg); }, drawing, host);
  if (!result.autoSaveDirFound) std::cerr << ToUtf8(kMissingAutoSaveDirMessage) << '\n';

  if (labels) {
    for (const std::u16string* label : {&drawing, &host, &result.autoSaveDir, &result.packFolder}) {
      std::cout << TerminalText(*label) << '\n';
    }
  }
  for (const std::u16string& line : result.Lines())
    std::cout << TerminalText(line) << '\n';
  return std::cout.flush() ? kExitOk : kExitFailure;
}

}  // namespace vesk::cli
