// The keyboard state that a long redraw polls to let the user cut it short.
#pragma once

namespace vesk {

class Keyboard {
 public:
  virtual ~Keyboard() = default;
  // True while the Escape key is held down at this moment.
  virtual bool EscapeHeld() const = 0;
};

// For the command line and tests: no key is ever held.
class NoKeyboard final : public Keyboard {
 public:
  bool EscapeHeld() const override { return false; }
};

}  // namespace vesk
