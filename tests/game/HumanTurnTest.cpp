// The human's throws under the virtual clock: the draw, the reveal one die per tick, holding dice,
// the guards, the level lock and the sounds of each step.
#include <string>
#include <vector>

#include "HumanTurnFixture.h"

namespace {

using Texts = std::vector<std::string>;

// Expected at the end of the first reveal. The three texts are compared whole, so a change of
// wording on the board has to be made here as well.
const char* const kSecondoLancio =
    "Prima di effettuare un secondo lancio, se vuoi, puoi 'bloccare' quei dadi che non desideri "
    "rilanciare cliccandoci sopra (oppure non proseguire con i lanci registrando subito il "
    "punteggio).";
// Expected at the end of the second reveal, when dice can still be held or freed for the last
// throw.
const char* const kTerzoLancio =
    "Prima di effettuare il terzo ed ultimo lancio, se vuoi, puoi 'bloccare' quei dadi che non "
    "desideri rilanciare cliccandoci sopra (oppure non proseguire il lancio registrando subito il "
    "punteggio).";
// Expected at the end of the third reveal, with the throw button hidden and registering a cell as
// the only move left.
const char* const kRegistra =
    "Scegli ora una delle combinazioni che ritieni più opportuna cliccando, nella tabella, sopra "
    "la relativa casellina (puoi anche cliccare su un riquadro a zero punti)!";

// The press of the button draws all the faces and fills the working labels at once; the ticks then
// only show what is already decided. Five dice take six ticks, the last of which closes the
// reveal.
TEST(HumanTurnTest, TheFirstThrowDrawsAllFiveAndRevealsThemOnePerTick) {
  HumanTurnBoard t;
  frmVantrice& b = t.b;
  t.Throw({3, 1, 4, 1, 5});
  EXPECT_EQ(Captions(b.lblDado, 1, 5), (Texts{"3", "1", "4", "1", "5"}));
  // lblSegno lists the places of the dice thrown and lblValoreDado their faces, packed from index
  // 1 in the same order. With five free dice the list is 1 to 5 and the sixth entry stays empty.
  EXPECT_EQ(Captions(b.lblSegno, 1, 6), (Texts{"1", "2", "3", "4", "5", ""}));
  EXPECT_EQ(Captions(b.lblValoreDado, 1, 5), (Texts{"3", "1", "4", "1", "5"}));
  // lblSimboli(n) counts the dice showing n: 3 1 4 1 5 has two ones, no two, one each of three,
  // four and five, and no six.
  EXPECT_EQ(Captions(b.lblSimboli, 1, 6), (Texts{"2", "0", "1", "1", "1", "0"}));
  // The label holds the number of the next throw, and it moves on at the press, not at the end of
  // the reveal.
  EXPECT_EQ(b.lblNumeroLancio.Caption(), "2");
  EXPECT_FALSE(b.cmdLanciaDado.Visible());
  // The picture is changed while the button is hidden, so it comes back already showing the next
  // throw.
  EXPECT_EQ(b.cmdLanciaDado.GetPicture().gamePath, "Vantrice\\Immagini\\02.jpg");
  EXPECT_FALSE(b.lblScritteVarie(2).Visible());
  EXPECT_EQ(b.lblScritteVarie(21).Caption(), "");
  EXPECT_FALSE(b.lblScritteVarie(21).Visible());
  EXPECT_FALSE(b.lblScritteVarie(22).Visible());
  for (int i = 1; i <= 5; ++i) {
    EXPECT_FALSE(b.ShpDado(i).Visible()) << i;
    EXPECT_FALSE(b.ImgDado(i).Visible()) << i;
    EXPECT_TRUE(b.ImgDado(i).GetPicture().gamePath.empty()) << i;
  }

  const char* faces[] = {"", "3", "1", "4", "1", "5"};
  // Tick n shows die n and must leave the later ones hidden. The timer is still running after the
  // fifth die, and until it stops there is no button and no proposal.
  for (int tick = 1; tick <= 5; ++tick) {
    t.Tick();
    for (int i = 1; i <= 5; ++i) {
      EXPECT_EQ(b.ImgDado(i).Visible(), i <= tick) << "tick " << tick << " die " << i;
      EXPECT_EQ(b.ShpDado(i).Visible(), i <= tick) << "tick " << tick << " die " << i;
    }
    EXPECT_EQ(b.ImgDado(tick).GetPicture().gamePath,
              std::string("Vantrice\\Immagini\\") + faces[tick] + ".jpg");
    EXPECT_TRUE(b.tmrPrimoLancioH.Enabled());
    EXPECT_FALSE(b.cmdLanciaDado.Visible());
    EXPECT_EQ(b.lblPunti(1).Caption(), "") << "no proposal before the reveal ends";
  }
  // The sixth tick finds no die left to show: it stops the timer, resets the counter, gives the
  // button back with the focus and writes the proposals, here 2 for the two ones.
  t.Tick();
  EXPECT_FALSE(b.tmrPrimoLancioH.Enabled());
  EXPECT_EQ(b.lblConta.Caption(), "0");
  EXPECT_TRUE(b.cmdLanciaDado.Visible());
  EXPECT_EQ(b.Focus(), &b.cmdLanciaDado);
  EXPECT_TRUE(b.lblScritteVarie(2).Visible());
  EXPECT_EQ(b.lblScritteVarie(2).Caption(), kSecondoLancio);
  EXPECT_EQ(b.lblPunti(1).Caption(), "2");
  EXPECT_EQ(b.lblPunti(1).BackColor(), Colore::RossoChiaro);
}

TEST(HumanTurnTest, HeldDiceStayAndOnlyTheFreeOnesAreDrawnAndRevealed) {
  HumanTurnBoard t;
  frmVantrice& b = t.b;
  t.ThrowAndReveal({3, 1, 4, 1, 5});
  // The colour of ShpDado is the state of the hold: a click turns a free white die green, and
  // another click turns it white again.
  b.ImgDado_Click(2);
  b.ImgDado_Click(4);
  EXPECT_EQ(b.ShpDado(2).BackColor(), Colore::Verde);
  EXPECT_EQ(b.ShpDado(4).BackColor(), Colore::Verde);

  // The three new faces go to the free places 1, 3 and 5 in order, so 3 1 4 1 5 with the ones held
  // becomes 6 1 6 1 2.
  t.Throw({6, 6, 2});
  EXPECT_EQ(Captions(b.lblDado, 1, 5), (Texts{"6", "1", "6", "1", "2"}));
  // The list is packed again and its tail emptied. Places left over from the first throw would
  // otherwise be revealed a second time.
  EXPECT_EQ(Captions(b.lblSegno, 1, 6), (Texts{"1", "3", "5", "", "", ""}));
  EXPECT_EQ(Captions(b.lblValoreDado, 1, 5), (Texts{"6", "6", "2", "", ""}));
  // The counts cover held and thrown dice together, as the proposals are made on all five.
  EXPECT_EQ(Captions(b.lblSimboli, 1, 6), (Texts{"2", "1", "0", "0", "0", "2"}));
  for (int i : {2, 4}) {
    EXPECT_TRUE(b.ImgDado(i).Visible()) << i;
    EXPECT_EQ(b.ImgDado(i).GetPicture().gamePath, "Vantrice\\Immagini\\1.jpg") << i;
  }
  for (int i : {1, 3, 5}) EXPECT_FALSE(b.ImgDado(i).Visible()) << i;
  EXPECT_EQ(b.cmdLanciaDado.GetPicture().gamePath, "Vantrice\\Immagini\\03.jpg");
  // One tick for each of the three free dice, plus the one that closes the reveal.
  EXPECT_EQ(t.Reveal(), 4);
  EXPECT_EQ(b.lblScritteVarie(2).Caption(), kTerzoLancio);
  EXPECT_EQ(b.ShpDado(2).BackColor(), Colore::Verde) << "held until the third reveal";

  // A held die clicked again is free for the last throw.
  b.ImgDado_Click(2);
  EXPECT_EQ(b.ShpDado(2).BackColor(), Colore::Bianco);
}

// With every die held the throw still counts, and the number goes from 2 to 3, but the random
// source must not be touched.
TEST(HumanTurnTest, HoldingAllFiveDrawsNothingButUsesTheThrow) {
  HumanTurnBoard t;
  frmVantrice& b = t.b;
  t.ThrowAndReveal({2, 2, 3, 3, 3});
  for (int i = 1; i <= 5; ++i) b.ImgDado_Click(i);
  t.env.random.Push(0.99);  // a die thrown by mistake would draw it
  b.cmdLanciaDado_Click();
  EXPECT_EQ(t.env.random.Left(), 1u);
  EXPECT_EQ(b.lblNumeroLancio.Caption(), "3");
  // An empty first entry means there is nothing to reveal, which is why the first tick already
  // closes the reveal.
  EXPECT_EQ(b.lblSegno(1).Caption(), "");
  EXPECT_EQ(Captions(b.lblSimboli, 1, 6), (Texts{"0", "2", "3", "0", "0", "0"}));
  EXPECT_EQ(t.Reveal(), 1);
  EXPECT_TRUE(b.cmdLanciaDado.Visible());
  EXPECT_EQ(b.lblPunti(8).Caption(), "4");
}

// The dice go from 1 2 3 4 5 to 1 6 6 6 6 with the first held, then to 1 6 5 5 5 with the second
// held too.
TEST(HumanTurnTest, AfterTheThirdRevealTheDiceAreFreedAndOnlyRegisteringIsLeft) {
  HumanTurnBoard t;
  frmVantrice& b = t.b;
  t.ThrowAndReveal({1, 2, 3, 4, 5});
  b.ImgDado_Click(1);
  t.ThrowAndReveal({6, 6, 6, 6});
  b.ImgDado_Click(2);
  t.Throw({5, 5, 5});
  EXPECT_EQ(b.lblNumeroLancio.Caption(), "4");
  EXPECT_EQ(b.cmdLanciaDado.GetPicture().gamePath, "Vantrice\\Immagini\\03.jpg");
  t.Reveal();
  // Unlike the second reveal, the third one releases the held dice by itself.
  for (int i = 1; i <= 5; ++i) EXPECT_EQ(b.ShpDado(i).BackColor(), Colore::Bianco) << i;
  EXPECT_EQ(Captions(b.lblDado, 1, 5), (Texts{"1", "6", "5", "5", "5"}));
  EXPECT_FALSE(b.cmdLanciaDado.Visible());
  EXPECT_TRUE(b.lblScritteVarie(2).Visible());
  EXPECT_EQ(b.lblScritteVarie(2).Caption(), kRegistra);
  // An upper cell scores the number of matching dice and not their sum: three fives are worth 3.
  EXPECT_EQ(b.lblPunti(5).Caption(), "3");
}

// Each moment is prepared on a new board, then the same clicks are tried and nothing may change. A
// fresh board is already in the first moment, so that one has no branch below.
TEST(HumanTurnTest, DiceAndTheThrowRefuseWhenItIsNotTheirTime) {
  enum Momento { kPrimaDelLancio, kDuranteLaRivelazione, kDopoIlTerzoLancio, kTurnoPC };
  struct Case {
    Momento momento;
    const char* nome;
  } cases[] = {{kPrimaDelLancio, "before the first throw"},
               {kDuranteLaRivelazione, "during a reveal"},
               {kDopoIlTerzoLancio, "after the third throw"},
               {kTurnoPC, "in the computer's turn"}};
  for (const Case& k : cases) {
    HumanTurnBoard t;
    frmVantrice& b = t.b;
    if (k.momento == kDuranteLaRivelazione) {
      t.ThrowAndReveal({1, 2, 3, 4, 5});
      // Die 1 is held here so that a click let through would show by freeing it, while die 3 shows
      // the opposite mistake of a hold taken too early.
      b.ImgDado_Click(1);
      t.Throw({2, 2, 2, 2});
      t.Tick();  // one die on show, three to come
    } else if (k.momento == kDopoIlTerzoLancio) {
      for (int n = 0; n < 3; ++n) t.ThrowAndReveal({1, 2, 3, 4, 5});
    } else if (k.momento == kTurnoPC) {
      t.ThrowAndReveal({1, 2, 3, 4, 5});
      // Only the caption of the turn changes. The dice are on show and a throw is still available,
      // so nothing but whose turn it is can make the board refuse.
      b.lblTurnoDiGioco.SetCaption("PC");
    }
    // Taken after the preparation, because the hold, the throw number and the proposal differ from
    // one moment to the next.
    const Colore held = b.ShpDado(1).BackColor();
    const std::string lancio = b.lblNumeroLancio.Caption();
    const std::string faccia = b.lblDado(2).Caption();
    const std::string proposta = b.lblPunti(5).Caption();
    t.env.sounds.Clear();
    t.env.random.Push(0.99);  // a throw let through would draw it

    b.ImgDado_Click(1);
    b.ImgDado_Click(3);
    // Before the first throw the button is allowed to work, so pressing it would not be a refusal.
    if (k.momento != kPrimaDelLancio) b.cmdLanciaDado_Click();

    EXPECT_EQ(b.ShpDado(1).BackColor(), held) << k.nome;
    EXPECT_EQ(b.ShpDado(3).BackColor(), Colore::Bianco) << k.nome;
    EXPECT_EQ(b.lblNumeroLancio.Caption(), lancio) << k.nome;
    EXPECT_EQ(b.lblDado(2).Caption(), faccia) << k.nome;
    EXPECT_EQ(b.lblPunti(5).Caption(), proposta) << k.nome;
    EXPECT_EQ(t.env.random.Left(), 1u) << k.nome;
    // A refused click must be silent too, not merely without effect.
    EXPECT_TRUE(t.env.sounds.Commands().empty()) << k.nome;
  }
}

// A throw in manche 1 disables the level and later throws keep it so. A throw made in manche 2
// with the level still enabled must leave it alone, which shows that the lock depends on the
// manche.
TEST(HumanTurnTest, OnlyTheThrowsOfTheFirstMancheLockTheLevel) {
  HumanTurnBoard first;
  first.ThrowAndReveal({1, 2, 3, 4, 5});
  EXPECT_FALSE(first.b.lblOpz(4).Enabled());
  first.ThrowAndReveal({1, 2, 3, 4, 5});
  EXPECT_FALSE(first.b.lblOpz(4).Enabled());

  HumanTurnBoard later;
  later.b.lblManche.SetCaption("2");
  later.ThrowAndReveal({1, 2, 3, 4, 5});
  EXPECT_TRUE(later.b.lblOpz(4).Enabled());
}

// Device 9 is the throw, then comes one sound per die. The closing tick and the held die give the
// two 7s, the taken cell 14 and the registration 8, which the bonus replaces with 16.
TEST(HumanTurnTest, EachStepSoundsOnlyWhenItsOptionsAllow) {
  // A turn: a throw of 1 2 3 4 6 and its reveal, a die held, a click on a taken cell, and the
  // registration of cell 1, which brings the first bonus when the other upper cells hold 17.
  struct Case {
    const char* suoni;
    const char* simboli;
    bool bonus;
    std::vector<int> expected;
  } cases[] = {
      {"Sì", "Sì", false, {9, 1, 2, 3, 4, 6, 7, 7, 14, 8}},
      {"Sì", "No", false, {9, 12, 13, 13, 12, 12, 7, 7, 14, 8}},
      {"Sì", "Sì", true, {9, 1, 2, 3, 4, 6, 7, 7, 14, 16}},
      {"No", "Sì", false, {}},
      {"No", "No", true, {}},
  };
  for (const Case& k : cases) {
    HumanTurnBoard t;
    frmVantrice& b = t.b;
    b.lblOpz(0).SetCaption(k.suoni);
    b.lblOpz(3).SetCaption(k.simboli);
    // Cell 6 is taken in every case, to have a cell that refuses the click. For the bonus it also
    // gives 5 of the 17 points: 2+5+5+5, and the single one registered in cell 1 brings them to
    // 18.
    t.Taken(6, "5");
    if (k.bonus)
      for (int c : {3, 4, 5}) t.Taken(c, c == 3 ? "2" : "5");

    t.Throw({1, 2, 3, 4, 6});
    // Only with the sounds on and the symbols off does each die draw its landing sound, 1 for
    // device 12 and 2 for 13. In the other cases a queued draw would stay unused and fail the
    // check on Left().
    const bool landing = std::string(k.suoni) == "Sì" && std::string(k.simboli) == "No";
    for (int sound : {1, 2, 2, 1, 1}) {
      if (landing) t.env.random.PushDraw(sound, 2);
      t.Tick();
    }
    // This sixth tick has to come before the clicks, since dice cannot be held while the reveal is
    // running.
    t.Tick();
    b.ImgDado_Click(2);
    // The refused click must come before the registration, which ends the human's turn.
    b.lblPunti_Click(6);
    b.lblPunti_Click(1);

    EXPECT_EQ(DevicesPlayed(t.env.sounds), k.expected)
        << k.suoni << " " << k.simboli << " bonus " << k.bonus;
    EXPECT_EQ(t.env.random.Left(), 0u) << k.suoni << " " << k.simboli;
    // The turn passes to the computer whether or not anything was heard.
    EXPECT_EQ(b.lblTurnoDiGioco.Caption(), "PC");
  }
}

}  // namespace
