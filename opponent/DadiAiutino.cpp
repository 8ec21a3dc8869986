// The help dice of the computer's levels: three dice of one main symbol and two singles.
#include <array>

#include "game/frmVantrice.h"
#include "platform/Val.h"

namespace {

// The ten placements: the three dice of the main symbol, then the first and the second single.
// Row k - 1 is the k-th three-element subset of the five dice, in lexicographic order.
struct Piazzamento {
  std::array<int, 3> principale;
  int primoSingolo;
  int secondoSingolo;
};
constexpr std::array<Piazzamento, 10> kPiazzamenti = {{
    {{1, 2, 3}, 4, 5},
    {{1, 2, 4}, 3, 5},
    {{1, 2, 5}, 3, 4},
    {{1, 3, 4}, 2, 5},
    {{1, 3, 5}, 2, 4},
    {{1, 4, 5}, 2, 3},
    {{2, 3, 4}, 1, 5},
    {{2, 3, 5}, 1, 4},
    {{2, 4, 5}, 1, 3},
    {{3, 4, 5}, 1, 2},
}};

}  // namespace

void frmVantrice::ScegliSimboloAiutino() {
  // The free upper categories of the computer, in ascending order, are the candidates.
  lblAiuto(0).SetCaption("0");
  int n = 0;
  for (int c = 1; c <= 6; ++c)
    if (lblPuntiPC(c).BackColor() != Colore::VerdeAcqua)
      lblAiuto(++n).SetCaption(std::to_string(c));
  lblAiuto(0).SetCaption(std::to_string(n));
  if (n == 0) return;  // nothing to help with: the drawn dice stand
  const int k = NumeroCasuale(n);
  lblAiuto(0).SetCaption(lblAiuto(k).Caption());
  lblAiuto(static_cast<int>(Val(lblAiuto(0).Caption()))).SetBackColor(Colore::RossoChiaro);
  ScegliSecondoSingolo();
  ScegliTerzoSingolo();
  PreparaDadiAiutino();
}

void frmVantrice::ScegliSimboloAiutino2() {
  int n = 0;
  for (int c = 1; c <= 6; ++c)
    if (lblPuntiPC(c).BackColor() != Colore::VerdeAcqua)
      lblAiuto(++n).SetCaption(std::to_string(c));
  // With every upper category taken, any symbol will do.
  const int principale =
      n == 0 ? NumeroCasuale(6) : static_cast<int>(Val(lblAiuto(NumeroCasuale(n)).Caption()));
  lblAiuto(0).SetCaption(std::to_string(principale));
  lblAiuto(principale).SetBackColor(Colore::RossoChiaro);
  ScegliSecondoSingolo();
  ScegliTerzoSingolo();
  PreparaDadiAiutino();
}

void frmVantrice::ScegliSecondoSingolo() {
  for (;;) {
    const int s = NumeroCasuale(6);
    if (lblAiuto(s).BackColor() != Colore::Bianco) continue;
    lblAiuto(s).SetBackColor(Colore::RossoChiaro);
    lblPrimoSing.SetCaption(std::to_string(s));
    return;
  }
}

void frmVantrice::ScegliTerzoSingolo() {
  for (;;) {
    const int s = NumeroCasuale(6);
    if (lblAiuto(s).BackColor() != Colore::Bianco) continue;
    lblAiuto(s).SetBackColor(Colore::RossoChiaro);
    lblSecondoSing.SetCaption(std::to_string(s));
    return;
  }
}

void frmVantrice::PreparaDadiAiutino() {
  const Piazzamento& p = kPiazzamenti[NumeroCasuale(10) - 1];
  for (int dado : p.principale) lblDAiutino(dado).SetCaption(lblAiuto(0).Caption());
  lblDAiutino(p.primoSingolo).SetCaption(lblPrimoSing.Caption());
  lblDAiutino(p.secondoSingolo).SetCaption(lblSecondoSing.Caption());
}
