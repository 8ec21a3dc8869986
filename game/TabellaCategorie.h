// The 15 categories of a score sheet: what each asks of the dice and the points it gives. One
// table serves both players' sheets.
#pragma once

#include <array>

#include "platform/Colore.h"
#include "platform/ControlArray.h"
#include "platform/Label.h"

// How many of the five dice show each symbol; index 1 to 6 (index 0 unused).
using ContaSimboli = std::array<int, 7>;

struct Categoria {
  // The count each symbol must have: minimum and maximum, symbols 1 to 6 (index 0 unused).
  std::array<int, 7> minimo;
  std::array<int, 7> massimo;
  // The fixed points; 0 for categories 1 to 6, which give one point per die of their symbol.
  int punti;
};

// Categories 1 to 15 at indices 1 to 15 (index 0 unused). 1 to 6 are "Singoli", 7 to 15 "Altri".
extern const std::array<Categoria, 16> kTabellaCategorie;

// Whether the dice make category c (1 to 15).
bool CategoriaRealizzata(int c, const ContaSimboli& n);
// The points category c gives for these dice: 0 when the dice do not make it.
int PuntiCategoria(int c, const ContaSimboli& n);

// The symbol counts as the board holds them in lblSimboli(1..6).
ContaSimboli LeggiSimboli(const ControlArray<Label>& lblSimboli);

// Withdraws the proposals of a sheet: every cell that is not of the sheet's taken colour turns
// white with no caption; taken cells stay as they are.
void LiberaCelle(ControlArray<Label>& celle, Colore presa);

// Proposes on a sheet every free category that the dice make: a cell that is not of the sheet's
// taken colour and that the dice score turns light red with its points; then every cell still
// without a caption shows "0". Cells that do not score keep their background.
void ProponiCategorie(ControlArray<Label>& celle, const ContaSimboli& n, Colore presa);

// The sums of a sheet from the captions of its cells 1 to 15: categories 1 to 6, and the total
// with the bonus of 10 when those reach 18.
struct SommeFoglio {
  int singoli;
  int bonus;
  int totale;
};
SommeFoglio CalcolaSomme(const ControlArray<Label>& celle);
