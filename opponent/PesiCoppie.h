// The weights of the computer's pairs: what keeping a pair, alone or with a third die, is worth
// toward each free category.
#pragma once

#include <array>
#include <vector>

struct PesoCategoria {
  int categoria;
  float peso;
};

// By the pair's symbol 1 to 6 (index 0 unused): the categories a pair kept alone serves, in the
// order their weights are summed.
extern const std::array<std::vector<PesoCategoria>, 7> kPesiCoppiaSola;

// A pair of X kept with one die of Y: the weight of each category 1 to 13 (index 0 unused),
// 0 where the keep does not serve it. Categories 14 and 15 are never served.
struct PesiTerzoDado {
  int x;
  int y;
  std::array<float, 14> categoria;
};
// By the combination's index 1 to 30 (index 0 unused).
extern const std::array<PesiTerzoDado, 31> kPesiTerzoDado;
// What keeping a die of Y is worth in itself, while category Y is free.
inline constexpr float kInizioTerzoDado = 0.1f;

// The index of the pair of X kept with a die of Y: Y's place among the five other symbols.
constexpr int IndiceCoppia(int x, int y) {
  return 5 * (x - 1) + (y < x ? y : y - 1);
}
