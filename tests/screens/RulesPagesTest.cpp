// The rules panel: the arrows take their pressed look on the press and turn the page, wrapping
// round, on the release.
#include "screens/PagineRegole.h"
#include "screens/PannelliFixture.h"

namespace {

// Sends the arrows of the rules panel separate press and release events and checks colours, page
// number, title, text and sound after each half. SetUp opens the panel with a click on the third
// top button, so a test starts with panel 3 shown and an empty sound record. The current page
// lives in the caption of lblRegole(0): the tests set or read it there and look up the matching
// title and text in kPagineRegole.
class RulesPagesTest : public PannelliFixture {
 protected:
  void SetUp() override {
    PannelliFixture::SetUp();
    Clicca(board().lblPulsanti(2));
    ASSERT_TRUE(board().FraPannello(3).Shown());
    env.sounds.Clear();
  }
};

TEST_F(RulesPagesTest, TheArrowsTurnThePagesRoundOnTheRelease) {
  // Both wraps are among the cases: ">" from page 4 gives 1 and "<" from page 1 gives 4.
  struct Caso {
    int freccia;  // 1 ">", 2 "<"
    const char* da;
    const char* a;
  } casi[] = {{1, "1", "2"}, {1, "3", "4"}, {1, "4", "1"}, {2, "1", "4"}, {2, "3", "2"}};
  frmVantrice& b = board();
  for (const Caso& caso : casi) {
    b.lblRegole(0).SetCaption(caso.da);
    b.lblScritteVarie(8).SetCaption("");
    env.sounds.Clear();
    Label& freccia = b.lblRegole(caso.freccia);
    Premi(freccia);
    EXPECT_EQ(freccia.BackColor(), Colore::Rosso);
    EXPECT_EQ(freccia.ForeColor(), Colore::Bianco);
    EXPECT_EQ(b.lblRegole(0).Caption(), caso.da);
    EXPECT_EQ(env.sounds.Commands(), Silenzio());
    Rilascia(freccia);
    EXPECT_EQ(freccia.BackColor(), Colore::Bianco);
    EXPECT_EQ(freccia.ForeColor(), Colore::Nero);
    EXPECT_EQ(b.lblRegole(0).Caption(), caso.a) << caso.freccia << " from " << caso.da;
    // The caption's digit becomes an index from zero: "4" gives '4' - '1' = 3, the fourth entry.
    // This holds for one-digit page numbers only.
    const PaginaRegole& pagina = kPagineRegole[caso.a[0] - '1'];
    EXPECT_EQ(b.lblScritteVarie(12).Caption(), pagina.titolo);
    EXPECT_EQ(b.lblScritteVarie(8).Caption(), pagina.testo);
    EXPECT_EQ(env.sounds.Commands(), Effetto(7));
  }
}

TEST_F(RulesPagesTest, ThePageNumberTakesNoPressAndThePageStaysWhileHidden) {
  frmVantrice& b = board();
  // Moves off the first page, so that a reset on reopening the panel would show.
  Clicca(b.lblRegole(1));
  env.sounds.Clear();
  const Colore sfondo = b.lblRegole(0).BackColor();
  Premi(b.lblRegole(0));
  EXPECT_EQ(b.lblRegole(0).BackColor(), sfondo);
  Rilascia(b.lblRegole(0));
  EXPECT_EQ(b.lblRegole(0).Caption(), "2");
  EXPECT_EQ(env.sounds.Commands(), Silenzio());

  Clicca(b.lblPulsanti(2));  // back to the options
  Clicca(b.lblPulsanti(2));  // and to the rules again
  EXPECT_EQ(b.lblRegole(0).Caption(), "2");
  EXPECT_EQ(b.lblScritteVarie(12).Caption(), kPagineRegole[1].titolo);
}

}  // namespace
