// The computer's turn under the virtual clock: the immediate choice, the timing of each step,
// the hold and the throw again.
#include <algorithm>
#include <string>
#include <vector>

#include "harness/BoardFixture.h"
#include "platform/Val.h"

namespace {

// No test waits in real time: timers fire only as the virtual clock is advanced, and the throws
// come from queued draws, so each step can be checked to the millisecond.
class TurnDriverTest : public BoardFixture {
 protected:
  // The board as the human's registration leaves it, with the computer's sheet prepared.
  frmVantrice& Pronto(std::initializer_list<int> registrate = {}) {
    frmVantrice& b = Started();
    b.lblOpz(4).SetCaption("Facile");
    // The level is set before the help manches are drawn, the same order the whole matches use.
    b.EstraiMancheAiutino();
    for (int c : registrate) {
      b.lblPuntiPC(c).SetBackColor(Colore::VerdeAcqua);
      b.lblPuntiPC(c).SetCaption("1");
    }
    // Stopped so that advancing the clock runs the computer's turn and not the music timer as
    // well.
    b.TmrMusiche.SetEnabled(false);
    b.lblTurnoDiGioco.SetCaption("PC");
    for (int i = 1; i <= 5; ++i) {
      b.lblDado(i).SetCaption("");
      b.ShpDado(i).SetVisible(false);
      b.ImgDado(i).SetVisible(false);
    }
    b.cmdLanciaDado.SetVisible(false);
    b.lblOraGiocoIo.SetCaption("Ora gioco io...");
    // Enabling this timer starts the turn, and the first throw follows 1300 ms later. The sounds
    // are cleared after it, so the recorded commands belong to the turn alone.
    b.tmrLanciaDadoPC.SetEnabled(true);
    env.sounds.Clear();
    return b;
  }
  void Dadi(std::initializer_list<int> facce) {
    for (int f : facce) env.random.PushDraw(f, 6);
  }
  // Adds up the enabled flags of the four timers that drive the turn. The result is 0 once the
  // turn has been handed back.
  int TimerDelTurno(frmVantrice& b) {
    return b.tmrLanciaDadoPC.Enabled() + b.TmrMostraDadiPCB.Enabled() +
           b.TmrSelezionaDadiPCB.Enabled() + b.TmrMarcaPuntiPC.Enabled();
  }
};

TEST_F(TurnDriverTest, TheImmediateChoiceFollowsItsRows) {
  // An empty scelta means that no category is taken at once. The paired rows show the effect of a
  // registration: four 6s are left open while category 6 is free and go to 10 once it is taken,
  // and three 4s with 11 taken go to 9 only when 4 is taken too.
  struct Case {
    std::vector<int> dadi;
    std::vector<int> registrate;
    const char* scelta;
  } cases[] = {
      {{1, 2, 3, 5, 6}, {}, "14"},  {{1, 1, 1, 1, 1}, {}, "15"}, {{1, 1, 1, 1, 1}, {1, 15}, "7"},
      {{6, 6, 6, 6, 2}, {6}, "10"}, {{6, 6, 6, 6, 2}, {}, ""},   {{4, 4, 4, 1, 6}, {11, 4}, "9"},
      {{4, 4, 4, 1, 6}, {11}, ""},
  };
  for (const Case& c : cases) {
    TestEnvironment local;
    local.random.AllowSeeded(1);
    frmVantrice b(local.services);
    for (int k : c.registrate) b.lblPuntiPC(k).SetBackColor(Colore::VerdeAcqua);
    // The counts are built up from "0" because they are read back as numbers: 6, 6, 6, 6, 2 ends
    // with "4" under symbol 6 and "1" under symbol 2.
    for (int s = 1; s <= 6; ++s) b.lblSimboli(s).SetCaption("0");
    for (int i = 1; i <= 5; ++i) {
      b.lblDado(i).SetCaption(std::to_string(c.dadi[i - 1]));
      Label& n = b.lblSimboli(c.dadi[i - 1]);
      n.SetCaption(std::to_string(Val(n.Caption()) + 1));
    }
    b.ValutaCombinazioniPC();
    b.SceltaImmediataPC();
    EXPECT_EQ(b.lblClick.Caption(), c.scelta)
        << c.dadi[0] << c.dadi[1] << c.dadi[2] << c.dadi[3] << c.dadi[4];
  }
}

TEST_F(TurnDriverTest, AtNormalSpeedTheDiceShowOnePerTickAndTheRegistrationFollows) {
  frmVantrice& b = Pronto();
  Dadi({1, 2, 3, 5, 6});
  // The whole turn takes 9100 ms: 1300 to the throw, 3900 for six ticks of 650, 1300 to the
  // announcement, 650 to the marked cell and 1950 to the end.
  env.clock.Advance(1300);
  EXPECT_EQ(b.lblOraGiocoIo.Caption(), "Primo lancio...");
  EXPECT_TRUE(b.TmrMostraDadiPCB.Enabled());
  for (int i = 1; i <= 5; ++i) EXPECT_FALSE(b.ImgDado(i).Visible());
  for (int i = 1; i <= 5; ++i) {
    // Stopping 1 ms short and then adding it pins the tick to exactly 650 ms; a single larger step
    // would also accept an earlier one.
    env.clock.Advance(649);
    EXPECT_FALSE(b.ImgDado(i).Visible()) << i;
    env.clock.Advance(1);
    EXPECT_TRUE(b.ImgDado(i).Visible()) << i;
    EXPECT_EQ(b.ImgDado(i).GetPicture().gamePath,
              "Vantrice\\Immagini\\" + b.lblDado(i).Caption() + ".jpg");
  }
  env.clock.Advance(650);  // 3900 ms after the throw: the decision
  EXPECT_FALSE(b.TmrMostraDadiPCB.Enabled());
  EXPECT_EQ(b.lblClick.Caption(), "14");
  // The two timers are alternatives: an immediate choice starts the marking of the points, and
  // otherwise the selection of the dice to keep starts.
  EXPECT_TRUE(b.TmrMarcaPuntiPC.Enabled());
  EXPECT_FALSE(b.TmrSelezionaDadiPCB.Enabled());
  env.clock.Advance(1300);
  EXPECT_EQ(b.lblOraGiocoIo.Caption(), "Ora segno i punti...");
  for (int i = 1; i <= 5; ++i) EXPECT_EQ(b.ShpDado(i).BackColor(), Colore::Ciano);
  // The dice are coloured one step before the cell, so at this moment the cell must still be
  // unmarked.
  EXPECT_NE(b.lblPuntiPC(14).BackColor(), Colore::CianoChiaro);
  env.clock.Advance(650);
  EXPECT_EQ(b.lblPuntiPC(14).BackColor(), Colore::CianoChiaro);
  env.clock.Advance(1949);
  EXPECT_EQ(b.lblTurnoDiGioco.Caption(), "PC");
  env.clock.Advance(1);
  EXPECT_EQ(b.lblTurnoDiGioco.Caption(), "H");
  EXPECT_EQ(b.lblPuntiPC(14).BackColor(), Colore::VerdeAcqua);
  EXPECT_EQ(b.lblPuntiPC(14).Caption(), "5");
  // The sheet had no other points, so the total equals the 5 points of this one category.
  EXPECT_EQ(b.lblSommaPC(3).Caption(), "5");
  EXPECT_EQ(b.lblManche.Caption(), "2");
  EXPECT_TRUE(b.cmdLanciaDado.Visible());
  EXPECT_EQ(b.Focus(), &b.cmdLanciaDado);
  EXPECT_EQ(TimerDelTurno(b), 0);
}

TEST_F(TurnDriverTest, AHoldTakesThreeStepsOf600MsBeforeTheNextThrow) {
  frmVantrice& b = Pronto();
  Dadi({6, 6, 6, 4, 2});  // nothing at once: the computer keeps dice and throws again
  // The throw at 1300 ms, five ticks that show the dice and a sixth that takes the decision.
  env.clock.Advance(1300 + 6 * 650);
  ASSERT_EQ(b.lblClick.Caption(), "");
  ASSERT_TRUE(b.TmrSelezionaDadiPCB.Enabled());
  EXPECT_EQ(b.lblNumeroLancio.Caption(), "2");
  std::vector<int> tenuti;
  for (int i = 1; i <= 5; ++i)
    if (b.lblScelta(i).BackColor() == Colore::RossoChiaro) tenuti.push_back(i);
  // With no die kept the checks on kept dice below would loop over nothing and pass.
  ASSERT_FALSE(tenuti.empty());
  env.sounds.Clear();
  env.clock.Advance(600);
  for (int i : tenuti) EXPECT_EQ(b.ShpDado(i).BackColor(), Colore::VerdeAcqua);
  EXPECT_EQ(env.sounds.Commands().back().device, "mmcSuoni(7)");
  env.clock.Advance(600);
  // After the second step the dice to be thrown again are hidden and the kept ones stay in view.
  for (int i = 1; i <= 5; ++i)
    EXPECT_EQ(b.ImgDado(i).Visible(), std::find(tenuti.begin(), tenuti.end(), i) != tenuti.end());
  EXPECT_EQ(env.sounds.Commands().back().device, "mmcSuoni(29)");
  // Queued before the third step, which is the one that throws, and one draw for each die not
  // kept.
  for (std::size_t k = 0; k < 5 - tenuti.size(); ++k) env.random.PushDraw(1, 6);
  env.clock.Advance(600);
  EXPECT_FALSE(b.TmrSelezionaDadiPCB.Enabled());
  EXPECT_TRUE(b.TmrMostraDadiPCB.Enabled());
  EXPECT_EQ(b.lblOraGiocoIo.Caption(), "Secondo lancio...");
  for (int i = 1; i <= 5; ++i) {
    const bool tenuto = std::find(tenuti.begin(), tenuti.end(), i) != tenuti.end();
    // The new faces are in the captions at once, while the pictures appear only with the ticks
    // that follow.
    if (!tenuto) {
      EXPECT_EQ(b.lblDado(i).Caption(), "1");
    }
  }
  // The dice thrown again are shown in die order, one per tick.
  int mostrati = 0;
  for (std::size_t k = 0; k < 5 - tenuti.size(); ++k) {
    env.clock.Advance(650);
    int visibili = 0;
    for (int i = 1; i <= 5; ++i) visibili += b.ImgDado(i).Visible();
    // Kept dice cost no tick. With three kept, the visible count goes to 4 and then 5.
    EXPECT_EQ(visibili, static_cast<int>(tenuti.size()) + ++mostrati);
  }
}

TEST_F(TurnDriverTest, WithSoundsOffTheTurnRunsTheSameWithoutASound) {
  frmVantrice& b = Pronto();
  b.lblOpz(0).SetCaption("No");
  Dadi({1, 2, 3, 5, 6});
  // The 9100 ms of the full turn with sounds on, so a step that waited for a sound would show up
  // as a turn not finished.
  env.clock.Advance(1300 + 6 * 650 + 6 * 650);
  EXPECT_EQ(b.lblTurnoDiGioco.Caption(), "H");
  EXPECT_EQ(b.lblPuntiPC(14).BackColor(), Colore::VerdeAcqua);
  EXPECT_TRUE(env.sounds.Commands().empty());
}

TEST_F(TurnDriverTest, InAHelpMancheTheFirstThrowShowsThePreparedDice) {
  frmVantrice& b = Pronto();
  b.lblOpz(4).SetCaption("Medio");
  // The board is in its first manche, so naming manche 1 here makes this turn a help turn.
  b.lblAiutini.SetCaption("1");
  Dadi({1, 2, 3, 5, 6});  // drawn, then replaced by the help dice
  env.clock.Advance(1300);
  // Indexed by face, with place 0 unused. Help dice hold one symbol three times and two singles,
  // so the highest count is 3; the queued 1, 2, 3, 5, 6 would give 1.
  std::vector<int> conte(7, 0);
  for (int i = 1; i <= 5; ++i) ++conte[Val(b.lblDado(i).Caption())];
  EXPECT_EQ(*std::max_element(conte.begin(), conte.end()), 3);
  for (int i = 1; i <= 5; ++i) EXPECT_EQ(b.lblDado(i).Caption(), b.lblDAiutino(i).Caption());
  // The help dice are shown like any throw, one per tick.
  env.clock.Advance(650);
  EXPECT_EQ(b.ImgDado(1).GetPicture().gamePath,
            "Vantrice\\Immagini\\" + b.lblDado(1).Caption() + ".jpg");
}

}  // namespace
