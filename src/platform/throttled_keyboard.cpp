/*
 * Caches the last answer of a key query and repeats the query once the interval has passed.
 */
#include "platform/throttled_keyboard.h"

#include <utility>

namespace vesk {

ThrottledKeyboard::ThrottledKeyboard(std::function<bool()> readEscape,
                                     std::chrono::milliseconds interval,
                                     std::function<TimePoint()> now)
    : readEscape_(std::move(readEscape)), interval_(interval), now_(std::move(now)) {}

bool ThrottledKeyboard::EscapeHeld() const {
  const TimePoint t = now_();
  // Without `asked_`, the first call would compare against a time never set.
  if (!asked_ || t - askedAt_ >= interval_) {
    held_ = readEscape_();
    // The interval counts from before the query, so its duration is included.
    askedAt_ = t;
    asked_ = true;
  }
  return held_;
}

}  // namespace vesk
