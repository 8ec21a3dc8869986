// The computer's choice of the dice to keep after its first or second throw.
#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

#include "OpponentFixture.h"

namespace {

using KeepChoiceTest = OpponentFixture;

// Lists the categories to register when only those in tranne stay free, in ascending order:
// Tutte({15}) gives 1 to 14.
std::vector<int> Tutte(std::initializer_list<int> tranne) {
  std::vector<int> registrate;
  for (int c = 1; c <= 15; ++c)
    if (std::find(tranne.begin(), tranne.end(), c) == tranne.end()) registrate.push_back(c);
  return registrate;
}

TEST_F(KeepChoiceTest, TheKeepSetOfEachStage) {
  // In dadi and tenuti the position is the die, so "00110" on "22446" keeps dice 3 and 4, the two
  // 4s.
  const struct {
    const char* nome;
    const char* dadi;
    std::vector<int> registrate;
    const char* tenuti;
  } casi[] = {
      {"four 3s with the 3s free", "33331", {}, "11110"},
      {"three 5s and a 4 with the 5s free keep toward 11", "55541", {}, "11110"},
      {"1, 2, 3 and 5 with 13 free", "12355", {}, "11110"},
      {"four 1s with the 1s registered keep toward 15", "11112", {1}, "11110"},
      {"three 1s, a 2 and a 3: the three 1s win over 12 and the 1s", "11123", {}, "11100"},
      {"1, 2, 3 now win over a pair of 4s", "12344", {}, "11100"},
      {"no pair: 12 at two dice is the best value", "12456", {}, "11000"},
      {"equal values: the lowest category", "12456", {7, 12, 13, 14}, "10000"},
      {"two 4s toward 9 outweigh two 2s toward the 2s by the last digit", "22446", Tutte({2, 9}),
       "00110"},
      {"a pair of 1s alone beats it with any third die", "11346", {}, "11000"},
      {"a pair of 2s with a 3 beats the 2s alone", "23256", {}, "11100"},
      {"nothing worth keeping: all five thrown again", "23456", Tutte({15}), "00000"},
  };
  for (const auto& caso : casi) {
    SCOPED_TRACE(caso.nome);
    // Registrations are not undone by laying new dice, so each case needs a board of its own.
    NuovaTavola();
    // The registered categories have to be marked before the analysis, because its values count
    // only the categories still free.
    for (int c : caso.registrate) Registrata(c);
    Dadi(caso.dadi);
    Analizza();
    b().ScegliDadiQuattroPC();
    EXPECT_EQ(Tenuti(), caso.tenuti);
    // The decision mark and the running timer are expected even where no die is kept, since
    // throwing all five again is a decision too.
    EXPECT_EQ(b().lblScelta(0).Caption(), "R");
    EXPECT_TRUE(b().TmrSelezionaDadiPCB.Enabled());
  }
}

TEST_F(KeepChoiceTest, ThePairStageRecordsWhatItWeighed) {
  // The pair numbers follow 5 * (x - 1) plus the place of y among the five symbols other than x.
  // For (2, 5) that is 5 + 4 = 9, and for (1, 3) it is 0 + 2 = 2.
  const struct {
    const char* dadi;
    const char* numeroCoppie;
    const char* coppiaPiùScelta;
    float coppiaSola;
  } casi[] = {
      {"11346", "3", "2", 1},  // (1, 3), (1, 4), (1, 6); the pair of 1s
      {"23256", "3", "7", 2},  // (2, 3), (2, 5), (2, 6); the pair of 2s
      {"25256", "4", "9", 2},  // two pairs: (2, 5) is the best with a third die
      {"12456", "0", "0", 0},
  };
  for (const auto& caso : casi) {
    SCOPED_TRACE(caso.dadi);
    NuovaTavola();
    Dadi(caso.dadi);
    Analizza();
    b().ScegliDadiCoppiePC();
    EXPECT_EQ(b().lblNumeroCoppie.Caption(), caso.numeroCoppie);
    EXPECT_EQ(b().lblCoppiaPiùScelta.Caption(), caso.coppiaPiùScelta);
    // Index 0 holds the symbol of the chosen pair, not a value; 0 means that the dice show no
    // pair.
    EXPECT_EQ(b().lblCoppiaSola(0), caso.coppiaSola);
  }
}

// Both throws use the same board on purpose: a fresh one would hide a pair left over from the
// first throw.
TEST_F(KeepChoiceTest, APairOfAnEarlierThrowDoesNotCount) {
  Dadi("11346");
  Analizza();
  b().ScegliDadiQuattroPC();
  // The second half proves something only if the first throw really left a pair behind, so the
  // test stops here otherwise.
  ASSERT_EQ(Tenuti(), "11000");
  // The keep timer's re-throw clears the decision before the next throw is analysed.
  b().TmrSelezionaDadiPCB.SetEnabled(false);
  b().lblScelta(0).SetCaption("");

  Dadi("24561");
  Analizza();
  b().ScegliDadiQuattroPC();
  // The first throw left symbol 1 in this label. The second throw has no pair, so the choice must
  // have put it back to 0.
  EXPECT_EQ(b().lblCoppiaSola(0), 0.0f);
  EXPECT_EQ(Tenuti(), "10001");  // the 2 and the 1 toward 12
  EXPECT_TRUE(b().TmrSelezionaDadiPCB.Enabled());
}

}  // namespace
