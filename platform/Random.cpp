// The program's pseudo-random generator.
#include "platform/Random.h"

#include <chrono>

#include "platform/Clock.h"

void ClockSeededRandom::Randomize() {
  const DateTime now = clock_.Now();
  // The time of day alone would repeat from run to run at the same second.
  const auto ticks = std::chrono::steady_clock::now().time_since_epoch().count();
  std::seed_seq seed{now.year,
                     now.month,
                     now.day,
                     now.hour,
                     now.minute,
                     now.second,
                     static_cast<int>(ticks & 0x7FFFFFFF),
                     static_cast<int>(ticks >> 31)};
  engine_.seed(seed);
}

double ClockSeededRandom::Next() {
  return std::generate_canonical<double, 53>(engine_);
}
