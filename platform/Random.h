// The generator of pseudo-random numbers in [0, 1).
#pragma once

#include <cstdint>
#include <random>

class Clock;

class Random {
 public:
  virtual ~Random() = default;
  // Seeds the generator from the clock.
  virtual void Randomize() = 0;
  // The next number, 0 or more and below 1.
  virtual double Next() = 0;
};

// The program's generator, seeded from the clock and the machine's running time.
class ClockSeededRandom : public Random {
 public:
  explicit ClockSeededRandom(const Clock& clock) : clock_(clock) { Randomize(); }
  void Randomize() override;
  double Next() override;

 private:
  const Clock& clock_;
  std::mt19937_64 engine_;
};
