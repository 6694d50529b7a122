/*
 * Asks for the key's present state, independent of queued key messages.
 */
#include "win32/window/escape_key.h"

#include "win32/windows_api.h"

namespace vesk {

bool EscapeKey::EscapeHeld() const {
  return (GetAsyncKeyState(VK_ESCAPE) & 0x8000) != 0;
}

}  // namespace vesk
