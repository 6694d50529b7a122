// Escape as Windows reports it at this moment, for cutting a long redraw short.
#pragma once

#include "platform/keyboard.h"

namespace vesk {

class EscapeKey final : public Keyboard {
 public:
  bool EscapeHeld() const override;
};

}  // namespace vesk
