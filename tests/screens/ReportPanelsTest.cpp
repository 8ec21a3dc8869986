// The two panels of the report: the opponent's new name and the reset of the report.
#include <filesystem>
#include <string>

#include "harness/GiocatoreSimulato.h"
#include "screens/PannelliFixture.h"

namespace {

using ReportPanelsTest = PannelliFixture;

TEST_F(ReportPanelsTest, TheNameBoxOpensWithTheOpponentsNameAndOkTakesAnyTextEvenNone) {
  frmVantrice& b = board();
  // A name other than the design one, so that the box must take it from the label.
  b.lblGiocatori(0).SetCaption("Zoe");
  Clicca(b.lblPartiteGiocate);
  EXPECT_TRUE(b.FraCambiaNome.Shown());
  EXPECT_EQ(b.TxtCambiaNomePC.Text(), "Zoe");
  EXPECT_EQ(b.Focus(), &b.TxtCambiaNomePC);
  EXPECT_EQ(env.sounds.Commands(), Effetto(7));

  // The empty name goes through the caption, index 1, and "Àgata" through the box, index 0. Being
  // different, they also show that the second round replaces the first name.
  for (int ok : {1, 0}) {  // the caption and the box under it act alike
    const std::string nome = ok == 1 ? "" : "Àgata";
    b.TxtCambiaNomePC.SetText(nome);
    env.sounds.Clear();
    ClickSulBottone(b.lblCambiaNome(ok));
    EXPECT_EQ(b.lblGiocatori(0).Caption(), nome);
    EXPECT_FALSE(b.FraCambiaNome.Visible());
    EXPECT_EQ(env.sounds.Commands(), Effetto(7));
    // Opening the panel again shows that the box takes the name just given, even an empty one, and
    // leaves it open for the next round.
    Clicca(b.lblPartiteGiocate);
    EXPECT_EQ(b.TxtCambiaNomePC.Text(), nome);
  }
  // The name is saved only at the exit.
  EXPECT_FALSE(std::filesystem::exists(env.working.Path() / "Vantrice/Dati.txt"));
}

TEST_F(ReportPanelsTest, AfterOkEnterThrowsTheDiceAgain) {
  frmVantrice& b = board();
  Clicca(b.lblPartiteGiocate);
  // The text is left as it was: OK hands the focus back to the throw button, and Enter then acts
  // on it.
  Clicca(b.lblCambiaNome(1));
  EXPECT_EQ(b.Focus(), &b.cmdLanciaDado);
  b.KeyDown(kKeyReturn);
  EXPECT_TRUE(b.tmrPrimoLancioH.Enabled());
}

TEST_F(ReportPanelsTest, AfterTheLastMancheOkGivesEnterBackToTheNewMatch) {
  frmVantrice& b = board();
  GiocatoreSimulato giocatore(b, env.clock, 5);
  // Plays the match to its end, where panel 4 is shown and the throw button is hidden. The focus
  // can then not go back to that button, so OK gives it to cmdRiazzeraIlGioco.
  giocatore.Partita();
  ASSERT_TRUE(b.FraPannello(4).Shown());
  ASSERT_FALSE(b.cmdLanciaDado.Visible());
  Clicca(b.lblPartiteGiocate);
  b.TxtCambiaNomePC.SetText("Zoe");
  Clicca(b.lblCambiaNome(1));
  EXPECT_EQ(b.Focus(), &b.cmdRiazzeraIlGioco);
  // Enter starts the new match: panel 4 closes, the count returns to manche 1 and the throw button
  // has the focus again, while the new name stays.
  b.KeyDown(kKeyReturn);
  EXPECT_FALSE(b.FraPannello(4).Visible());
  EXPECT_EQ(b.lblManche.Caption(), "1");
  EXPECT_EQ(b.lblGiocatori(0).Caption(), "Zoe");
  EXPECT_EQ(b.Focus(), &b.cmdLanciaDado);
}

class ReportResetTest : public PannelliFixture {
 protected:
  // Fills the report with values that all differ, so that a value landing in the wrong label is
  // noticed. Index 0 is the opponent and 1 the player.
  void Riempi() {
    frmVantrice& b = board();
    b.lblVinte(0).SetCaption("3");
    b.lblVinte(1).SetCaption("4");
    b.lblPuntiRecord(0).SetCaption("71");
    b.lblPuntiRecord(1).SetCaption("80");
    b.lblData(0).SetCaption("2/9/26");
    b.lblData(1).SetCaption("3/9/26");
    b.lblMediaLD.SetCaption("55,5");
    b.lblMediaH.SetCaption("61,2");
    b.lblPartiteGiocate.SetCaption("7");
    b.lblPuntiComplessiviLD.SetCaption("388");
    b.lblPuntiComplessiviH.SetCaption("428");
    b.lblGiocatori(0).SetCaption("Zoe");
    b.lblGiocatori(1).SetCaption("Anna");
  }
  // Samples the report filled by Riempi(), taking one side of each pair of labels.
  void ExpectPieno() {
    frmVantrice& b = board();
    EXPECT_EQ(b.lblVinte(1).Caption(), "4");
    EXPECT_EQ(b.lblPuntiRecord(0).Caption(), "71");
    EXPECT_EQ(b.lblData(1).Caption(), "3/9/26");
    EXPECT_EQ(b.lblMediaH.Caption(), "61,2");
    EXPECT_EQ(b.lblPartiteGiocate.Caption(), "7");
    EXPECT_EQ(b.lblPuntiComplessiviLD.Caption(), "388");
  }
};

TEST_F(ReportResetTest, NoKeepsTheReportAndYesClearsAllButTheNames) {
  frmVantrice& b = board();
  // 1 and 3 are the two labels of the "no" button, 0 and 2 those of the "yes". The report is
  // filled again in each round, since a "yes" empties it.
  for (int risposta : {1, 3, 0, 2}) {
    Riempi();
    Clicca(b.lblReset);
    Clicca(b.lblReset);  // a further click leaves it open
    ASSERT_TRUE(b.FraReset.Shown());
    env.sounds.Clear();
    ClickSulBottone(b.lblPulsanteReset(risposta));
    EXPECT_FALSE(b.FraReset.Visible());
    EXPECT_EQ(env.sounds.Commands(), Effetto(7));
    if (risposta == 1 || risposta == 3) {
      ExpectPieno();
      continue;
    }
    for (int g = 0; g <= 1; ++g) {
      EXPECT_EQ(b.lblVinte(g).Caption(), "0") << risposta;
      // Records and averages become blank, while wins, games and total points become "0".
      EXPECT_EQ(b.lblPuntiRecord(g).Caption(), "");
      EXPECT_EQ(b.lblData(g).Caption(), "- - -");
    }
    EXPECT_EQ(b.lblMediaLD.Caption(), "");
    EXPECT_EQ(b.lblMediaH.Caption(), "");
    EXPECT_EQ(b.lblPartiteGiocate.Caption(), "0");
    EXPECT_EQ(b.lblPuntiComplessiviLD.Caption(), "0");
    EXPECT_EQ(b.lblPuntiComplessiviH.Caption(), "0");
    EXPECT_EQ(b.lblGiocatori(0).Caption(), "Zoe");
    EXPECT_EQ(b.lblGiocatori(1).Caption(), "Anna");
    EXPECT_EQ(b.lblScritteVarie(9).Caption(), "REPORT PARTITE GIOCATE");
  }
}

TEST_F(ReportResetTest, TheMatchAfterAResetSetsBothRecordsAndAverages) {
  frmVantrice& b = board();
  Riempi();
  Clicca(b.lblReset);
  Clicca(b.lblPulsanteReset(2));
  env.time.now = {2027, 3, 5, 18, 30, 0};
  // Sets up the end of the last manche by hand, with the totals 64 and 58, and calls
  // ConcludiPartita() directly instead of playing a match.
  b.lblManche.SetCaption("16");
  b.lblSommaH(3).SetCaption("64");
  b.lblSommaPC(3).SetCaption("58");
  b.ConcludiPartita();
  // A blank record is beaten by any total, so both sides get a record and its date, the loser with
  // 58 included.
  EXPECT_EQ(b.lblPuntiRecord(1).Caption(), "64");
  EXPECT_EQ(b.lblPuntiRecord(0).Caption(), "58");
  // Day, month and two-digit year without leading zeros: 5 March 2027 reads "5/3/27".
  EXPECT_EQ(b.lblData(1).Caption(), "5/3/27");
  EXPECT_EQ(b.lblData(0).Caption(), "5/3/27");
  EXPECT_EQ(b.lblPartiteGiocate.Caption(), "1");
  // Only one match counts since the reset, so each average equals the total of that match. Points
  // or games left over from Riempi() would give other figures.
  EXPECT_EQ(b.lblMediaH.Caption(), "64");
  EXPECT_EQ(b.lblMediaLD.Caption(), "58");
}

}  // namespace
