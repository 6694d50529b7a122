#pragma once

// Advice to the system on how to back fresh memory.

#include <cstddef>

namespace vesk {

// The huge page size of x86-64 Linux; memory aligned to it can be backed by huge pages.
inline constexpr std::size_t kHugePageSize = std::size_t{2} << 20;

// Asks for huge pages under the whole huge pages within [p, p + bytes), before they are first
// touched, so that filling them costs one page fault per huge page instead of one per 4 KB. Does
// nothing where the system has no such advice.
void AdviseHugePages(void* p, std::size_t bytes);

}  // namespace vesk
