// Plays whole matches headless under the virtual clock: the human's side as a simple player
// (random holds, the best proposal or a free cell), the computer's side by the game itself.
#pragma once

#include <cstdint>
#include <functional>
#include <random>

class frmVantrice;
class VirtualClock;

class GiocatoreSimulato {
 public:
  GiocatoreSimulato(frmVantrice& board, VirtualClock& clock, std::uint64_t seed);

  // Called after every tick the simulation moves through, to check what must always hold.
  std::function<void()> dopoOgniPasso;

  // One human turn: one to three throws, then a registration.
  void TurnoUmano();
  // Lets the timers run until the computer has handed the turn back or ended the match.
  void TurnoPC();
  // From the current manche to the end of the match.
  void Partita();

 private:
  void Passo();
  void FinoA(const std::function<bool()>& fatto);

  frmVantrice& board_;
  VirtualClock& clock_;
  std::mt19937_64 rng_;
};
