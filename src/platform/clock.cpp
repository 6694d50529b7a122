/*
 * Reads the host's clocks: the system clock, split into seconds for the local calendar and
 * leftover milliseconds, and the steady clock for measuring durations.
 */
#include "platform/clock.h"

#include <chrono>
#include <ctime>

namespace vesk {

LocalDateTime LocalTimeOf(std::time_t seconds, int millisecond) {
  std::tm local{};
#ifdef _WIN32
  localtime_s(&local, &seconds);
#else
  localtime_r(&seconds, &local);
#endif
  LocalDateTime t;
  // std::tm counts years from 1900 and months from 0, so 124 and 0 become January 2024.
  t.year = local.tm_year + 1900;
  t.month = local.tm_mon + 1;
  t.day = local.tm_mday;
  t.hour = local.tm_hour;
  t.minute = local.tm_min;
  t.second = local.tm_sec;
  t.millisecond = millisecond;
  t.dayOfWeek = local.tm_wday;
  return t;
}

LocalDateTime SystemClock::Now() const {
  const auto now = std::chrono::system_clock::now();
  const auto sinceEpoch = now.time_since_epoch();
  // Rounding down keeps the remainder within 0 to 999 even before 1970: -0.25 s gives 750.
  const auto millis = std::chrono::duration_cast<std::chrono::milliseconds>(
      sinceEpoch - std::chrono::floor<std::chrono::seconds>(sinceEpoch));
  return LocalTimeOf(std::chrono::system_clock::to_time_t(now), static_cast<int>(millis.count()));
}

double SystemClock::SteadyMilliseconds() const {
  return std::chrono::duration<double, std::milli>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

}  // namespace vesk
