// What the window program does with its arguments, decided before any window exists: open the
// window on a file, print the help, or refuse the arguments. Both window front ends call it, so
// that they take the same arguments and the same files.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "platform/registry.h"

namespace vesk {

// What the first show reads.
struct WindowStart {
  std::u16string exchangeFile;           // the selection written by the host, or a drawing file
  std::filesystem::path settingsFile;    // where the layout and grid are kept
  const ClassesRoot* classes = nullptr;  // the registry that names the host program
};

struct WindowLaunch {
  enum class Action {
    kOpen,        // open the window on `start`
    kHelp,        // show `text` (the help) and end with `exitCode` 0
    kUsageError,  // show `text` (what is wrong, a blank line, the help) and end with `exitCode` 2
  };
  Action action = Action::kOpen;
  // kOpen: FILE, or JWC_TEMP.TXT beside the program; the settings file beside the program, or in
  // `userFolder` when the program's folder is not writable. The caller sets `classes`.
  WindowStart start;
  std::u16string text;
  int exitCode = 0;
};

// `args` are the program's arguments without the program's name, after the toolkit has taken its
// own: "--help" or "-h" anywhere asks for the help; otherwise at most one argument, FILE, that
// does not begin with "-". `exePath` is the running program, `userFolder` the user's own folder
// for the settings (empty: none).
WindowLaunch LaunchFromArguments(const std::vector<std::u16string>& args,
                                 const std::filesystem::path& exePath,
                                 const std::filesystem::path& userFolder);

}  // namespace vesk
