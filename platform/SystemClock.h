// The machine's clock in local time.
#pragma once

#include "platform/Clock.h"

class SystemClock : public Clock {
 public:
  DateTime Now() const override;
};
