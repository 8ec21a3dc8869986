// Whole matches at every level, played headless under the virtual clock with random dice.
#include <algorithm>
#include <set>
#include <string>

#include "harness/BoardFixture.h"
#include "harness/GiocatoreSimulato.h"
#include "platform/Val.h"

namespace {

// The parameter is the level's name as the board's option label holds it.
class WholeMatchTest : public ::testing::TestWithParam<const char*> {};

// The sum a sheet's sums must show, from its cells.
void ExpectSheetAddsUp(const ControlArray<Label>& celle, const ControlArray<Label>& somme,
                       Colore presa, const char* chi) {
  // Cells 1 to 6 go into the upper sum and 7 to 15 into the rest. An upper sum of 18 earns the
  // bonus of 10, and 17 earns none: 18 with 100 elsewhere must show 18, 10 and 128.
  long singoli = 0, altri = 0;
  for (int c = 1; c <= 15; ++c) {
    EXPECT_EQ(celle(c).BackColor(), presa) << chi << " cell " << c;
    (c <= 6 ? singoli : altri) += Val(celle(c).Caption());
  }
  const long bonus = singoli >= 18 ? 10 : 0;
  EXPECT_EQ(somme(1).Caption(), std::to_string(singoli)) << chi;
  EXPECT_EQ(somme(2).Caption(), std::to_string(bonus)) << chi;
  EXPECT_EQ(somme(3).Caption(), std::to_string(singoli + bonus + altri)) << chi;
}

TEST_P(WholeMatchTest, MatchesEndWithBothSheetsFullAndTheRulesKept) {
  const std::string livello = GetParam();
  int partiteAiutate = 0;
  for (int partita = 1; partita <= 25; ++partita) {
    TestEnvironment env;
    // Both seeds derive from the match number, so a failing match can be played again exactly:
    // match 3 uses 1003 for the board and 80 for the player.
    env.random.AllowSeeded(1000 + partita);
    frmVantrice b(env.services);
    b.Show();
    b.lblOpz(4).SetCaption(livello);
    b.EstraiMancheAiutino();
    b.lblGiocatori(1).SetCaption("Giocatore");
    GiocatoreSimulato giocatore(b, env.clock, 77 + partita);
    std::set<std::string> mancheAiutate;
    long rinunceMassime = 0;
    // Called during the match, so it must be set before Partita and can refer to the locals above.
    // It records what the final board no longer shows.
    giocatore.dopoOgniPasso = [&] {
      const int turno = b.tmrLanciaDadoPC.Enabled() + b.TmrMostraDadiPCB.Enabled() +
                        b.TmrSelezionaDadiPCB.Enabled() + b.TmrMarcaPuntiPC.Enabled();
      // A failed ASSERT leaves only this lambda, so the failure is recorded and the match plays
      // on.
      ASSERT_LE(turno, 1) << "two steps of the computer's turn at once";
      if (!b.lblDAiutino(1).Caption().empty()) mancheAiutate.insert(b.lblManche.Caption());
      rinunceMassime = std::max(rinunceMassime, Val(b.lblRinunce.Caption()));
    };
    giocatore.Partita();
    partiteAiutate += !mancheAiutate.empty();
    // One past the fifteenth and last manche, so the match has run to its end.
    ASSERT_EQ(b.lblManche.Caption(), "16");
    ExpectSheetAddsUp(b.lblPunti, b.lblSommaH, Colore::Verde, "human");
    ExpectSheetAddsUp(b.lblPuntiPC, b.lblSommaPC, Colore::VerdeAcqua, "computer");
    EXPECT_LE(rinunceMassime, 4) << livello;  // the highest limit, with five upper categories taken
    for (const std::string& m : mancheAiutate)
      EXPECT_TRUE(m == b.lblAiutini.Caption() || m == b.lblAiutini2.Caption())
          << livello << ": help dice in manche " << m;
    if (livello == "Facile") {
      EXPECT_TRUE(mancheAiutate.empty());
    }
    // Fifteen labels with fifteen distinct captions, each number from 1 to 15 among them: the
    // categories appear once each, in whatever order.
    std::set<std::string> zero;
    for (int k = 1; k <= 15; ++k) zero.insert(b.lblZero(k).Caption());
    EXPECT_EQ(zero.size(), 15u);
    for (int c = 1; c <= 15; ++c) EXPECT_EQ(zero.count(std::to_string(c)), 1u);
  }
  // The help dice need a free upper category when their manche comes, which is nearly always.
  if (livello != "Facile") {
    // At least 20 of the 25 matches, since one in which no upper category was free in time is
    // allowed to go without help.
    EXPECT_GE(partiteAiutate, 20) << livello;
  }
}

INSTANTIATE_TEST_SUITE_P(EveryLevel, WholeMatchTest,
                         ::testing::Values("Facile", "Medio", "Difficile"));

}  // namespace
