// Where the running program lives: its settings and its default exchange file sit beside it.
#pragma once

#include <filesystem>

namespace vesk {

// The full path of the running executable; a program "vesk" in the current
// folder when it cannot be found.
std::filesystem::path ExecutablePath();

// The folder of the running executable.
std::filesystem::path ExecutableFolder();

}  // namespace vesk
