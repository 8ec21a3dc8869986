// The computer's choice of the category to register after its third throw, and of the category
// to cross out.
#include <string>
#include <utility>
#include <vector>

#include "OpponentFixture.h"

namespace {

using CategoryChoiceTest = OpponentFixture;

// Reads the crossing-out order as it stands, first candidate first. Comparing all fifteen entries
// also catches a category lost or doubled while the order is rearranged.
std::vector<std::string> Ordine(const frmVantrice& b) {
  std::vector<std::string> ordine;
  for (int i = 1; i <= 15; ++i) ordine.push_back(b.lblZero(i).Caption());
  return ordine;
}

TEST_F(CategoryChoiceTest, TheCategoryRegisteredOrGivenUp) {
  // The renunciation cases trace as follows: 22246 makes three points, so 2 is taken. 22456 makes
  // two, so the count goes from 0 to 1 and 15 is crossed out. With the count already at 2, 24566
  // has to take its two points in 6.
  const struct {
    const char* nome;
    const char* dadi;
    std::vector<std::pair<int, const char*>> registrate;  // category and its points
    const char* sommaSingoli;
    const char* rinunce;
    const char* scelta;
    const char* rinunceDopo;
    // Category and points of the best upper choice, then of the best lower one, with zeros where
    // nothing scores. They are recorded even when the choice falls on neither.
    const char* migliori[4];  // lblNumVMS, lblVMS, lblNumVMA, lblVMA
  } casi[] = {
      {"nothing scores: a forced crossing-out is no renunciation",
       "66644",
       {{4, "3"}, {6, "3"}, {9, "3"}, {10, "4"}},
       "6",
       "1",
       "15",
       "1",
       {"0", "0", "0", "0"}},
      {"a lower category scores more", "12356", {}, "0", "0", "14", "0", {"1", "1", "14", "5"}},
      {"a tie at the threshold with no upper category taken goes to the lower one",
       "44416",
       {},
       "0",
       "0",
       "9",
       "0",
       {"4", "3", "9", "3"}},
      {"a tie with five upper categories taken goes to the upper one",
       "44416",
       {{1, "1"}, {2, "2"}, {3, "3"}, {5, "5"}, {6, "4"}},
       "15",
       "0",
       "4",
       "0",
       {"4", "3", "9", "3"}},
      {"three points reach the first threshold",
       "22246",
       {},
       "0",
       "0",
       "2",
       "0",
       {"2", "3", "0", "0"}},
      {"two points do not: the computer gives them up",
       "22456",
       {},
       "0",
       "0",
       "15",
       "1",
       {"2", "2", "0", "0"}},
      {"below the threshold a lower category of two points is taken",
       "11555",
       {{6, "1"}},
       "1",
       "0",
       "7",
       "0",
       {"5", "3", "7", "2"}},
      {"below the threshold three lower points lose to four upper ones, given up",
       "44441",
       {{6, "0"}},
       "0",
       "0",
       "10",
       "1",
       {"4", "4", "9", "3"}},
      {"with the renunciations used up the poor upper category is taken",
       "24566",
       {},
       "0",
       "2",
       "6",
       "2",
       {"6", "2", "0", "0"}},
      {"equal upper points: the lowest category",
       "22556",
       {},
       "0",
       "2",
       "2",
       "2",
       {"2", "2", "0", "0"}},
  };
  for (const auto& caso : casi) {
    SCOPED_TRACE(caso.nome);
    NuovaTavola();
    for (const auto& [c, punti] : caso.registrate) Registrata(c, punti);
    // The upper sum and the renunciations already used bear on the choice, so both must be in
    // place before it is made.
    b().lblSommaPC(1).SetCaption(caso.sommaSingoli);
    b().lblRinunce.SetCaption(caso.rinunce);
    Dadi(caso.dadi);
    Analizza();
    b().ScegliCombinazionePC();
    EXPECT_EQ(b().lblClick.Caption(), caso.scelta);
    EXPECT_EQ(b().lblRinunce.Caption(), caso.rinunceDopo);
    EXPECT_EQ(b().lblNumVMS.Caption(), caso.migliori[0]);
    EXPECT_EQ(b().lblVMS.Caption(), caso.migliori[1]);
    EXPECT_EQ(b().lblNumVMA.Caption(), caso.migliori[2]);
    EXPECT_EQ(b().lblVMA.Caption(), caso.migliori[3]);
    // Each choice, a crossing-out included, ends by starting the timer that marks the points.
    EXPECT_TRUE(b().TmrMarcaPuntiPC.Enabled());
  }
}

TEST_F(CategoryChoiceTest, ACategoryAlreadyChosenStandsUntouched) {
  Dadi("22456");
  Analizza();
  // On a free sheet these dice lead to 15 and use up a renunciation. The category set here must
  // prevent both, and the fields for the best choices must stay empty.
  b().lblClick.SetCaption("5");
  b().ScegliCombinazionePC();
  EXPECT_EQ(b().lblClick.Caption(), "5");
  EXPECT_EQ(b().lblRinunce.Caption(), "0");
  EXPECT_EQ(b().lblNumVMS.Caption(), "");
  EXPECT_FALSE(b().TmrMarcaPuntiPC.Enabled());
}

TEST_F(CategoryChoiceTest, CrossingOutMovesTheSpentCategoriesAndTheTakenOnes) {
  EXPECT_EQ(Ordine(b()), (std::vector<std::string>{"15", "11", "10", "14", "8", "9", "13", "12",
                                                   "7", "1", "2", "3", "4", "5", "6"}));
  // With the 2s and 3s taken, 8 has lost most of its worth; with nothing scoring it goes first.
  for (int c : {15, 2, 3}) Registrata(c);
  Dadi("22223");
  Analizza();
  b().ScegliCombinazionePC();
  // 8 moves to the front and the taken 15, 2 and 3 to the back, while the others keep their places
  // relative to each other.
  EXPECT_EQ(Ordine(b()), (std::vector<std::string>{"8", "11", "10", "14", "9", "13", "12", "7", "1",
                                                   "4", "5", "6", "15", "2", "3"}));
  EXPECT_EQ(b().lblClick.Caption(), "8");
  EXPECT_EQ(b().lblPuntiPC(8).Caption(), "0");
  // Nothing scored, so crossing out was forced and does not count as a renunciation.
  EXPECT_EQ(b().lblRinunce.Caption(), "0");

  // The next crossing-out starts from that order: the taken 8 and 6 go back, 10 comes forward.
  b().TmrMarcaPuntiPC.SetEnabled(false);
  // The choice leaves everything alone while a category stands here, so it must be emptied before
  // a second one.
  b().lblClick.SetCaption("");
  for (int c : {8, 6}) Registrata(c);
  Analizza();
  b().ScegliCombinazionePC();
  // 8 and 6 go in front of the 15, 2 and 3 spent earlier: free and taken categories each keep the
  // order they had.
  EXPECT_EQ(Ordine(b()), (std::vector<std::string>{"10", "11", "14", "9", "13", "12", "7", "1", "4",
                                                   "5", "8", "6", "15", "2", "3"}));
  EXPECT_EQ(b().lblClick.Caption(), "10");
}

TEST_F(CategoryChoiceTest, AGivenUpCategoryWithEveryFreeCellScoringRegistersTheFirstOne) {
  // Just 4 and 9 stay free, and 44441 scores in both: four points in 4, three in 9.
  for (int c : {1, 2, 3, 5, 6, 7, 8, 10, 11, 12, 13, 14, 15}) Registrata(c, "2");
  b().lblSommaPC(1).SetCaption("10");
  Dadi("44441");
  Analizza();
  b().ScegliCombinazionePC();
  // The four points are given up and the renunciation is counted, but no free cell shows zero. The
  // first free category in the order, 9, is registered with its three points instead of being
  // crossed out.
  EXPECT_EQ(b().lblRinunce.Caption(), "1");
  EXPECT_EQ(b().lblClick.Caption(), "9");
  EXPECT_EQ(b().lblPuntiPC(9).Caption(), "3");
  EXPECT_EQ(Ordine(b())[0], "9");
  EXPECT_EQ(Ordine(b())[1], "4");
}

}  // namespace
