// The scoring rules.
#include "game/TabellaCategorie.h"

#include "platform/Val.h"

namespace {

// A category that asks for counts of some symbols: {symbol, minimum, maximum} for each, every
// other symbol free (0 to 5).
struct Richiesta {
  int simbolo, minimo, massimo;
};

Categoria Altri(std::initializer_list<Richiesta> richieste, int punti) {
  Categoria c{{0, 0, 0, 0, 0, 0, 0}, {5, 5, 5, 5, 5, 5, 5}, punti};
  for (const Richiesta& r : richieste) {
    c.minimo[r.simbolo] = r.minimo;
    c.massimo[r.simbolo] = r.massimo;
  }
  return c;
}

Categoria Singolo(int simbolo) {
  return Altri({{simbolo, 1, 5}}, 0);
}

}  // namespace

const std::array<Categoria, 16> kTabellaCategorie = {
    Altri({}, 0),  // unused
    Singolo(1),
    Singolo(2),
    Singolo(3),
    Singolo(4),
    Singolo(5),
    Singolo(6),
    Altri({{1, 2, 5}}, 2),                                              // 7: two or more 1s
    Altri({{2, 2, 3}, {3, 2, 3}}, 4),                                   // 8: two or three 2s and 3s
    Altri({{4, 3, 5}}, 3),                                              // 9: three or more 4s
    Altri({{6, 4, 5}}, 4),                                              // 10: four or more 6s
    Altri({{5, 3, 3}, {4, 2, 2}}, 5),                                   // 11: three 5s and two 4s
    Altri({{1, 1, 3}, {2, 1, 3}, {3, 1, 3}}, 3),                        // 12: 1, 2 and 3
    Altri({{1, 1, 2}, {2, 1, 2}, {3, 1, 2}, {5, 1, 2}}, 4),             // 13: 1, 2, 3 and 5
    Altri({{1, 1, 1}, {2, 1, 1}, {3, 1, 1}, {5, 1, 1}, {6, 1, 1}}, 5),  // 14: 1, 2, 3, 5, 6
    Altri({{1, 5, 5}}, 10),                                             // 15: five 1s
};

bool CategoriaRealizzata(int c, const ContaSimboli& n) {
  const Categoria& categoria = kTabellaCategorie[c];
  for (int s = 1; s <= 6; ++s)
    if (n[s] < categoria.minimo[s] || n[s] > categoria.massimo[s]) return false;
  return true;
}

int PuntiCategoria(int c, const ContaSimboli& n) {
  if (!CategoriaRealizzata(c, n)) return 0;
  return c <= 6 ? n[c] : kTabellaCategorie[c].punti;
}

ContaSimboli LeggiSimboli(const ControlArray<Label>& lblSimboli) {
  ContaSimboli n{};
  for (int s = 1; s <= 6; ++s) n[s] = static_cast<int>(Val(lblSimboli(s).Caption()));
  return n;
}

void LiberaCelle(ControlArray<Label>& celle, Colore presa) {
  for (int c = 1; c <= 15; ++c) {
    if (celle(c).BackColor() == presa) continue;
    celle(c).SetBackColor(Colore::Bianco);
    celle(c).SetCaption("");
  }
}

void ProponiCategorie(ControlArray<Label>& celle, const ContaSimboli& n, Colore presa) {
  for (int c = 1; c <= 15; ++c) {
    Label& cella = celle(c);
    if (cella.BackColor() == presa || !CategoriaRealizzata(c, n)) continue;
    cella.SetBackColor(Colore::RossoChiaro);
    cella.SetCaption(std::to_string(PuntiCategoria(c, n)));
  }
  for (int c = 1; c <= 15; ++c)
    if (celle(c).Caption().empty()) celle(c).SetCaption("0");
}

SommeFoglio CalcolaSomme(const ControlArray<Label>& celle) {
  SommeFoglio somme{0, 0, 0};
  for (int c = 1; c <= 6; ++c) somme.singoli += static_cast<int>(Val(celle(c).Caption()));
  somme.bonus = somme.singoli >= 18 ? 10 : 0;
  somme.totale = somme.singoli + somme.bonus;
  for (int c = 7; c <= 15; ++c) somme.totale += static_cast<int>(Val(celle(c).Caption()));
  return somme;
}
