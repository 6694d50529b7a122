// A keyboard whose answer comes from a costly source (a round trip to the display server) and
// is asked for again only when the last answer is older than an interval: a long redraw polls
// at every tenth entity, far more often than a person can press a key.
#pragma once

#include <chrono>
#include <functional>

#include "platform/keyboard.h"

namespace vesk {

class ThrottledKeyboard final : public Keyboard {
 public:
  using TimePoint = std::chrono::steady_clock::time_point;

  ThrottledKeyboard(std::function<bool()> readEscape, std::chrono::milliseconds interval,
                    std::function<TimePoint()> now = std::chrono::steady_clock::now);

  bool EscapeHeld() const override;

 private:
  std::function<bool()> readEscape_;
  std::chrono::milliseconds interval_;
  std::function<TimePoint()> now_;
  mutable bool asked_ = false;
  mutable bool held_ = false;
  mutable TimePoint askedAt_;
};

}  // namespace vesk
