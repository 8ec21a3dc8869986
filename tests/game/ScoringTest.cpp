// The human's sheet after a reveal: the categories his dice score, and his sums and bonus.
#include <map>
#include <string>
#include <vector>

#include "HumanTurnFixture.h"

namespace {

// Every face is followed by a space, the last one too, so a failure message reads "5 5 5 4 4 cell
// 11" without further joining.
std::string Dice(const std::vector<int>& faces) {
  std::string text;
  for (int f : faces) text += std::to_string(f) + " ";
  return text;
}

// All fifteen cells are checked for each throw, so a proposal too many fails as surely as one
// missing. A cell absent from the map must be white and show "0", which can still be registered as
// a crossing-out.
TEST(ScoringTest, TheRevealProposesExactlyTheCategoriesTheDiceScore) {
  struct Case {
    std::vector<int> dice;
    std::map<int, std::string> proposals;  // light red cells and their points
  } cases[] = {
      {{1, 1, 1, 1, 1}, {{1, "5"}, {7, "2"}, {15, "10"}}},
      {{1, 2, 3, 5, 6},
       {{1, "1"}, {2, "1"}, {3, "1"}, {5, "1"}, {6, "1"}, {12, "3"}, {13, "4"}, {14, "5"}}},
      {{5, 5, 5, 4, 4}, {{4, "2"}, {5, "3"}, {11, "5"}}},
      {{2, 2, 3, 3, 3}, {{2, "2"}, {3, "3"}, {8, "4"}}},
      {{1, 1, 2, 3, 5}, {{1, "2"}, {2, "1"}, {3, "1"}, {5, "1"}, {7, "2"}, {12, "3"}, {13, "4"}}},
      {{6, 6, 6, 6, 2}, {{2, "1"}, {6, "4"}, {10, "4"}}},
      {{2, 2, 3, 3, 4}, {{2, "2"}, {3, "2"}, {4, "1"}, {8, "4"}}},
      {{2, 2, 2, 2, 3}, {{2, "4"}, {3, "1"}}},
  };
  for (const Case& k : cases) {
    HumanTurnBoard t;
    // The faces are queued before the click, in the order of the dice, so that the throw draws
    // them instead of random ones.
    for (int f : k.dice) t.env.random.PushDraw(f, 6);
    t.b.cmdLanciaDado_Click();
    t.Reveal();
    for (int c = 1; c <= 15; ++c) {
      const Label& cell = t.b.lblPunti(c);
      const auto proposal = k.proposals.find(c);
      const bool proposed = proposal != k.proposals.end();
      EXPECT_EQ(cell.Caption(), proposed ? proposal->second : "0") << Dice(k.dice) << "cell " << c;
      EXPECT_EQ(cell.BackColor(), proposed ? Colore::RossoChiaro : Colore::Bianco)
          << Dice(k.dice) << "cell " << c;
      EXPECT_EQ(cell.ForeColor(), Colore::Nero) << Dice(k.dice) << "cell " << c;
    }
  }
}

TEST(ScoringTest, ATakenCellIsNeverProposedAndTheNextThrowWithdrawsTheProposals) {
  HumanTurnBoard t;
  frmVantrice& b = t.b;
  t.Taken(1, "0");
  t.Taken(15, "4");  // no score of its own, to show that the caption is left alone
  // Free, cell 1 would be offered 5 for these dice and cell 15 would be offered 10; the captions 0
  // and 4 differ from both, so any overwriting would show.
  t.ThrowAndReveal({1, 1, 1, 1, 1});
  EXPECT_EQ(b.lblPunti(1).BackColor(), Colore::Verde);
  EXPECT_EQ(b.lblPunti(1).Caption(), "0");
  EXPECT_EQ(b.lblPunti(1).ForeColor(), Colore::Bianco);
  EXPECT_EQ(b.lblPunti(15).BackColor(), Colore::Verde);
  EXPECT_EQ(b.lblPunti(15).Caption(), "4");
  EXPECT_EQ(b.lblPunti(7).BackColor(), Colore::RossoChiaro);

  // While the next throw is being revealed no proposal of the last one stands.
  t.Throw({6, 6, 6, 6, 2});
  // Cell 7 goes from "2" to empty during the reveal and then to "0", since four sixes and a two
  // score nothing there. The taken cells keep their captions throughout.
  EXPECT_EQ(b.lblPunti(7).BackColor(), Colore::Bianco);
  EXPECT_EQ(b.lblPunti(7).Caption(), "");
  EXPECT_EQ(b.lblPunti(1).Caption(), "0");
  EXPECT_EQ(b.lblPunti(15).Caption(), "4");
  t.Reveal();
  EXPECT_EQ(b.lblPunti(7).Caption(), "0");
  EXPECT_EQ(b.lblPunti(10).BackColor(), Colore::RossoChiaro);
  EXPECT_EQ(b.lblPunti(15).BackColor(), Colore::Verde);
}

TEST(ScoringTest, TheBonusComesWithAnUpperSumOfEighteen) {
  struct Case {
    const char* fifth;  // the points of cell 5, registered earlier
    const char* upper;
    const char* bonus;
    const char* total;
  } cases[] = {{"3", "17", "0", "27"}, {"4", "18", "10", "38"}};
  // Cells 2 to 4 give 9 and the five sixes give 5, so cell 5 decides: with 3 the upper sum is 17
  // and there is no bonus, with 4 it is 18 and 10 points come.
  for (const Case& k : cases) {
    HumanTurnBoard t;
    for (int c : {2, 3, 4}) t.Taken(c, "3");
    t.Taken(5, k.fifth);
    // Counts in the total but not towards the bonus: 17 + 0 + 10 = 27, against 18 + 10 + 10 = 38.
    t.Taken(15, "10");
    t.ThrowAndReveal({6, 6, 6, 6, 6});
    t.b.lblPunti_Click(6);
    EXPECT_EQ(t.b.lblPunti(6).Caption(), "5");
    EXPECT_EQ(t.b.lblSommaH(1).Caption(), k.upper);
    EXPECT_EQ(t.b.lblSommaH(2).Caption(), k.bonus);
    EXPECT_EQ(t.b.lblSommaH(3).Caption(), k.total);
  }
}

}  // namespace
