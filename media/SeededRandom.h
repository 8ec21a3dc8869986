// A small deterministic generator of numbers, so that every build draws and plays the same media.
#pragma once

#include <cstdint>

// splitmix64: tiny, fast, and the same sequence on every compiler and library (the standard
// distributions are not).
class SeededRandom {
 public:
  explicit SeededRandom(std::uint64_t seed) : state_(seed) {}

  std::uint64_t NextBits() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  // In [0, 1).
  double Unit() { return static_cast<double>(NextBits() >> 11) * 0x1.0p-53; }
  double Between(double low, double high) { return low + (high - low) * Unit(); }
  // In [0, count).
  int Below(int count) { return static_cast<int>(Unit() * count); }
  bool Chance(double probability) { return Unit() < probability; }
  // In [-1, 1), for noise.
  float Noise() { return static_cast<float>(Unit() * 2.0 - 1.0); }

 private:
  std::uint64_t state_;
};
