// The computer's registration closes the manche: sums and bonus, the manche and lead lines,
// the voice, the photo, the hand-back.
#include <string>

#include "harness/BoardFixture.h"

namespace {

// Sets up a board on which the computer has chosen a category, starts the marking with
// AvviaMarcaPuntiPC and runs the clock through it, then checks what the close of the manche leaves
// behind. Registra does this on the fixture's board, so several calls can play on in the same
// match. The tests that loop over cases build an environment and a board for each case instead.
// Points, colours and lblClick must be set before the marking starts, as the sums are made from
// the cells.
class CloseOfMancheTest : public BoardFixture {
 protected:
  // The computer has registered the cells given (category, points) and now registers c.
  frmVantrice& Registra(std::initializer_list<std::pair<int, const char*>> prese, int c,
                        const char* punti) {
    // A board already loaded is kept, so a test can change it before the call or register a second
    // category on it. Otherwise it is started here.
    frmVantrice& b = board().Loaded() ? board() : Started();
    for (auto [k, p] : prese) {
      b.lblPuntiPC(k).SetBackColor(Colore::VerdeAcqua);
      b.lblPuntiPC(k).SetCaption(p);
    }
    b.lblPuntiPC(c).SetBackColor(Colore::RossoChiaro);
    b.lblPuntiPC(c).SetCaption(punti);
    b.lblClick.SetCaption(std::to_string(c));
    b.lblTurnoDiGioco.SetCaption("PC");
    // Done after the setup, so that the recorded commands are those of this close alone. The test
    // of the single bonus would otherwise still find the sound of its first call.
    env.sounds.Clear();
    b.AvviaMarcaPuntiPC();
    // The marking runs in steps of 650: the crossing-out test sees the cell light cyan after three
    // steps and teal after six.
    env.clock.Advance(6 * 650);
    return b;
  }
};

TEST_F(CloseOfMancheTest, TheLeadLineTellsTheDifference) {
  // The computer's total is the same 43 each time and just the human's changes. The text addresses
  // the human: 40 is three points behind. A difference of one has its own singular wording, and a
  // tie has its own line.
  struct Case {
    const char* umano;
    const char* testo;
  } cases[] = {{"40", "...e sei in svantaggio di 3 punti!"},
               {"42", "...e sei in svantaggio di un punto!"},
               {"43", "...e siamo in perfetta parità!"},
               {"44", "...e sei in vantaggio di un punto!"},
               {"47", "...e sei in vantaggio di 4 punti!"}};
  for (const Case& c : cases) {
    // Each case has its own clock, sounds and board. The board is declared after the environment
    // and so is destroyed before the services it was given.
    TestEnvironment local;
    local.random.AllowSeeded(5);
    frmVantrice b(local.services);
    b.Show();
    // 3 + 2 + 4 + 3 + 4 + 5 + 3 + 5 + 10 = 39 registered, and 4 more now: 43.
    for (auto [k, p] : {std::pair{1, "3"},
                        {7, "2"},
                        {8, "4"},
                        {9, "3"},
                        {10, "4"},
                        {11, "5"},
                        {12, "3"},
                        {14, "5"},
                        {15, "10"}}) {
      b.lblPuntiPC(k).SetBackColor(Colore::VerdeAcqua);
      b.lblPuntiPC(k).SetCaption(p);
    }
    b.lblPuntiPC(13).SetBackColor(Colore::RossoChiaro);
    b.lblPuntiPC(13).SetCaption("4");
    b.lblClick.SetCaption("13");
    // The human's total is written straight into the label, as the human's cells play no part
    // here.
    b.lblSommaH(3).SetCaption(c.umano);
    b.AvviaMarcaPuntiPC();
    local.clock.Advance(6 * 650);
    EXPECT_EQ(b.lblSommaPC(3).Caption(), "43");
    EXPECT_EQ(b.lblScritteVarie(22).Caption(), c.testo);
    EXPECT_TRUE(b.lblScritteVarie(22).Visible());
  }
}

TEST_F(CloseOfMancheTest, TheMancheLineNamesTheNewManche) {
  // Here prima is the manche being closed and the text names the next one. From the 13th on, the
  // last three have their own wording: 12 gives "la terz'ultima".
  struct Case {
    const char* prima;
    const char* testo;
  } cases[] = {{"1", "Inizia ora la manche n. 2..."},
               {"12", "Manche n. 13 (la terz'ultima)..."},
               {"13", "Manche n. 14 (la penultima)..."},
               {"14", "Manche n. 15 (l'ultima)..."}};
  for (const Case& c : cases) {
    TestEnvironment local;
    local.random.AllowSeeded(5);
    frmVantrice b(local.services);
    b.Show();
    b.lblManche.SetCaption(c.prima);
    b.lblPuntiPC(5).SetBackColor(Colore::RossoChiaro);
    b.lblPuntiPC(5).SetCaption("2");
    b.lblClick.SetCaption("5");
    b.AvviaMarcaPuntiPC();
    local.clock.Advance(6 * 650);
    EXPECT_EQ(b.lblScritteVarie(21).Caption(), c.testo);
    EXPECT_EQ(b.lblScritteVarie(2).Caption(),
              "Lancia tutti e 5 i dadi cliccando sul pulsante oppure premendo INVIO!");
    char foto[40];
    // The photo belongs to the new manche and is looked up through lblOrdine: closing manche 12
    // reads entry 13, and a caption of "7" there would give Foto07.jpg.
    const long m = std::stol(c.prima) + 1;
    std::snprintf(foto, sizeof foto, "Vantrice\\Foto\\Foto%02ld.jpg",
                  std::stol(b.lblOrdine(static_cast<int>(m)).Caption()));
    EXPECT_EQ(b.ImgPanorami.GetPicture().gamePath, foto);
  }
}

TEST_F(CloseOfMancheTest, TheLastMancheEndsWithManche16AndNoHandBack) {
  frmVantrice& b = Started();
  b.lblManche.SetCaption("15");
  // Photo and line are copied before the close, to show later that they did not change.
  const std::string foto = b.ImgPanorami.GetPicture().gamePath;
  const std::string riga = b.lblScritteVarie(21).Caption();
  Registra({}, 3, "2");
  EXPECT_EQ(b.lblManche.Caption(), "16");
  EXPECT_EQ(b.lblScritteVarie(21).Caption(), riga);
  // The turn label still goes to "H", but the manche line and the photo stay as they were.
  EXPECT_EQ(b.lblTurnoDiGioco.Caption(), "H");
  EXPECT_EQ(b.ImgPanorami.GetPicture().gamePath, foto);
  // No command of any kind may go to these three devices, not just no "Play".
  for (const auto& sent : env.sounds.Commands())
    EXPECT_TRUE(sent.device != "mmcSuoni(30)" && sent.device != "mmcSuoni(31)" &&
                sent.device != "mmcSuoni(32)");
}

TEST_F(CloseOfMancheTest, TheFirstBonusOfTheMatchIsCelebratedOnce) {
  // Five times 3 is 15, and the 3 registered now brings the upper sum to 18, which earns the 10
  // bonus points: 28 in all.
  frmVantrice& b = Registra({{1, "3"}, {2, "3"}, {3, "3"}, {4, "3"}, {5, "3"}}, 6, "3");
  EXPECT_EQ(b.lblSommaPC(1).Caption(), "18");
  EXPECT_EQ(b.lblSommaPC(2).Caption(), "10");
  EXPECT_EQ(b.lblSommaPC(3).Caption(), "28");
  EXPECT_EQ(b.lblSommaPC(2).BackColor(), Colore::Rosso);
  EXPECT_EQ(b.lblSommaPC(2).ForeColor(), Colore::Bianco);
  EXPECT_EQ(b.lblBonusLD.BackColor(), Colore::RossoChiaro);
  // Searches the commands recorded at the moment of the call, so after the second Registra it sees
  // the second close alone.
  auto suonato = [this](const char* device) {
    for (const auto& sent : env.sounds.Commands())
      if (sent.device == device && sent.command == "Play") return true;
    return false;
  };
  EXPECT_TRUE(suonato("mmcSuoni(6)"));
  // The highlight passes: the bonus cell is red when the close ends and has a transparent back
  // 2000 later.
  env.clock.Advance(2000);
  EXPECT_EQ(b.lblSommaPC(2).GetBackStyle(), BackStyle::Transparent);
  // A lower category leaves the upper sum at 18, so the bonus must stay at 10, neither added again
  // nor celebrated again.
  Registra({}, 7, "2");
  EXPECT_EQ(b.lblSommaPC(2).Caption(), "10");
  EXPECT_FALSE(suonato("mmcSuoni(6)"));
}

TEST_F(CloseOfMancheTest, SeventeenGivesNoBonus) {
  // One point short of the sum that earns the bonus in the test above.
  frmVantrice& b = Registra({{1, "3"}, {2, "3"}, {3, "3"}, {4, "3"}, {5, "3"}}, 6, "2");
  EXPECT_EQ(b.lblSommaPC(1).Caption(), "17");
  EXPECT_EQ(b.lblSommaPC(2).Caption(), "0");
  EXPECT_EQ(b.lblBonusLD.BackColor(), Colore::Bianco);
}

TEST_F(CloseOfMancheTest, ACrossingOutShowsAllDiceWhiteThenTheCellTealWithZero) {
  frmVantrice& b = Started();
  // No dice were thrown on this board, so they are made visible by hand.
  for (int i = 1; i <= 5; ++i) {
    b.ShpDado(i).SetVisible(true);
    b.ImgDado(i).SetVisible(true);
  }
  b.lblPuntiPC(15).SetCaption("0");
  b.lblPuntiPC(15).SetBackColor(Colore::Bianco);
  b.lblClick.SetCaption("15");
  b.AvviaMarcaPuntiPC();
  // The marking is stopped partway: after two steps the dice must still be visible and white,
  // before the cell takes its first colour.
  env.clock.Advance(2 * 650);
  for (int i = 1; i <= 5; ++i) {
    EXPECT_TRUE(b.ImgDado(i).Visible());
    EXPECT_EQ(b.ShpDado(i).BackColor(), Colore::Bianco);
  }
  env.clock.Advance(650);
  EXPECT_EQ(b.lblPuntiPC(15).BackColor(), Colore::CianoChiaro);
  env.clock.Advance(3 * 650);
  EXPECT_EQ(b.lblPuntiPC(15).BackColor(), Colore::VerdeAcqua);
  EXPECT_EQ(b.lblPuntiPC(15).Caption(), "0");
}

TEST_F(CloseOfMancheTest, WithSoundsOffTheCloseIsSilent) {
  frmVantrice& b = Started();
  // Set before Registra, which keeps the started board and with it this option.
  b.lblOpz(0).SetCaption("No");
  // The upper sum reaches 19, so the bonus is due and its sound would be too; the silence below is
  // therefore not for want of an occasion.
  Registra({{1, "3"}, {2, "3"}, {3, "3"}, {4, "3"}, {5, "3"}}, 6, "4");
  EXPECT_EQ(b.lblSommaPC(2).Caption(), "10");
  EXPECT_TRUE(env.sounds.Commands().empty());
}

}  // namespace
