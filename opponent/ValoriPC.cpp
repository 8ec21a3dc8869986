// The rounding of the strategy's values to seven significant digits.
#include "opponent/ValoriPC.h"

#include <charconv>

float SetteCifre(float valore) {
  // Through decimal text, never through the locale: the digits are the ones a person would read.
  char testo[32];
  const auto scritto =
      std::to_chars(testo, testo + sizeof testo, valore, std::chars_format::general, 7);
  float arrotondato = valore;
  std::from_chars(testo, scritto.ptr, arrotondato);
  return arrotondato;
}
