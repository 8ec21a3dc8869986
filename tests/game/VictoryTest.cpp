// The victory animation under the virtual clock: twelve frames of 200 ms, the ring's faces and
// the blinking texts, and how the new match stops it.
#include <string>

#include "FineDiPartita.h"

namespace {

// Three tests end a match with ConcludiPartita, move the virtual clock in steps of 200 ms and read
// the animation back from the controls of the board. The caption of lblVitt serves as the frame
// counter, "0" at rest and then "1" to "12", and Facce turns the ten ring pictures into one string
// that a table row can hold. Each test builds its own FineDiPartita, so no timer or frame carries
// over between them.
const Colore kAzzurro{127, 179, 237};

// The faces the ring shows, "1234512345" for ImgVitt(0) to ImgVitt(9).
std::string Facce(const frmVantrice& b) {
  const std::string cartella = "Vantrice\\Immagini\\";
  std::string facce;
  for (int k = 0; k <= 9; ++k) {
    const std::string& file = b.ImgVitt(k).GetPicture().gamePath;
    // Exactly one character may stand between the folder and ".jpg": 3.jpg gives "3", while 01.jpg
    // or an empty picture gives "?". The result thus keeps ten characters, and a wrong picture
    // shows up at its own place.
    const bool simbolo =
        file.size() == cartella.size() + 5 && file.starts_with(cartella) && file.ends_with(".jpg");
    facce += simbolo ? file.substr(cartella.size(), 1) : "?";
  }
  return facce;
}

TEST(VictoryTest, TwelveFramesOf200MsTurnTheRingAndBlinkTheTexts) {
  struct Frame {
    const char* vitt;
    // The expected colours of lblScritteVarie(19) and lblScritteVarie(18); in a blink frame both
    // become kAzzurro.
    Colore riga, saluto;
    bool decorazione;
    const char* facce;
  };
  const Colore B = Colore::Bianco, N = Colore::Nero, A = kAzzurro;
  // The ring turns at every odd frame: from frame 2 to 3 each face moves on one place, so "12345"
  // becomes "61234", repeated for the second five. The blink falls on frames 2, 5 and 11 but not
  // on 8, so it can't be derived from a plain every-third rule.
  const Frame frames[] = {
      {"1", B, N, true, "1234512345"},   {"2", A, A, false, "1234512345"},
      {"3", B, N, true, "6123461234"},   {"4", B, N, true, "6123461234"},
      {"5", A, A, false, "5612356123"},  {"6", B, N, true, "5612356123"},
      {"7", B, N, true, "4561245612"},   {"8", B, N, true, "4561245612"},
      {"9", B, N, true, "3456134561"},   {"10", B, N, true, "3456134561"},
      {"11", A, A, false, "2345623456"}, {"12", B, N, true, "2345623456"},
      {"1", B, N, true, "1234512345"},  // the cycle starts again
  };
  FineDiPartita fine(60, 40);
  frmVantrice& b = fine.b;
  b.ConcludiPartita();
  ASSERT_TRUE(b.TmrVittoria.Enabled());
  // Stopping at 199 ms and then adding 1 pins the first tick to 200 ms exactly; the loop therefore
  // starts with frame 1 already showing.
  fine.env.clock.Advance(199);
  EXPECT_EQ(b.lblVitt.Caption(), "0") << "no frame before the first 200 ms";
  fine.env.clock.Advance(1);
  for (const Frame& f : frames) {
    EXPECT_EQ(b.lblVitt.Caption(), f.vitt);
    EXPECT_EQ(b.lblScritteVarie(19).ForeColor(), f.riga) << "frame " << f.vitt;
    EXPECT_EQ(b.lblScritteVarie(18).ForeColor(), f.saluto) << "frame " << f.vitt;
    EXPECT_EQ(b.ImgDeco(0).Visible(), f.decorazione) << "frame " << f.vitt;
    EXPECT_EQ(Facce(b), f.facce) << "frame " << f.vitt;
    for (int k = 0; k <= 9; ++k) EXPECT_TRUE(b.ImgVitt(k).Visible() && b.ShpDadiV(k).Visible());
    fine.env.clock.Advance(200);
  }
}

TEST(VictoryTest, TheRingShowsEachDieOnItsSquareDownTheLeftAndUpTheRight) {
  struct Dado {
    float formaLeft, formaTop, figuraLeft, figuraTop;
  };
  // On the end-of-match panel of the design screen: k runs down the left column, then up the
  // right one; the eighth picture stands only 30 twips under its square.
  const Dado anello[] = {
      {600, 240, 660, 300},     {600, 1050, 660, 1110},   {600, 1860, 660, 1920},
      {600, 2670, 660, 2730},   {600, 3480, 660, 3540},   {8760, 3480, 8820, 3540},
      {8760, 2670, 8820, 2730}, {8760, 1890, 8820, 1920}, {8760, 1050, 8820, 1110},
      {8760, 240, 8820, 300},
  };
  FineDiPartita fine(60, 40);
  frmVantrice& b = fine.b;
  b.ConcludiPartita();
  for (int k = 0; k <= 9; ++k) {
    const Shape& forma = b.ShpDadiV(k);
    const Image& figura = b.ImgVitt(k);
    SCOPED_TRACE("die " + std::to_string(k));
    EXPECT_EQ(forma.Parent(), &b.FraPannello(4));
    EXPECT_EQ(figura.Parent(), &b.FraPannello(4));
    EXPECT_EQ(forma.Left(), anello[k].formaLeft);
    EXPECT_EQ(forma.Top(), anello[k].formaTop);
    EXPECT_EQ(figura.Left(), anello[k].figuraLeft);
    EXPECT_EQ(figura.Top(), anello[k].figuraTop);
    // 735 less 615 leaves 120, so an offset of 60 centres a picture; at k = 7 the margins are 30
    // above and 90 below.
    EXPECT_EQ(forma.Width(), 735);
    EXPECT_EQ(forma.Height(), 735);
    EXPECT_EQ(figura.Width(), 615);
    EXPECT_EQ(figura.Height(), 615);
    EXPECT_TRUE(forma.Visible() && figura.Visible());
  }
}

TEST(VictoryTest, TheNewMatchInABlinkFrameLeavesNoTraceAndTheNextVictoryStartsAtFrameOne) {
  FineDiPartita fine(60, 40);
  frmVantrice& b = fine.b;
  b.ConcludiPartita();
  fine.env.clock.Advance(5 * 200);  // frame 5: the texts have blinked out
  ASSERT_EQ(b.lblVitt.Caption(), "5");
  // Makes sure the texts really are in their blink colour, or the colour checks after the click
  // would prove nothing.
  ASSERT_EQ(b.lblScritteVarie(19).ForeColor(), kAzzurro);
  b.cmdRiazzeraIlGioco_Click();
  EXPECT_FALSE(b.TmrVittoria.Enabled());
  EXPECT_EQ(b.lblVitt.Caption(), "0");
  EXPECT_EQ(b.lblScritteVarie(19).ForeColor(), Colore::Bianco);
  EXPECT_EQ(b.lblScritteVarie(18).ForeColor(), Colore::Nero);
  EXPECT_FALSE(b.ImgDeco(0).Visible());
  for (int k = 0; k <= 9; ++k) EXPECT_FALSE(b.ImgVitt(k).Visible() || b.ShpDadiV(k).Visible());
  fine.env.clock.Advance(2000);
  EXPECT_EQ(b.lblVitt.Caption(), "0") << "no frame after the new match";

  // The new match is brought straight to a finished state, 55 against 50, without playing it.
  b.lblManche.SetCaption("16");
  b.lblSommaH(3).SetCaption("55");
  b.lblSommaPC(3).SetCaption("50");
  b.ConcludiPartita();
  fine.env.clock.Advance(200);
  // A counter that had kept its 5 would show "6" here, with the ring at "5612356123".
  EXPECT_EQ(b.lblVitt.Caption(), "1");
  EXPECT_EQ(Facce(b), "1234512345");
}

}  // namespace
