// The clock service: today's date and the time of day.
#pragma once

struct DateTime {
  int year = 2000;
  int month = 1;  // 1 to 12
  int day = 1;    // 1 to 31
  int hour = 0;
  int minute = 0;  // 0 to 59
  int second = 0;  // 0 to 59
};

class Clock {
 public:
  virtual ~Clock() = default;
  virtual DateTime Now() const = 0;
};
