// The three top buttons: the exit question, the photo and the pair of options and rules.
#include "screens/PannelliFixture.h"

namespace {

using TopButtonsTest = PannelliFixture;

// Clicks the board's top buttons and checks their colours, the panels and the sounds. Buttons 0
// and 1 open and close panels 0 and 1 and are yellow while open, black while closed. Button 2
// swaps panels 2 and 3, and its caption names the panel that the next click brings. The photo
// panel takes the place of that pair, so closing it has to bring back the right one of the two.
// Colours and captions thus serve as state, and some tests set them directly to build a starting
// point.
TEST_F(TopButtonsTest, EsciOpensAndClosesTheExitQuestionWithAClickEachTime) {
  frmVantrice& b = board();
  Clicca(b.lblPulsanti(0));
  EXPECT_TRUE(b.FraPannello(0).Shown());
  EXPECT_EQ(b.lblPulsanti(0).ForeColor(), Colore::Giallo);
  EXPECT_EQ(env.sounds.Commands(), Effetto(7));
  env.sounds.Clear();
  Clicca(b.lblPulsanti(0));
  EXPECT_FALSE(b.FraPannello(0).Visible());
  EXPECT_EQ(b.lblPulsanti(0).ForeColor(), Colore::Nero);
  EXPECT_EQ(env.sounds.Commands(), Effetto(7));
}

TEST_F(TopButtonsTest, ThePhotoButtonGivesWayToWhicheverOfThePairWasShown) {
  struct Caso {
    const char* didascalia;  // of the third button: the panel a click on it would bring
    int coppia;              // the panel of the pair that is shown
  } casi[] = {{"Regole", 2}, {"Opzioni", 3}};
  frmVantrice& b = board();
  for (const Caso& caso : casi) {
    const int altro = caso.coppia == 2 ? 3 : 2;
    // Once the photo is open both panels of the pair are hidden, so their visibility no longer
    // tells which one to bring back. The caption still does: "Regole" goes with panel 2, "Opzioni"
    // with panel 3.
    b.lblPulsanti(2).SetCaption(caso.didascalia);
    // The board starts with the photo open, so the closed state is built by hand: black button and
    // hidden panel, which have to agree.
    b.lblPulsanti(1).SetForeColor(Colore::Nero);
    b.FraPannello(1).SetVisible(false);
    b.FraPannello(caso.coppia).SetVisible(true);
    b.FraPannello(altro).SetVisible(false);

    Clicca(b.lblPulsanti(1));
    EXPECT_EQ(b.lblPulsanti(1).ForeColor(), Colore::Giallo);
    EXPECT_TRUE(b.FraPannello(1).Visible());
    EXPECT_FALSE(b.FraPannello(2).Visible());
    EXPECT_FALSE(b.FraPannello(3).Visible());

    Clicca(b.lblPulsanti(1));
    EXPECT_EQ(b.lblPulsanti(1).ForeColor(), Colore::Nero);
    EXPECT_FALSE(b.FraPannello(1).Visible());
    EXPECT_TRUE(b.FraPannello(caso.coppia).Visible()) << caso.didascalia;
    EXPECT_FALSE(b.FraPannello(altro).Visible());
  }
}

TEST_F(TopButtonsTest, RegoleOverTheOpenPhotoClosesItAndSwitchesThePair) {
  frmVantrice& b = board();
  // The test relies on the photo being open at the start; without that the click below would only
  // swap the pair.
  ASSERT_TRUE(b.FraPannello(1).Visible());
  ASSERT_EQ(b.lblPulsanti(1).ForeColor(), Colore::Giallo);
  Clicca(b.lblPulsanti(2));
  EXPECT_EQ(b.lblPulsanti(1).ForeColor(), Colore::Nero);
  EXPECT_FALSE(b.FraPannello(1).Visible());
  EXPECT_EQ(b.lblPulsanti(2).Caption(), "Opzioni");
  EXPECT_TRUE(b.FraPannello(3).Shown());
  EXPECT_FALSE(b.FraPannello(2).Visible());
  // Unlike the other two, the third button stays black while its panel is open.
  EXPECT_EQ(b.lblPulsanti(2).ForeColor(), Colore::Nero);

  Clicca(b.lblPulsanti(2));
  EXPECT_EQ(b.lblPulsanti(2).Caption(), "Regole");
  EXPECT_TRUE(b.FraPannello(2).Shown());
  EXPECT_FALSE(b.FraPannello(3).Visible());
  EXPECT_FALSE(b.FraPannello(1).Visible());
}

// A hand-edited colour counts as open for the photo button and as closed for the third one.
TEST_F(TopButtonsTest, AForeignPhotoColourClosesByThePhotoButtonOnly) {
  frmVantrice& b = board();
  b.lblPulsanti(1).SetForeColor(Colore::Rosso);
  Clicca(b.lblPulsanti(2));
  // The third button closes the photo only when it finds yellow. With red it leaves colour and
  // photo alone but still swaps the pair, so panels 1 and 3 are visible together.
  EXPECT_EQ(b.lblPulsanti(1).ForeColor(), Colore::Rosso);
  EXPECT_TRUE(b.FraPannello(1).Visible());
  EXPECT_TRUE(b.FraPannello(3).Visible());

  Clicca(b.lblPulsanti(1));
  EXPECT_EQ(b.lblPulsanti(1).ForeColor(), Colore::Nero);
  EXPECT_FALSE(b.FraPannello(1).Visible());
  // The click on the third button has already moved the pair to the rules, so closing the photo
  // brings back panel 3, not 2.
  EXPECT_TRUE(b.FraPannello(3).Visible());
  EXPECT_FALSE(b.FraPannello(2).Visible());
}

TEST_F(TopButtonsTest, TheButtonsClickOnlyWithTheSoundsOption) {
  frmVantrice& b = board();
  // The option is read from this caption at the click, so changing the text is enough to mute the
  // buttons.
  b.lblOpz(0).SetCaption("No");
  for (int i = 0; i <= 2; ++i) Clicca(b.lblPulsanti(i));
  EXPECT_EQ(env.sounds.Commands(), Silenzio());
  // Shows that the muted clicks still did their work.
  EXPECT_EQ(b.lblPulsanti(0).ForeColor(), Colore::Giallo);
}

}  // namespace
