// The computer's analysis cleared at the end of its turn, and what outlives the turn.
#include <string>
#include <vector>

#include "OpponentFixture.h"

namespace {

using EndOfTurnTest = OpponentFixture;

// Fills the board by a full round of analysis and choices, clears it with AzzeraAnalisiPC, and
// checks both what must be empty and what must remain.
TEST_F(EndOfTurnTest, TheTurnsWorkIsClearedAndTheMatchsIsKept) {
  frmVantrice& t = b();
  // The one registered cell: its points and colour must survive the clearing, so the loop below
  // skips it.
  Registrata(12, "3");
  Dadi("54412");
  // Two labels of the dice are filled by hand, so that finding them empty later means something.
  t.lblSegno(1).SetCaption("3");
  t.lblValoreDado(1).SetCaption("4");
  Analizza();
  t.ScegliDadiQuattroPC();
  t.ScegliCombinazionePC();
  // These hold traces of all three steps, which shows that there is something to clear and
  // something to keep.
  ASSERT_EQ(t.lblPresenti(11).BackColor(), Colore::Giallo);
  ASSERT_EQ(t.lblRinunce.Caption(), "1");
  ASSERT_EQ(t.lblCoppiaPiùScelta.Caption(), "16");
  // Copied after the choice, which rearranges this order itself.
  std::vector<std::string> ordine;
  for (int i = 1; i <= 15; ++i) ordine.push_back(t.lblZero(i).Caption());

  t.AzzeraAnalisiPC();

  for (int s = 1; s <= 6; ++s) {
    EXPECT_EQ(t.lblSimboli(s).Caption(), "0");
    EXPECT_EQ(t.lblTerzoDado(s).BackColor(), Colore::Bianco);
  }
  for (int s = 0; s <= 6; ++s) EXPECT_EQ(t.lblCoppiaSola(s), 0.0f) << s;
  for (int k = 1; k <= 30; ++k) EXPECT_EQ(t.lblCoppia(k), 0.0f) << k;
  EXPECT_EQ(t.lblNumeroCoppie.Caption(), "0");
  for (int i = 0; i <= 5; ++i) EXPECT_EQ(t.lblScelta(i).BackColor(), Colore::Bianco) << i;
  EXPECT_EQ(t.lblScelta(0).Caption(), "");
  EXPECT_EQ(t.lblClick.Caption(), "");
  for (int c = 1; c <= 15; ++c) {
    SCOPED_TRACE(c);
    EXPECT_EQ(t.lblValoreComb(c), 0.0f);
    EXPECT_EQ(t.lblPresenti(c).Caption(), "0");
    EXPECT_EQ(t.lblPresenti(c).BackColor(), Colore::Bianco);
    EXPECT_EQ(Gruppo(c), "00000");
    if (c == 12) continue;
    EXPECT_EQ(t.lblPuntiPC(c).Caption(), "");
    EXPECT_EQ(t.lblPuntiPC(c).BackColor(), Colore::Bianco);
  }
  EXPECT_EQ(t.lblPuntiPC(12).Caption(), "3");
  EXPECT_EQ(t.lblPuntiPC(12).BackColor(), Colore::VerdeAcqua);
  EXPECT_EQ(t.lblSegno(1).Caption(), "");
  EXPECT_EQ(t.lblValoreDado(1).Caption(), "");
  for (const Label* campo : {&t.lblNumVMS, &t.lblVMS, &t.lblNumVMA, &t.lblVMA})
    EXPECT_EQ(campo->Caption(), "") << campo->Name();

  // Renunciations, the most chosen pair and the crossing-out order carry over to later turns, so
  // clearing them would change the computer's next choices.
  EXPECT_EQ(t.lblRinunce.Caption(), "1");
  EXPECT_EQ(t.lblCoppiaPiùScelta.Caption(), "16");
  for (int i = 1; i <= 15; ++i) EXPECT_EQ(t.lblZero(i).Caption(), ordine[i - 1]);
}

}  // namespace
