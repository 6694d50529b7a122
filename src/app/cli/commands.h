#pragma once

// The commands of vesk-cli. Each command is one function in its own file (cmd_<name>.cpp); it
// receives the arguments after the command word and returns the exit status.

#include <string>
#include <vector>

namespace vesk::cli {

using Args = std::vector<std::string>;

// Exit statuses.
inline constexpr int kExitOk = 0;
inline constexpr int kExitFailure = 2;  // usage error or unreadable input

struct Command {
  const char* name;
  const char* usage;    // the arguments, e.g. "[FILE]"
  const char* summary;  // one line for --help
  const char* details;  // the arguments, one per line, for COMMAND --help
  int (*run)(const Args& args);
};

// The arguments of list, for its usage line and for --help.
inline constexpr const char* kListUsage =
    "[--recursive] [--format text|json|csv] [--labels] [--fail-on-missing]\n"
    "       [--candidates [--candidate-depth N] [--candidate-entries N] [--candidate-seconds S]]\n"
    "       [--] [FILE|DIR...]";

int RunDump(const Args& args);
int RunHostPath(const Args& args);
int RunList(const Args& args);
int RunRender(const Args& args);

}  // namespace vesk::cli
