// A whole turn of the human played as he plays it: Enter on the throw button, clicks in twips on
// the dice and on a cell of his sheet.
#include <string>
#include <vector>

#include "HumanTurnFixture.h"

namespace {

void ClickOn(Form& form, const Control& c) {
  form.Click(c.FormLeft() + c.Width() / 2, c.FormTop() + c.Height() / 2);
}

TEST(HumanTurnByMouseTest, EnterThrowsAClickHoldsAndAClickOnACellRegisters) {
  HumanTurnBoard t;
  frmVantrice& b = t.b;
  ASSERT_EQ(b.Focus(), &b.cmdLanciaDado);

  for (int f : {1, 2, 3, 3, 6}) t.env.random.PushDraw(f, 6);
  b.KeyDown(kKeyReturn);
  EXPECT_EQ(b.lblNumeroLancio.Caption(), "2");
  // While the dice are being revealed Enter throws nothing and the dice take no hold.
  t.Tick();
  t.Tick();
  t.Tick();
  b.KeyDown(kKeyReturn);
  ClickOn(b, b.ImgDado(3));
  EXPECT_EQ(b.lblNumeroLancio.Caption(), "2");
  EXPECT_EQ(t.Reveal(), 3);
  EXPECT_EQ(b.ShpDado(3).BackColor(), Colore::Bianco);
  EXPECT_EQ(b.lblPunti(8).Caption(), "0");

  ClickOn(b, b.ImgDado(3));
  ClickOn(b, b.ImgDado(4));
  EXPECT_EQ(b.ShpDado(3).BackColor(), Colore::Verde);
  EXPECT_EQ(b.ShpDado(4).BackColor(), Colore::Verde);
  for (int f : {2, 2, 1}) t.env.random.PushDraw(f, 6);
  b.KeyDown(kKeyReturn);
  EXPECT_EQ(t.env.random.Left(), 0u);
  EXPECT_EQ(t.Reveal(), 4);
  EXPECT_EQ(Captions(b.lblDado, 1, 5), (std::vector<std::string>{"2", "2", "3", "3", "1"}));
  EXPECT_EQ(b.lblPunti(8).Caption(), "4");
  EXPECT_EQ(b.lblPunti(8).BackColor(), Colore::RossoChiaro);

  t.env.sounds.Clear();
  ClickOn(b, b.lblPunti(8));
  EXPECT_EQ(b.lblPunti(8).Caption(), "4");
  EXPECT_EQ(b.lblPunti(8).BackColor(), Colore::Verde);
  EXPECT_EQ(b.lblPunti(12).Caption(), "");
  EXPECT_EQ(b.lblSommaH(3).Caption(), "4");
  EXPECT_EQ(b.lblTurnoDiGioco.Caption(), "PC");
  EXPECT_EQ(b.lblOraGiocoIo.Caption(), "Ora gioco io...");
  EXPECT_TRUE(b.tmrLanciaDadoPC.Enabled());
  EXPECT_EQ(DevicesPlayed(t.env.sounds), std::vector<int>{8});

  // The board gives the human nothing to press in the computer's turn.
  b.KeyDown(kKeyReturn);
  ClickOn(b, b.lblPunti(12));
  EXPECT_EQ(b.lblNumeroLancio.Caption(), "1");
  EXPECT_EQ(b.lblPunti(12).BackColor(), Colore::Bianco);
  EXPECT_EQ(DevicesPlayed(t.env.sounds), std::vector<int>{8});
}

}  // namespace
