// The simulated human player.
#include "harness/GiocatoreSimulato.h"

#include <gtest/gtest.h>

#include "game/frmVantrice.h"
#include "harness/VirtualClock.h"
#include "platform/Val.h"

// Plays through the board's own click handlers while the virtual clock supplies the time. Partita
// alternates the two turns, and both wait in FinoA, which fires one tick at a time through Passo
// until a condition on the board holds. The seed fixes the random throws and holds.
GiocatoreSimulato::GiocatoreSimulato(frmVantrice& board, VirtualClock& clock, std::uint64_t seed)
    : board_(board), clock_(clock), rng_(seed) {}

void GiocatoreSimulato::Passo() {
  if (!clock_.Step()) {
    ADD_FAILURE() << "no timer runs, yet the game waits for one";
    // ADD_FAILURE only records the failure, so the exception is what ends the wait.
    throw std::runtime_error("stalled");
  }
  if (dopoOgniPasso) dopoOgniPasso();
}

void GiocatoreSimulato::FinoA(const std::function<bool()>& fatto) {
  for (int guard = 0; !fatto(); ++guard) {
    if (guard > 100000) {
      ADD_FAILURE() << "the game never got there";
      throw std::runtime_error("endless");
    }
    Passo();
  }
}

void GiocatoreSimulato::TurnoUmano() {
  const int lanci = std::uniform_int_distribution<int>(1, 3)(rng_);
  for (int lancio = 1; lancio <= lanci; ++lancio) {
    if (lancio > 1)
      for (int i = 1; i <= 5; ++i)
        if (std::bernoulli_distribution(0.4)(rng_)) board_.ImgDado_Click(i);
    board_.cmdLanciaDado_Click();
    FinoA([this] { return !board_.tmrPrimoLancioH.Enabled(); });
  }
  // The proposal with the most points, or else the first free cell, crossed out.
  int scelta = 0;
  // Starting at -1 lets a free cell worth 0 be chosen, and the strict comparison keeps the first
  // of equals: 0, 12, 12 picks the second cell.
  long migliore = -1;
  for (int c = 1; c <= 15; ++c) {
    const Label& cella = board_.lblPunti(c);
    if (cella.BackColor() == Colore::Verde) continue;
    const long punti = cella.BackColor() == Colore::RossoChiaro ? Val(cella.Caption()) : 0;
    if (punti > migliore) {
      migliore = punti;
      scelta = c;
    }
  }
  board_.lblPunti_Click(scelta);
}

void GiocatoreSimulato::TurnoPC() {
  FinoA([this] {
    // Idle timers alone do not end the wait; the turn must also be back or the match over.
    const bool fermo = !board_.tmrLanciaDadoPC.Enabled() && !board_.TmrMostraDadiPCB.Enabled() &&
                       !board_.TmrSelezionaDadiPCB.Enabled() && !board_.TmrMarcaPuntiPC.Enabled();
    return fermo && (board_.lblTurnoDiGioco.Caption() == "H" || board_.lblManche.Caption() == "16");
  });
}

void GiocatoreSimulato::Partita() {
  while (board_.lblManche.Caption() != "16") {
    TurnoUmano();
    TurnoPC();
  }
}
