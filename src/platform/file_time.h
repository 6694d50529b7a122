// The last-modified time of a file in the local calendar.
#pragma once

#include <string>

#include "platform/clock.h"

namespace vesk {

// False when no such file exists.
bool FileModifiedLocal(const std::u16string& path, LocalDateTime& out);

}  // namespace vesk
