#pragma once

#include <ctime>

namespace vesk {

// A moment of the local calendar, as the host's date and time functions give it.
struct LocalDateTime {
  int year = 0;
  int month = 0;  // 1..12
  int day = 0;    // 1..31
  int hour = 0;
  int minute = 0;
  int second = 0;
  int millisecond = 0;
  int dayOfWeek = 0;  // 0 Sunday .. 6 Saturday
};

// Source of the current local time; injected so that callers can be tested at a fixed moment.
class Clock {
 public:
  virtual ~Clock() = default;
  virtual LocalDateTime Now() const = 0;
  // Milliseconds from a fixed start that never goes back, for measuring how long work took.
  virtual double SteadyMilliseconds() const = 0;
};

// The local calendar time of a moment given in seconds since 1970-01-01 UTC.
LocalDateTime LocalTimeOf(std::time_t seconds, int millisecond);

// The machine's own clock in the local time zone.
class SystemClock final : public Clock {
 public:
  LocalDateTime Now() const override;
  double SteadyMilliseconds() const override;
};

}  // namespace vesk
