/*
 * Drives ThrottledKeyboard with a counted key source and a hand-moved clock, so the 20 ms interval
 * is tested without waiting.
 */
#include "platform/throttled_keyboard.h"

#include <gtest/gtest.h>

namespace vesk {
namespace {

using namespace std::chrono_literals;

TEST(ThrottledKeyboard, AsksTheSourceAtMostOncePerInterval) {
  int reads = 0;
  bool pressed = false;
  ThrottledKeyboard::TimePoint now{};
  const ThrottledKeyboard keyboard([&] { return ++reads, pressed; }, 20ms, [&] { return now; });

  EXPECT_FALSE(keyboard.EscapeHeld());
  EXPECT_EQ(reads, 1);
  pressed = true;
  for (int i = 0; i < 1000; ++i) {
    now += 10us;  // 10 ms in all: still the first answer
    EXPECT_FALSE(keyboard.EscapeHeld());
  }
  EXPECT_EQ(reads, 1);
  now += 10ms;
  EXPECT_TRUE(keyboard.EscapeHeld());  // 20 ms after the first read
  EXPECT_EQ(reads, 2);
  pressed = false;
  // The second read was at 20 ms: at 39 ms its answer still stands although the key is up, and at
  // 40 ms the source is asked again.
  now += 19ms;
  EXPECT_TRUE(keyboard.EscapeHeld());
  now += 1ms;
  EXPECT_FALSE(keyboard.EscapeHeld());
  EXPECT_EQ(reads, 3);
}

}  // namespace
}  // namespace vesk
