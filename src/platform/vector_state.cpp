/*
 * Issues vzeroupper from a function of its own, the only one built for AVX, after a processor
 * check made once.
 */
#include "platform/vector_state.h"

namespace vesk {

#if (defined(__x86_64__) || defined(__i386__)) && defined(__GNUC__)

namespace {

__attribute__((target("avx"))) void ZeroUpperHalves() {
  __builtin_ia32_vzeroupper();
}

}  // namespace

void ClearUpperVectorState() {
  static const bool avx = __builtin_cpu_supports("avx");
  if (avx) ZeroUpperHalves();
}

#else

void ClearUpperVectorState() {}

#endif

}  // namespace vesk
