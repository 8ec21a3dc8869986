// The options panel: the cycles and their messages, the music, the speed, the level and its
// lock, the pressed look and the hint line.
#include <string>
#include <vector>

#include "screens/PannelliFixture.h"

namespace {

// The photo lies over the options at start-up: its button puts it away.
class OptionsPanelTest : public PannelliFixture {
 protected:
  void SetUp() override {
    PannelliFixture::SetUp();
    Clicca(board().lblPulsanti(1));
    ASSERT_TRUE(board().FraPannello(2).Shown());
    // Putting the photo away is a button press with its own sound, which must not count in the
    // tests.
    env.sounds.Clear();
  }
};

// Premi and Rilascia are used apart instead of Clicca, so that the value, message and colours can
// be checked while the button is still down.
TEST_F(OptionsPanelTest, EachPressMovesTheOptionOnAndConfirmsItsNewValue) {
  struct Passo {
    const char* valore;
    const char* messaggio;
  };
  struct Caso {
    int opzione;
    // Ending on the design value leaves the board as the next case expects it. The speed goes
    // Normale, Veloce, Lenta, Normale and the level Medio, Difficile, Facile, Medio; the other
    // three switch between "Sì" and "No".
    std::vector<Passo> passi;  // from the design value, until the cycle is back to it
  } casi[] = {
      {0, {{"No", "Hai disinserito tutti i suoni!"}, {"Sì", "Hai riattivato tutti i suoni!"}}},
      {1, {{"No", "Hai disinserito le musiche!"}, {"Sì", "Hai riattivato le musiche!"}}},
      {2,
       {{"Veloce", "Hai scelto una velocità di gioco 'veloce'!"},
        {"Lenta", "Hai scelto una velocità di gioco 'lenta'!"},
        {"Normale", "Hai scelto una velocità di gioco 'normale'!"}}},
      {3,
       {{"No", "Hai disinserito i suoni relativi ai simboli!"},
        {"Sì", "Hai riattivato i suoni relativi ai simboli!"}}},
      {4,
       {{"Difficile", "Hai scelto un livello di gioco 'difficile'!"},
        {"Facile", "Hai scelto un livello di gioco 'facile'!"},
        {"Medio", "Hai scelto un livello di gioco 'medio'!"}}},
  };
  frmVantrice& b = board();
  for (const Caso& caso : casi) {
    Label& valore = b.lblOpz(caso.opzione);
    for (const Passo& passo : caso.passi) {
      Premi(valore);
      // The option changes on the press, not on the release.
      EXPECT_EQ(valore.Caption(), passo.valore) << caso.opzione;
      EXPECT_EQ(b.lblScritteVarie(16).Caption(), passo.messaggio);
      EXPECT_EQ(valore.BackColor(), Colore::Rosso);
      EXPECT_EQ(valore.ForeColor(), Colore::Bianco);
      Rilascia(valore);
      EXPECT_EQ(valore.BackColor(), Colore::Bianco);
      EXPECT_EQ(valore.ForeColor(), Colore::Nero);
    }
  }
}

TEST_F(OptionsPanelTest, WithSoundsOffNoOptionClicksUntilTheSoundsComeBackOn) {
  frmVantrice& b = board();
  Clicca(b.lblOpz(0));
  EXPECT_EQ(env.sounds.Commands(), Silenzio());  // switching off is silent
  // These options still change while silent. The music option is not among them, because switching
  // it off also sends a "Close" for the track, which would break the comparison with an empty
  // list.
  for (int i : {3, 2, 4}) Clicca(b.lblOpz(i));
  EXPECT_EQ(b.lblOpz(3).Caption(), "No");
  EXPECT_EQ(b.lblOpz(2).Caption(), "Veloce");
  EXPECT_EQ(b.lblOpz(4).Caption(), "Difficile");
  EXPECT_EQ(env.sounds.Commands(), Silenzio());
  // The press that brings the sounds back is itself heard, while the one that took them away was
  // not: the click follows the value after the change.
  Clicca(b.lblOpz(0));
  EXPECT_EQ(env.sounds.Commands(), Effetto(7));
  env.sounds.Clear();
  Clicca(b.lblOpz(3));
  EXPECT_EQ(env.sounds.Commands(), Effetto(7));
}

TEST_F(OptionsPanelTest, MusicOffClosesTheTrackAndOnStartsTheSameTrackFromItsBeginning) {
  frmVantrice& b = board();
  b.lblNMus.SetCaption("5");
  const int brano = b.DispositivoBranoCorrente();
  // The tracks start at device 17 and kDurateBrani is indexed from there, device 17 having index
  // 0. A lower number would read before the start of the table, so the test stops here.
  ASSERT_GE(brano, 17);
  const std::string dispositivo = "mmcSuoni(" + std::to_string(brano) + ")";
  // Starting the track sets lblBack to its full length in seconds, so three seconds later it must
  // read that length less 3.
  b.AvviaBrano();
  env.clock.Advance(3000);
  EXPECT_EQ(b.lblBack.Caption(), std::to_string(kDurateBrani[brano - 17] - 3));
  env.sounds.Clear();

  Clicca(b.lblOpz(1));
  // The click of the option comes before the closing of the track.
  std::vector<SoundRecorder::Sent> spento = Effetto(7);
  spento.push_back({dispositivo, "Close"});
  EXPECT_EQ(env.sounds.Commands(), spento);
  EXPECT_FALSE(b.TmrMusiche.Enabled());
  env.clock.Advance(5000);  // no countdown while the music is off
  EXPECT_EQ(b.lblBack.Caption(), std::to_string(kDurateBrani[brano - 17] - 3));

  env.sounds.Clear();
  Clicca(b.lblOpz(1));
  std::vector<SoundRecorder::Sent> acceso = Effetto(7);
  // Switching on sends the click and then "Prev", "Open" and "Play" to the same device as before.
  // The countdown goes back to the full length instead of resuming at 3 seconds less.
  for (const SoundRecorder::Sent& s : Effetto(brano)) acceso.push_back(s);
  EXPECT_EQ(env.sounds.Commands(), acceso);
  EXPECT_TRUE(b.TmrMusiche.Enabled());
  EXPECT_EQ(b.lblNMus.Caption(), "5");
  EXPECT_EQ(b.lblBack.Caption(), std::to_string(kDurateBrani[brano - 17]));
  // One more second shows that the timer really counts, not only that it is enabled.
  env.clock.Advance(1000);
  EXPECT_EQ(b.lblBack.Caption(), std::to_string(kDurateBrani[brano - 17] - 1));
}

TEST_F(OptionsPanelTest, MusicOffLeavesTheVictoryMusicAlone) {
  frmVantrice& b = board();
  // Device 0 carries the victory music. The full comparison below allows one "Close", for the
  // current track, so any command to device 0 would fail.
  b.mmcSuoni(0).SetCommand("Open");
  b.mmcSuoni(0).SetCommand("Play");
  env.sounds.Clear();
  Clicca(b.lblOpz(1));
  std::vector<SoundRecorder::Sent> spento = Effetto(7);
  spento.push_back({"mmcSuoni(" + std::to_string(b.DispositivoBranoCorrente()) + ")", "Close"});
  EXPECT_EQ(env.sounds.Commands(), spento);
}

TEST_F(OptionsPanelTest, TheSpeedGivesAllThreeSpeedTimersItsIntervalAtOnce) {
  frmVantrice& b = board();
  // One of them runs a sequence: it goes on at the new interval.
  b.TmrMostraDadiPCB.SetEnabled(true);
  // The first pair fixes the element type, a C string and an int, from which the braces of the
  // other two are built. The order is that of the cycle from "Normale", so each single click lands
  // on the value named.
  for (auto [valore, intervallo] : {std::pair{"Veloce", 500}, {"Lenta", 900}, {"Normale", 650}}) {
    Clicca(b.lblOpz(2));
    EXPECT_EQ(b.lblOpz(2).Caption(), valore);
    EXPECT_EQ(b.TmrMostraDadiPCB.Interval(), intervallo);
    EXPECT_EQ(b.tmrPrimoLancioH.Interval(), intervallo);
    EXPECT_EQ(b.TmrMarcaPuntiPC.Interval(), intervallo);
    // These two timers do not follow the speed option and must keep 600 and 1300 ms throughout.
    EXPECT_EQ(b.TmrSelezionaDadiPCB.Interval(), 600);
    EXPECT_EQ(b.tmrLanciaDadoPC.Interval(), 1300);
  }
}

TEST_F(OptionsPanelTest, EachLevelDrawsItsOwnHelpManches) {
  frmVantrice& b = board();
  // Draws are queued before the click that uses them. "Difficile" takes both and ends with manches
  // 3 and 11; "Facile" has none queued and leaves both labels blank; "Medio" takes one and fills
  // only the first label, with 8.
  env.random.PushDraw(3, 7);
  env.random.PushDraw(2, 5);
  Clicca(b.lblOpz(4));
  EXPECT_EQ(b.lblOpz(4).Caption(), "Difficile");
  EXPECT_EQ(b.lblAiutini.Caption(), "3");
  EXPECT_EQ(b.lblAiutini2.Caption(), "11");
  Clicca(b.lblOpz(4));
  EXPECT_EQ(b.lblOpz(4).Caption(), "Facile");
  EXPECT_EQ(b.lblAiutini.Caption(), "");
  EXPECT_EQ(b.lblAiutini2.Caption(), "");
  env.random.PushDraw(8, 10);
  Clicca(b.lblOpz(4));
  EXPECT_EQ(b.lblOpz(4).Caption(), "Medio");
  EXPECT_EQ(b.lblAiutini.Caption(), "8");
  EXPECT_EQ(b.lblAiutini2.Caption(), "");
}

TEST_F(OptionsPanelTest, AfterTheFirstThrowTheLevelTakesNoPressButStillExplainsItself) {
  frmVantrice& b = board();
  // The first throw of the match is what locks the level.
  b.cmdLanciaDado_Click();
  ASSERT_FALSE(b.lblOpz(4).Enabled());
  const std::string aiutino = b.lblAiutini.Caption();
  // The speed is changed only to put a known message on the hint line, so that any text written by
  // the locked level would show.
  Clicca(b.lblOpz(2));
  const std::string messaggio = "Hai scelto una velocità di gioco 'veloce'!";
  ASSERT_EQ(b.lblScritteVarie(16).Caption(), messaggio);
  env.sounds.Clear();
  // The locked value still covers the panel: moving onto it keeps the last message.
  Sorvola(b.lblOpz(4));
  EXPECT_EQ(b.lblScritteVarie(16).Caption(), messaggio);
  Premi(b.lblOpz(4));
  EXPECT_EQ(b.lblOpz(4).BackColor(), Colore::Bianco);
  EXPECT_EQ(b.lblOpz(4).ForeColor(), Colore::Nero);
  // Passes 1 as third argument, unlike Sorvola, so the whole sequence of press, move and release
  // over the locked value is tried, and none of it may have an effect.
  b.MouseMove(X(b.lblOpz(4)), Y(b.lblOpz(4)), 1);
  Rilascia(b.lblOpz(4));
  EXPECT_EQ(b.lblOpz(4).Caption(), "Medio");
  EXPECT_EQ(b.lblAiutini.Caption(), aiutino);
  EXPECT_EQ(b.lblScritteVarie(16).Caption(), messaggio);
  EXPECT_EQ(env.sounds.Commands(), Silenzio());
  // The caption beside the value is a control of its own and is not locked, so it still gives its
  // description.
  Sorvola(b.lblOpzione(4));
  EXPECT_EQ(b.lblScritteVarie(16).Caption(),
            "Modifica la difficoltà di gioco (da scegliere all'inizio di partita)");
}

TEST_F(OptionsPanelTest, AValueOutsideItsCycleStaysAndOnlyClicks) {
  frmVantrice& b = board();
  // Neither word belongs to its cycle, so there is no next value to move to. The marker "prima"
  // and the help manche 4 are set to reveal any message or draw that should not happen.
  b.lblOpz(2).SetCaption("Rapida");
  b.lblOpz(4).SetCaption("Esperto");
  b.lblAiutini.SetCaption("4");
  b.lblScritteVarie(16).SetCaption("prima");
  for (int i : {2, 4}) {
    env.sounds.Clear();
    Premi(b.lblOpz(i));
    EXPECT_EQ(b.lblOpz(i).BackColor(), Colore::Rosso);
    EXPECT_EQ(env.sounds.Commands(), Effetto(7));
    Rilascia(b.lblOpz(i));
  }
  EXPECT_EQ(b.lblOpz(2).Caption(), "Rapida");
  EXPECT_EQ(b.lblOpz(4).Caption(), "Esperto");
  EXPECT_EQ(b.lblScritteVarie(16).Caption(), "prima");
  // 650 ms is the interval of "Normale", so the failed press did not touch the speed timers.
  EXPECT_EQ(b.tmrPrimoLancioH.Interval(), 650);
  EXPECT_EQ(b.lblAiutini.Caption(), "4");
}

TEST_F(OptionsPanelTest, CaptionsExplainTheOptionsAndTheBarePanelBringsTheHintBack) {
  const char* descrizioni[] = {
      "Inserisce (o esclude) tutti i suoni del Gioco",
      "Accende (o spegne) le musiche del Gioco",
      "Regola la velocità di gioco (di entrambi i concorrenti)",
      "Inserisce (o esclude) gli effetti sonori collegati ai simboli dei dadi",
      "Modifica la difficoltà di gioco (da scegliere all'inizio di partita)",
  };
  frmVantrice& b = board();
  const Frame& pannello = b.FraPannello(2);
  for (int i = 0; i <= 4; ++i) {
    Sorvola(b.lblOpzione(i));
    // The index in descrizioni is also the index of the option, for its caption and for its value
    // label.
    EXPECT_EQ(b.lblScritteVarie(16).Caption(), descrizioni[i]);
    // The value label, the title and the hint line itself keep the description.
    for (const Control* etichetta :
         {&b.lblOpz(i), &b.lblScritteVarie(17), &b.lblScritteVarie(16)}) {
      Sorvola(*etichetta);
      EXPECT_EQ(b.lblScritteVarie(16).Caption(), descrizioni[i]);
    }
    // 60 units in from the corner of the frame lies on the bare panel. Going back there each time
    // also makes the next round start from the general hint and not from the previous description.
    b.MouseMove(pannello.FormLeft() + 60, pannello.FormTop() + 60);
    EXPECT_EQ(b.lblScritteVarie(16).Caption(),
              "Per modificare l'opzione clicca sulla voce corrispondente");
  }
}

}  // namespace
