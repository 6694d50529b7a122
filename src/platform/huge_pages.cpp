#include "platform/huge_pages.h"

#include <cstdint>

#ifndef _WIN32
#include <sys/mman.h>
#endif
#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace vesk {

void AdviseHugePages(void* p, std::size_t bytes) {
#ifdef MADV_HUGEPAGE
  const auto start = reinterpret_cast<std::uintptr_t>(p);
  const std::uintptr_t first = (start + kHugePageSize - 1) & ~(kHugePageSize - 1);
  const std::uintptr_t last = (start + bytes) & ~(kHugePageSize - 1);
  // Only advice: where it is refused, the memory is backed by small pages as usual.
  if (last > first) ::madvise(reinterpret_cast<void*>(first), last - first, MADV_HUGEPAGE);
#else
  (void)p;
  (void)bytes;
#endif
}

void KeepFreedMemory() {
#ifdef __GLIBC__
  // Free memory at the top of the heap is given back only beyond this much, and blocks up to the
  // largest size glibc allows come from the heap instead of mappings of their own, which would be
  // unmapped on every free.
  ::mallopt(M_TRIM_THRESHOLD, 256 << 20);
  ::mallopt(M_MMAP_THRESHOLD, 32 << 20);
#endif
}

}  // namespace vesk
