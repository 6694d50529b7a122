// The programs that started this one.
#pragma once

#include <string>
#include <vector>

namespace vesk {

// The full Windows paths of this process's parent, its parent's parent and so on, nearest first;
// at most a few, and only those still running. Empty where processes carry no Windows paths.
std::vector<std::u16string> AncestorPrograms();

}  // namespace vesk
