#pragma once

#include <string_view>

namespace vesk {

// Whether an existing file (not a folder) has the name `path` on this machine.
bool PlatformFileExists(std::u16string_view path);

}  // namespace vesk
