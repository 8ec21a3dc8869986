// The new match: the board back to the start of a match after a played one, with the report,
// the photo and music orders and the crossing-out order kept; the music restart; the help
// manches; a second match played on the same board.
#include <string>
#include <vector>

#include "FineDiPartita.h"
#include "harness/BoardFixture.h"
#include "harness/GiocatoreSimulato.h"
#include "platform/Val.h"

namespace {

// Both ends are included. The captions are copied, so a list taken before the reset can be
// compared with the board after it.
std::vector<std::string> Didascalie(const ControlArray<Label>& labels, int from, int to) {
  std::vector<std::string> captions;
  for (int i = from; i <= to; ++i) captions.push_back(labels(i).Caption());
  return captions;
}

class NewMatchTest : public BoardFixture {};

// A whole simulated match leaves the board in a real final state. The values meant to last are
// copied, the reset is started from the keyboard, and then each group of labels is checked as
// either cleared or kept.
TEST_F(NewMatchTest, AfterAPlayedMatchEnterOnOkPutsTheBoardBackAtManche1) {
  frmVantrice& b = Started();
  b.lblGiocatori(1).SetCaption("Anna");
  // Copied at manche 1, before play changes the photo: since the order of the photos is kept, the
  // new match must open with this same one.
  const std::string fotoManche1 = b.ImgPanorami.GetPicture().gamePath;
  GiocatoreSimulato giocatore(b, env.clock, 5);
  giocatore.Partita();

  // The close of the last manche opens the panel and gives "OK" the focus.
  ASSERT_EQ(b.lblManche.Caption(), "16");
  EXPECT_TRUE(b.FraPannello(4).Visible());
  // The key is sent to the form and not to a button, so the focus has to be here for Enter to
  // start the new match.
  ASSERT_EQ(b.Focus(), &b.cmdRiazzeraIlGioco);
  EXPECT_FALSE(b.cmdLanciaDado.Visible());
  EXPECT_EQ(b.lblPartiteGiocate.Caption(), "1");
  // Checked as locked first, so that finding it enabled after the reset proves the reset did it.
  EXPECT_FALSE(b.lblOpz(4).Enabled());

  // From here to the level, everything that must outlive the reset is copied before the key is
  // pressed.
  const auto zero = Didascalie(b.lblZero, 1, 15);
  const auto ordineFoto = Didascalie(b.lblOrdine, 1, 15);
  const auto ordineMusiche = Didascalie(b.lblOrd, 1, 12);
  const std::string posizione = b.lblNMus.Caption();
  const auto vinte = Didascalie(b.lblVinte, 0, 1);
  const auto record = Didascalie(b.lblPuntiRecord, 0, 1);
  const auto date = Didascalie(b.lblData, 0, 1);
  const std::string mediaH = b.lblMediaH.Caption(), totaleH = b.lblPuntiComplessiviH.Caption();
  const std::string livello = b.lblOpz(4).Caption();

  // What other matches leave behind: the human's bonus, the computer's last keep and choice.
  b.lblBonusConseguito.SetCaption("Sì");
  // Written by hand because the match just played might have left these labels empty, and the
  // checks that they are cleared would then pass without proving anything.
  b.lblScelta(0).SetCaption("R");
  b.lblVMS.SetCaption("4");
  b.lblCoppiaPiùScelta.SetCaption("13");

  b.KeyDown(kKeyReturn);

  EXPECT_FALSE(b.FraPannello(4).Visible());
  EXPECT_EQ(b.lblManche.Caption(), "1");
  EXPECT_EQ(b.lblTurnoDiGioco.Caption(), "H");
  EXPECT_EQ(b.lblNumeroLancio.Caption(), "1");
  EXPECT_EQ(b.lblConta.Caption(), "0");
  EXPECT_TRUE(b.cmdLanciaDado.Visible());
  EXPECT_EQ(b.Focus(), &b.cmdLanciaDado);
  EXPECT_EQ(b.cmdLanciaDado.GetPicture().gamePath, "Vantrice\\Immagini\\01.jpg");
  EXPECT_EQ(b.lblOraGiocoIo.Caption(), "");
  EXPECT_EQ(b.lblScritteVarie(2).Caption(),
            "Inizia una nuova Partita lanciando tutti e 5 i dadi cliccando sul pulsante!");
  EXPECT_TRUE(b.lblOpz(4).Enabled());
  // The level can be changed again, but the one chosen for the last match stays selected.
  EXPECT_EQ(b.lblOpz(4).Caption(), livello);
  EXPECT_EQ(b.ImgPanorami.GetPicture().gamePath, fotoManche1);
  EXPECT_EQ(b.lblBonusConseguito.Caption(), "No");

  for (int c = 1; c <= 15; ++c)
    for (const Label* cella : {&b.lblPunti(c), &b.lblPuntiPC(c)}) {
      // The colours matter as much as the text: a cell left in its registered colour would look
      // taken in the new match.
      EXPECT_EQ(cella->Caption(), "") << cella->Name();
      EXPECT_EQ(cella->BackColor(), Colore::Bianco) << cella->Name();
      EXPECT_EQ(cella->ForeColor(), Colore::Nero) << cella->Name();
    }
  for (int s = 1; s <= 3; ++s) {
    EXPECT_EQ(b.lblSommaH(s).Caption(), "0");
    EXPECT_EQ(b.lblSommaPC(s).Caption(), "0");
  }

  // The computer's analysis starts clean.
  for (int k = 1; k <= 75; ++k) EXPECT_EQ(b.lblComb(k).BackColor(), Colore::Bianco) << k;
  for (int i = 1; i <= 5; ++i) EXPECT_EQ(b.lblScelta(i).BackColor(), Colore::Bianco) << i;
  EXPECT_EQ(b.lblScelta(0).Caption(), "");
  for (int c = 1; c <= 15; ++c) {
    // This array, lblCoppiaSola and lblCoppia are compared as numbers and not through a caption,
    // so their clean state is zero.
    EXPECT_EQ(b.lblValoreComb(c), 0.0f) << c;
    EXPECT_EQ(b.lblPresenti(c).Caption(), "0") << c;
    EXPECT_EQ(b.lblPresenti(c).BackColor(), Colore::Bianco) << c;
  }
  for (int s = 0; s <= 6; ++s) EXPECT_EQ(b.lblCoppiaSola(s), 0.0f) << s;
  for (int k = 1; k <= 30; ++k) EXPECT_EQ(b.lblCoppia(k), 0.0f) << k;
  // The clean state is not the same for all the labels: the counters go back to "0", while the
  // four labels checked next must be empty.
  EXPECT_EQ(b.lblNumeroCoppie.Caption(), "0");
  for (const Label* l : {&b.lblVMS, &b.lblVMA, &b.lblClick, &b.lblCoppiaPiùScelta})
    EXPECT_EQ(l->Caption(), "") << l->Name();

  // The report keeps its values and loses its highlights.
  EXPECT_EQ(Didascalie(b.lblVinte, 0, 1), vinte);
  EXPECT_EQ(Didascalie(b.lblPuntiRecord, 0, 1), record);
  EXPECT_EQ(Didascalie(b.lblData, 0, 1), date);
  EXPECT_EQ(b.lblMediaH.Caption(), mediaH);
  EXPECT_EQ(b.lblPuntiComplessiviH.Caption(), totaleH);
  EXPECT_EQ(b.lblPartiteGiocate.Caption(), "1");
  for (int i = 0; i <= 1; ++i)
    for (const Label* l :
         {&b.lblVinte(i), &b.lblPuntiRecord(i), &b.lblGiocatori(i), &b.lblData(i)}) {
      // The previous winner and any record lose their colours, so whatever is highlighted at the
      // end of the next match belongs to that match.
      EXPECT_EQ(l->BackColor(), Colore::Bianco) << l->Name() << i;
      EXPECT_EQ(l->ForeColor(), Colore::Nero) << l->Name() << i;
    }

  // What lasts for the whole run.
  EXPECT_EQ(Didascalie(b.lblZero, 1, 15), zero);
  EXPECT_EQ(Didascalie(b.lblOrdine, 1, 15), ordineFoto);
  EXPECT_EQ(Didascalie(b.lblOrd, 1, 12), ordineMusiche);
  EXPECT_EQ(b.lblNMus.Caption(), posizione);
}

// The music must be on and the end of the match must have closed the track; a restart in any other
// case would cut a track still playing. The closing of devices 0, 15 and 16 is expected in every
// case, even if they never played.
TEST(NewMatchMusicTest, OnlyAMusicThatTheEndOfTheMatchStoppedStartsAgain) {
  struct Case {
    long umano, rivale;
    const char *suoni, *musica;
    bool riparte;
  };
  const Case cases[] = {
      {60, 50, "Sì", "Sì", true},   // the victory music took over
      {50, 50, "Sì", "Sì", false},  // a draw leaves the music playing
      {40, 50, "Sì", "Sì", true},   // the defeat sound took over
      {40, 50, "No", "Sì", false},  // a silent defeat leaves the music playing
      {60, 50, "Sì", "No", false},
  };
  for (const Case& c : cases) {
    FineDiPartita fine(c.umano, c.rivale);
    frmVantrice& b = fine.b;
    b.lblOpz(0).SetCaption(c.suoni);
    b.lblOpz(1).SetCaption(c.musica);
    b.TmrMusiche.SetEnabled(std::string(c.musica) == "Sì");
    b.lblBack.SetCaption("5");  // the track playing is near its end
    // Read while the track is still the current one, to recognise it in the commands and to find
    // its duration.
    const int brano = b.DispositivoBranoCorrente();
    const std::string posizione = b.lblNMus.Caption();
    b.ConcludiPartita();
    // Leaves out the commands of the end of the match, so the list holds those of the new match
    // alone.
    fine.env.sounds.Clear();
    b.cmdRiazzeraIlGioco_Click();

    const std::string nome =
        std::to_string(c.umano) + "-" + std::to_string(c.rivale) + " " + c.suoni + "/" + c.musica;
    const std::string chiusi = "0 Close,15 Close,16 Close,";
    EXPECT_EQ(fine.Comandi(brano), c.riparte ? chiusi + "T Prev,T Open,T Play," : chiusi) << nome;
    // The durations are indexed from 0 and the tracks' devices start at 17, so device 20 has entry
    // 3. A track that starts again gets its full duration back, while one never stopped keeps the
    // 5 it had left.
    EXPECT_EQ(b.lblBack.Caption(), c.riparte ? std::to_string(kDurateBrani[brano - 17]) : "5")
        << nome;
    EXPECT_EQ(b.TmrMusiche.Enabled(), std::string(c.musica) == "Sì") << nome;
    // The same track starts from the beginning: the new match does not move on to the next one.
    EXPECT_EQ(b.lblNMus.Caption(), posizione) << nome;
  }
}

// "Facile" draws nothing and empties both labels, "Medio" draws one manche among 10, and
// "Difficile" draws two. Of these the first is used as drawn, 7 giving 7, while the second is
// shifted, 2 among 5 giving 11.
TEST(NewMatchHelpTest, TheHelpManchesAreDrawnAgainForTheLevel) {
  struct Case {
    const char* livello;
    std::vector<std::pair<int, int>> estrazioni;  // (k, n): the next draw among n gives k
    const char *aiutini, *aiutini2;
  };
  const Case cases[] = {
      {"Facile", {}, "", ""},
      {"Medio", {{4, 10}}, "4", ""},
      {"Difficile", {{7, 7}, {2, 5}}, "7", "11"},
  };
  for (const Case& c : cases) {
    FineDiPartita fine(50, 40);
    frmVantrice& b = fine.b;
    b.lblOpz(4).SetCaption(c.livello);
    // Old values that no case expects, so a label left over from the previous match is noticed.
    b.lblAiutini.SetCaption("9");
    b.lblAiutini2.SetCaption("12");
    b.ConcludiPartita();
    // Queued only after the match has ended, so that just the reset can use them. If any are left,
    // it drew fewer times than the level requires.
    for (const auto& [k, n] : c.estrazioni) fine.env.random.PushDraw(k, n);
    b.cmdRiazzeraIlGioco_Click();
    EXPECT_EQ(fine.env.random.Left(), 0u) << c.livello;
    EXPECT_EQ(b.lblAiutini.Caption(), c.aiutini) << c.livello;
    EXPECT_EQ(b.lblAiutini2.Caption(), c.aiutini2) << c.livello;
  }
}

// The test keeps its own sums and compares the report with them after each match. The second round
// shows that the reset leaves a board that can be played to the end and a report that goes on
// adding.
TEST_F(NewMatchTest, ASecondMatchIsPlayedOnTheSameBoardAndAddsToTheReport) {
  frmVantrice& b = Started();
  b.lblGiocatori(1).SetCaption("Anna");
  GiocatoreSimulato giocatore(b, env.clock, 11);
  long umano = 0, rivale = 0, vinteUmano = 0, vinteRivale = 0;
  for (int partita = 1; partita <= 2; ++partita) {
    giocatore.Partita();
    ASSERT_EQ(b.lblManche.Caption(), "16");
    ASSERT_TRUE(b.FraPannello(4).Visible());
    // Read before the reset, which puts the sums of both sheets back to 0.
    const long h = Val(b.lblSommaH(3).Caption()), c = Val(b.lblSommaPC(3).Caption());
    umano += h;
    rivale += c;
    // The comparison adds 1 or 0, so a draw raises neither count.
    vinteUmano += h > c;
    vinteRivale += h < c;
    for (int k = 1; k <= 15; ++k) {
      // All fifteen cells of both sheets must be registered in each match. In the second one this
      // also proves that the cells cleared by the reset can be taken again.
      EXPECT_EQ(b.lblPunti(k).BackColor(), Colore::Verde) << partita << " " << k;
      EXPECT_EQ(b.lblPuntiPC(k).BackColor(), Colore::VerdeAcqua) << partita << " " << k;
    }
    EXPECT_EQ(b.lblPartiteGiocate.Caption(), std::to_string(partita));
    EXPECT_EQ(b.lblPuntiComplessiviH.Caption(), std::to_string(umano));
    EXPECT_EQ(b.lblPuntiComplessiviLD.Caption(), std::to_string(rivale));
    EXPECT_EQ(b.lblVinte(1).Caption(), std::to_string(vinteUmano));
    EXPECT_EQ(b.lblVinte(0).Caption(), std::to_string(vinteRivale));
    // Last in the round, because it clears the cells and sums checked above and prepares the board
    // for the next match.
    b.cmdRiazzeraIlGioco_Click();
    EXPECT_EQ(b.lblManche.Caption(), "1");
  }
}

}  // namespace
