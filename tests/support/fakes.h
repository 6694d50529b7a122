// Stand-ins for the clock and the keyboard, shared by the test programs.
#pragma once

#include "platform/clock.h"
#include "platform/keyboard.h"

namespace vesk::test {

// Always the same moment; by default Tuesday 2024-03-05 14:07:09.
class FixedClock final : public Clock {
 public:
  explicit FixedClock(LocalDateTime now = {2024, 3, 5, 14, 7, 9, 0, 2}) : now_(now) {}
  LocalDateTime Now() const override { return now_; }
  double SteadyMilliseconds() const override { return steadyMs; }

  double steadyMs = 0;  // moved on by the test

 private:
  LocalDateTime now_;
};

// Counts its polls and reports Escape held from poll number `firstHeld` on
// (1-based); 0 never.
class CountingKeyboard final : public Keyboard {
 public:
  explicit CountingKeyboard(int firstHeld = 0) : firstHeld_(firstHeld) {}
  bool EscapeHeld() const override {
    ++polls;
    return firstHeld_ > 0 && polls >= firstHeld_;
  }
  mutable int polls = 0;

 private:
  int firstHeld_;
};

// Reports Escape held for its first `held` polls, then released.
class ReleasingKeyboard final : public Keyboard {
 public:
  explicit ReleasingKeyboard(int held) : held_(held) {}
  bool EscapeHeld() const override { return ++polls <= held_; }
  mutable int polls = 0;

 private:
  int held_;
};

}  // namespace vesk::test
