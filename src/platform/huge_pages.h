#pragma once

// Advice to the system on how to back memory.

#include <cstddef>

namespace vesk {

// The huge page size of x86-64 Linux; memory aligned to it can be backed by huge pages.
inline constexpr std::size_t kHugePageSize = std::size_t{2} << 20;

// Asks for huge pages under the whole huge pages within [p, p + bytes), before they are first
// touched, so that filling them costs one page fault per huge page instead of one per 4 KB. Does
// nothing where the system has no such advice.
void AdviseHugePages(void* p, std::size_t bytes);

// Keeps memory that the program frees for its next allocations instead of handing it back to the
// system at once: reading one drawing after another then reuses the same pages instead of
// faulting in fresh ones for each. Called once at the start of a program, before other threads.
void KeepFreedMemory();

}  // namespace vesk
