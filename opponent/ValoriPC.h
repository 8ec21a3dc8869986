// The numbers of the computer's strategy: single-precision values with the game's own bounds.
#pragma once

#include <array>

#include "platform/Check.h"

// A row of values indexed like the game's arrays, such as lblValoreComb(1..15); 0 means no value.
template <int Primo, int Ultimo>
class ValoriPC {
 public:
  float& operator()(int i) { return valori_[Posto(i)]; }
  float operator()(int i) const { return valori_[Posto(i)]; }
  void Azzera() { valori_.fill(0.0f); }

 private:
  static std::size_t Posto(int i) {
    VANTRICE_CHECK(i >= Primo && i <= Ultimo);
    return static_cast<std::size_t>(i - Primo);
  }
  std::array<float, Ultimo - Primo + 1> valori_{};
};

// A value as the strategy keeps it: rounded to seven significant digits, so that two sums that
// agree in those digits compare equal whatever order of rounding produced them.
float SetteCifre(float valore);
