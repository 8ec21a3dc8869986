// The computer's analysis of its dice: the categories they make now, the dice that count toward
// each free category, and the value of playing on toward it with one more throw.
#include <array>
#include <initializer_list>
#include <string>

#include "game/TabellaCategorie.h"
#include "game/frmVantrice.h"
#include "platform/Val.h"

namespace {

// The dice a category counts: so many dice of each symbol, the symbols taken in this order.
struct Conteggio {
  int simbolo;
  int alPiù;
};

const std::array<std::initializer_list<Conteggio>, 16> kDadiCheContano = {{
    {},  // unused
    {{1, 5}},
    {{2, 5}},
    {{3, 5}},
    {{4, 5}},
    {{5, 5}},
    {{6, 5}},
    {{1, 2}},                                  // 7: a pair of 1s
    {{2, 2}, {3, 2}},                          // 8: two 2s and two 3s
    {{4, 3}},                                  // 9: three 4s
    {{6, 4}},                                  // 10: four 6s
    {{5, 3}, {4, 2}},                          // 11: three 5s and two 4s
    {{1, 1}, {2, 1}, {3, 1}},                  // 12: 1, 2, 3
    {{1, 1}, {2, 1}, {3, 1}, {5, 1}},          // 13: 1, 2, 3, 5
    {{1, 1}, {2, 1}, {3, 1}, {5, 1}, {6, 1}},  // 14: 1, 2, 3, 5, 6
    {{1, 5}},                                  // 15: five 1s
}};

// The value of playing on toward a category with p dice already counted (p = 0 to 5): its points
// times the chance that one throw of the other dice completes it. A count that already completes
// the category, or that cannot happen, is worth 0. Categories 1 to 6 count the p + 1 points of one
// more die of their symbol. These are the game's own figures: 9 at two dice stands one millionth
// above the others at two dice, and that digit settles their ties when the computer keeps dice.
using ValoriPerConteggio = std::array<float, 6>;
constexpr ValoriPerConteggio kSingolo = {0, 1.035494f, 1.263888f, 1.222222f, 0.833333f, 0};

const std::array<ValoriPerConteggio, 16> kValoreComb = {{
    {},  // unused
    kSingolo,
    kSingolo,
    kSingolo,
    kSingolo,
    kSingolo,
    kSingolo,
    {0, 1.035494f, 0, 0, 0, 0},                          // 7
    {0, 0.179012f, 0.555555f, 1.222222f, 0, 0},          // 8
    {0, 0.395833f, 1.263889f, 0, 0, 0},                  // 9
    {0, 0.064815f, 0.296296f, 1.222222f, 0, 0},          // 10
    {0, 0.023148f, 0.069444f, 0.277777f, 0.833333f, 0},  // 11
    {0, 0.699074f, 1.263888f, 0, 0, 0},                  // 12
    {0, 0.333333f, 0.555555f, 1.222222f, 0, 0},          // 13
    {0, 0.092593f, 0.138888f, 0.277777f, 0.833333f, 0},  // 14
    {0, 0.007716f, 0.046296f, 0.277777f, 1.666666f, 0},  // 15
}};
// Category 11 when its dice are the harder mix: one 4 alone, two 4s, or three 5s.
constexpr ValoriPerConteggio kValoreCombMistoDifficile = {0, 0.015432f, 0.023148f, 0.138888f, 0, 0};

bool Registrata(const Label& cella) {
  return cella.BackColor() == Colore::VerdeAcqua;
}

}  // namespace

void frmVantrice::ValutaCombinazioniPC() {
  for (int c = 1; c <= 15; ++c) lblPresenti(c).SetCaption("0");
  lblValoreComb.Azzera();
  lblPresenti(11).SetBackColor(Colore::Bianco);
  lblComb.ForEach([](int, Label& cella) { cella.SetBackColor(Colore::Bianco); });
  // The proposals of the previous throw go; what the computer has registered stays.
  LiberaCelle(lblPuntiPC, Colore::VerdeAcqua);

  // A free category counts its dice whether or not it scores now: the count is how far the dice
  // have come toward it.
  int quattriContatiPer11 = 0;
  for (int c = 1; c <= 15; ++c) {
    if (Registrata(lblPuntiPC(c))) continue;
    int contati = 0;
    for (const Conteggio& conteggio : kDadiCheContano[c]) {
      int diQuestoSimbolo = 0;
      for (int i = 1; i <= 5 && diQuestoSimbolo < conteggio.alPiù; ++i) {
        if (Val(lblDado(i).Caption()) != conteggio.simbolo) continue;
        lblComb(5 * (c - 1) + i).SetBackColor(Colore::RossoChiaro);
        ++diQuestoSimbolo;
      }
      contati += diQuestoSimbolo;
      if (c == 11 && conteggio.simbolo == 4) quattriContatiPer11 = diQuestoSimbolo;
    }
    lblPresenti(c).SetCaption(std::to_string(contati));
  }
  ProponiCategorie(lblPuntiPC, LeggiSimboli(lblSimboli), Colore::VerdeAcqua);

  const long contati11 = Val(lblPresenti(11).Caption());
  const bool mistoDifficile = (contati11 == 1 && quattriContatiPer11 == 1) ||
                              (contati11 == 2 && quattriContatiPer11 == 2) ||
                              (contati11 == 3 && quattriContatiPer11 != 1);
  if (mistoDifficile) lblPresenti(11).SetBackColor(Colore::Giallo);
}

void frmVantrice::AssegnaValoreCombPC() {
  for (int c = 1; c <= 15; ++c) {
    const long p = Val(lblPresenti(c).Caption());
    const bool mistoDifficile = c == 11 && lblPresenti(11).BackColor() == Colore::Giallo;
    const ValoriPerConteggio& valori = mistoDifficile ? kValoreCombMistoDifficile : kValoreComb[c];
    lblValoreComb(c) = valori[static_cast<std::size_t>(p)];
  }
}
