// Plays many whole matches headless under the virtual clock and prints the CPU time per match.
//   match_benchmark [matches]
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>

#include "game/frmVantrice.h"
#include "harness/GiocatoreSimulato.h"
#include "harness/TestEnvironment.h"

// Lets a simulated player finish whole matches on a real board and prints the average CPU and
// elapsed time. Each match gets a new environment, board and player, and building them counts in
// the time. The seeds derive from the match index, so two runs with the same count use the same
// seeds.
int main(int argc, char* argv[]) {
  const int partite = argc > 1 ? std::atoi(argv[1]) : 200;
  const char* livelli[] = {"Facile", "Medio", "Difficile"};
  const std::clock_t inizio = std::clock();
  const auto muro = std::chrono::steady_clock::now();
  for (int p = 0; p < partite; ++p) {
    TestEnvironment env;
    env.random.AllowSeeded(static_cast<std::uint64_t>(p) + 1);
    frmVantrice board(env.services);
    board.Show();
    // The levels rotate with the index, so only a count divisible by 3 weighs them equally.
    board.lblOpz(4).SetCaption(livelli[p % 3]);
    board.EstraiMancheAiutino();
    GiocatoreSimulato giocatore(board, env.clock, static_cast<std::uint64_t>(p) + 100);
    giocatore.Partita();
  }
  const double cpu = double(std::clock() - inizio) / CLOCKS_PER_SEC;
  const double reale =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - muro).count();
  std::printf("%d matches: %.3f ms of CPU per match (%.3f ms elapsed)\n", partite,
              1000.0 * cpu / partite, 1000.0 * reale / partite);
  return 0;
}
