// The human registers a cell of his sheet: the points, the refusals, the bonus and the hand-over.
#include <cstdint>
#include <string>
#include <vector>

#include "HumanTurnFixture.h"

namespace {

using Texts = std::vector<std::string>;

const char* const kCasellaVerde =
    "Non puoi cliccare su di una casella con lo sfondo verde (la quale corrisponde al punteggio "
    "di una combinazione che hai già registrato!)";

// One throw of five ones is registered three ways: a lower cell worth 10, a crossing-out worth 0
// and an upper cell worth 5. What is left on the board afterwards must be the same each time,
// apart from the cell and the sums.
TEST(RegistrationTest, ACellRegistersThePointsItShowsAndHandsTheTurnOver) {
  struct Case {
    int cell;
    const char* points;  // light red "10", or white "0": a crossing-out
    const char* total;
  } cases[] = {{15, "10", "10"}, {4, "0", "0"}, {1, "5", "5"}};
  for (const Case& k : cases) {
    HumanTurnBoard t;
    frmVantrice& b = t.b;
    // Filled with a value first, so that finding these labels empty at the end proves that the
    // registration cleared them.
    for (Label* l : {&b.lblNumVMS, &b.lblNumVMA, &b.lblVMS, &b.lblVMA, &b.lblClick})
      l->SetCaption("9");
    t.ThrowAndReveal({1, 1, 1, 1, 1});
    // A selected die has a green shape, so the white shapes checked below show that the selection
    // is dropped too.
    b.ImgDado_Click(3);
    // If the reveal did not propose these points, the checks after the click would mean nothing,
    // so the test stops here.
    ASSERT_EQ(b.lblPunti(k.cell).Caption(), k.points);
    t.env.sounds.Clear();

    b.lblPunti_Click(k.cell);

    const std::string at = "cell " + std::to_string(k.cell);
    // The proposals not chosen are withdrawn: when cell 15 is registered, cells 1 and 7 lose their
    // light red and their points.
    for (int c = 1; c <= 15; ++c) {
      const Label& cell = b.lblPunti(c);
      if (c == k.cell) {
        EXPECT_EQ(cell.Caption(), k.points) << at;
        EXPECT_EQ(cell.BackColor(), Colore::Verde) << at;
        EXPECT_EQ(cell.ForeColor(), Colore::Bianco) << at;
      } else {
        EXPECT_EQ(cell.Caption(), "") << at << ", other cell " << c;
        EXPECT_EQ(cell.BackColor(), Colore::Bianco) << at << ", other cell " << c;
      }
    }
    EXPECT_EQ(b.lblSommaH(3).Caption(), k.total) << at;
    EXPECT_EQ(b.lblSommaH(2).Caption(), "0") << at;
    EXPECT_EQ(b.lblTurnoDiGioco.Caption(), "PC") << at;
    EXPECT_EQ(b.lblNumeroLancio.Caption(), "1") << at;
    EXPECT_EQ(b.lblOraGiocoIo.Caption(), "Ora gioco io...") << at;
    EXPECT_EQ(b.lblScritteVarie(2).Caption(), "") << at;
    EXPECT_FALSE(b.cmdLanciaDado.Visible()) << at;
    EXPECT_EQ(Captions(b.lblSimboli, 1, 6), (Texts{"0", "0", "0", "0", "0", "0"})) << at;
    for (int i = 1; i <= 5; ++i) {
      EXPECT_EQ(b.lblDado(i).Caption(), "") << at << " die " << i;
      EXPECT_EQ(b.ShpDado(i).BackColor(), Colore::Bianco) << at << " die " << i;
      EXPECT_FALSE(b.ShpDado(i).Visible()) << at << " die " << i;
      EXPECT_FALSE(b.ImgDado(i).Visible()) << at << " die " << i;
      EXPECT_TRUE(b.ImgDado(i).GetPicture().gamePath.empty()) << at << " die " << i;
    }
    for (Label* l : {&b.lblNumVMS, &b.lblNumVMA, &b.lblVMS, &b.lblVMA, &b.lblClick})
      EXPECT_EQ(l->Caption(), "") << at << " " << l->Name();
    // The computer is only scheduled here. The clock has not moved since the click, so its first
    // throw is still to come and the throw counter stands at 1.
    EXPECT_TRUE(b.tmrLanciaDadoPC.Enabled()) << at;
    EXPECT_EQ(DevicesPlayed(t.env.sounds), std::vector<int>{8}) << at;

    // The computer's turn refuses every click of the human, also while it is at its second
    // throw, free cells and taken ones alike.
    b.lblNumeroLancio.SetCaption("2");
    t.env.sounds.Clear();
    // Cell 1 serves as the free cell unless it is the one just registered; then cell 2 takes its
    // place.
    const int free = k.cell == 1 ? 2 : 1;
    b.lblPunti_Click(free);
    b.lblPunti_Click(k.cell);
    EXPECT_EQ(b.lblPunti(free).BackColor(), Colore::Bianco) << at;
    EXPECT_EQ(b.lblPunti(free).Caption(), "") << at;
    EXPECT_EQ(b.lblScritteVarie(2).Caption(), "") << at;
    EXPECT_TRUE(t.env.sounds.Commands().empty()) << at;
  }
}

TEST(RegistrationTest, AGreenCellIsRefusedWithAWordOnlyAfterAThrow) {
  HumanTurnBoard t;
  frmVantrice& b = t.b;
  t.Taken(1, "3");
  // Kept as it stands, whatever it says, because before the first throw the refusal must leave the
  // text alone and make no sound.
  const std::string hint = b.lblScritteVarie(2).Caption();
  b.lblPunti_Click(1);
  EXPECT_TRUE(t.env.sounds.Commands().empty());
  EXPECT_EQ(b.lblScritteVarie(2).Caption(), hint);

  t.ThrowAndReveal({1, 1, 2, 3, 5});
  b.ImgDado_Click(2);
  // Taken after the reveal, so it holds the points proposed for 1 1 2 3 5 and the 3 of the taken
  // cell 1, where the two ones would otherwise score 2.
  const Texts proposals = Captions(b.lblPunti, 1, 15);
  t.env.sounds.Clear();
  b.lblPunti_Click(1);
  // Device 14 alone sounds for a refusal; a registration plays device 8.
  EXPECT_EQ(DevicesPlayed(t.env.sounds), std::vector<int>{14});
  EXPECT_EQ(b.lblScritteVarie(2).Caption(), kCasellaVerde);
  EXPECT_EQ(b.lblPunti(1).Caption(), "3");
  EXPECT_EQ(Captions(b.lblPunti, 1, 15), proposals);
  EXPECT_EQ(b.lblPunti(7).BackColor(), Colore::RossoChiaro);
  // A refusal costs nothing: the turn, the throw counter, the selected die and the throw button
  // stay as they were, and the computer is not started.
  EXPECT_EQ(b.lblTurnoDiGioco.Caption(), "H");
  EXPECT_EQ(b.lblNumeroLancio.Caption(), "2");
  EXPECT_EQ(b.ShpDado(2).BackColor(), Colore::Verde);
  EXPECT_TRUE(b.cmdLanciaDado.Visible());
  EXPECT_FALSE(b.tmrLanciaDadoPC.Enabled());
}

TEST(RegistrationTest, AFreeCellIsIgnoredBeforeTheFirstThrowAndDuringAReveal) {
  HumanTurnBoard t;
  frmVantrice& b = t.b;
  // No dice have been thrown, so the cell has no points to register; accepting the click would
  // waste the cell and the turn.
  b.lblPunti_Click(5);
  EXPECT_EQ(b.lblPunti(5).BackColor(), Colore::Bianco);
  EXPECT_EQ(b.lblTurnoDiGioco.Caption(), "H");

  t.ThrowAndReveal({5, 5, 5, 4, 4});
  // The same dice again, with a single tick of the reveal done. Cell 5 was worth 3 after the first
  // throw and will be again, but in between it is empty and must not be taken.
  t.Throw({5, 5, 5, 4, 4});
  t.Tick();
  t.env.sounds.Clear();
  b.lblPunti_Click(5);
  EXPECT_EQ(b.lblPunti(5).BackColor(), Colore::Bianco);
  EXPECT_EQ(b.lblPunti(5).Caption(), "");
  EXPECT_EQ(b.lblTurnoDiGioco.Caption(), "H");
  EXPECT_TRUE(t.env.sounds.Commands().empty());
  EXPECT_FALSE(b.tmrLanciaDadoPC.Enabled());
  // The ignored click has not disturbed the reveal, which runs on to its end and proposes 5 points
  // in cell 11.
  t.Reveal();
  EXPECT_EQ(b.lblPunti(11).Caption(), "5");
}

TEST(RegistrationTest, TheFirstBonusOfTheMatchShowsItsMessageForThreeAndAHalfSeconds) {
  HumanTurnBoard t;
  frmVantrice& b = t.b;
  // The upper cells start at 2 + 5 + 5 + 5 = 17, one short of the 18 that earns the bonus.
  for (int c : {3, 4, 5, 6}) t.Taken(c, c == 3 ? "2" : "5");
  t.ThrowAndReveal({1, 1, 2, 2, 2});
  t.env.sounds.Clear();
  b.lblPunti_Click(1);  // 2 + 17

  // 17 + 2 makes 19, the bonus adds 10 and the total is 29.
  EXPECT_EQ(b.lblSommaH(1).Caption(), "19");
  EXPECT_EQ(b.lblSommaH(2).Caption(), "10");
  EXPECT_EQ(b.lblSommaH(3).Caption(), "29");
  EXPECT_EQ(b.lblBonusConseguito.Caption(), "Sì");
  // The bonus sound takes the place of the registration sound, device 8; they are not played one
  // after the other.
  EXPECT_EQ(DevicesPlayed(t.env.sounds), std::vector<int>{16});
  EXPECT_TRUE(b.FraBonus.Visible());
  EXPECT_EQ(b.lblScritteVarie(20).Caption(), "Complimenti, hai conseguito il Bonus di 10 punti!");
  EXPECT_EQ(b.lblSommaH(2).ForeColor(), Colore::Bianco);
  EXPECT_EQ(b.lblSommaH(2).GetBackStyle(), BackStyle::Opaque);
  EXPECT_NE(b.lblSommaH(2).BackColor(), Colore::Bianco) << "white text needs a background";

  // Its first throw would come 1300 ms after the click, well inside the 3500 ms that pass below,
  // and would change the board.
  b.tmrLanciaDadoPC.OnTimer = [] {};  // the computer's turn is no part of this test
  t.env.clock.Advance(3499);
  EXPECT_TRUE(b.FraBonus.Visible());
  t.env.clock.Advance(1);
  EXPECT_FALSE(b.FraBonus.Visible());
  EXPECT_FALSE(b.TmrBonus.Enabled());
  EXPECT_EQ(b.lblSommaH(2).ForeColor(), Colore(192, 0, 0));
  EXPECT_EQ(b.lblSommaH(2).GetBackStyle(), BackStyle::Transparent);
  EXPECT_EQ(b.lblSommaH(2).Caption(), "10");

  // A later registration that keeps the bonus is just a registration.
  t.HandBack();
  t.ThrowAndReveal({2, 2, 2, 2, 2});
  t.env.sounds.Clear();
  b.lblPunti_Click(2);
  EXPECT_EQ(DevicesPlayed(t.env.sounds), std::vector<int>{8});
  EXPECT_FALSE(b.FraBonus.Visible());
  EXPECT_FALSE(b.TmrBonus.Enabled());
  // Cell 2 takes 5 points: 24 in the upper cells plus the one bonus of 10. A bonus granted again
  // would make 44.
  EXPECT_EQ(b.lblSommaH(3).Caption(), "34");
}

TEST(RegistrationTest, TheComputerThrowsThirteenHundredMillisecondsLaterAtEverySpeed) {
  for (int speed : {900, 650, 500}) {
    HumanTurnBoard t;
    frmVantrice& b = t.b;
    // As the options panel sets a speed.
    for (Timer* timer : {&b.tmrPrimoLancioH, &b.TmrMostraDadiPCB, &b.TmrMarcaPuntiPC})
      timer->SetInterval(speed);
    std::vector<std::int64_t> ticks;
    b.tmrLanciaDadoPC.OnTimer = [&] {
      ticks.push_back(t.env.clock.Now());
      b.tmrLanciaDadoPC.SetEnabled(false);
    };
    t.ThrowAndReveal({1, 2, 3, 4, 5});
    // Read after the reveal, whose length depends on the speed; the 1300 ms count from the click
    // alone.
    const std::int64_t registered = t.env.clock.Now();
    b.lblPunti_Click(12);

    EXPECT_TRUE(b.tmrLanciaDadoPC.Enabled()) << speed;
    EXPECT_EQ(b.tmrLanciaDadoPC.Interval(), 1300) << speed;
    t.env.clock.Advance(1299);
    EXPECT_TRUE(ticks.empty()) << speed;
    t.env.clock.Advance(1);
    EXPECT_EQ(ticks, std::vector<std::int64_t>{registered + 1300}) << speed;
  }
}

TEST(RegistrationTest, TheEndOfTheComputersBonusHighlightGivesTheCellItsRestingLook) {
  HumanTurnBoard t;
  frmVantrice& b = t.b;
  // The look the computer's first bonus gives its cell.
  b.lblSommaPC(2).SetBackStyle(BackStyle::Opaque);
  b.lblSommaPC(2).SetBackColor(Colore::Rosso);
  b.lblSommaPC(2).SetForeColor(Colore::Bianco);
  b.TmrBonusLD.SetEnabled(true);
  // One millisecond short of the two seconds the highlight stays; the next millisecond ends it.
  t.env.clock.Advance(1999);
  EXPECT_EQ(b.lblSommaPC(2).GetBackStyle(), BackStyle::Opaque);
  t.env.clock.Advance(1);
  EXPECT_FALSE(b.TmrBonusLD.Enabled());
  EXPECT_EQ(b.lblSommaPC(2).GetBackStyle(), BackStyle::Transparent);
  EXPECT_EQ(b.lblSommaPC(2).BackColor(), Colore::Bianco);
  EXPECT_EQ(b.lblSommaPC(2).ForeColor(), Colore(192, 0, 0));
}

}  // namespace
