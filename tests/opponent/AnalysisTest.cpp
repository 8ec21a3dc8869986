// The computer's analysis of its dice: which dice count toward each category, how many, what
// playing on is worth, and what its score sheet proposes.
#include <algorithm>
#include <string>
#include <vector>

#include "OpponentFixture.h"

namespace {

using AnalysisTest = OpponentFixture;

// The three backgrounds a computer's cell can have in these cases. In the table a free cell left
// white shows "0", while a light red one shows the points the dice make.
constexpr Colore kProposta = Colore::RossoChiaro;
constexpr Colore kLibera = Colore::Bianco;
constexpr Colore kRegistrata = Colore::VerdeAcqua;

// In gruppo each digit stands for a die in the order thrown, 1 if it counts toward the category:
// for 62666 category 6 has "10111". Both valore and cella must match exactly.
struct Atteso {
  int categoria;
  const char* gruppo;
  float valore;
  const char* cella;  // the caption the computer's cell shows
  Colore sfondo;      // light red: the dice make it now; teal: registered before
};

// The categories in registrate are registered with 4 points each before the throw. The attesi list
// only the categories a case is about; the others go unchecked.
struct Caso {
  const char* nome;
  const char* dadi;
  std::vector<int> registrate;
  std::vector<Atteso> attesi;
};

TEST_F(AnalysisTest, GroupsCountsValuesAndProposals) {
  // With 11123, category 1 counts all three 1s and shows 3, category 7 takes just the first two,
  // and category 12 takes the first 1, the 2 and the 3. Where a category is already made, valore
  // is 0.
  const Caso casi[] = {
      {"three 1s, a 2 and a 3 on a free sheet",
       "11123",
       {},
       {{1, "11100", 1.222222f, "3", kProposta},
        {2, "00010", 1.035494f, "1", kProposta},
        {3, "00001", 1.035494f, "1", kProposta},
        {4, "00000", 0, "0", kLibera},
        {7, "11000", 0, "2", kProposta},
        {8, "00011", 0.555555f, "0", kLibera},
        {9, "00000", 0, "0", kLibera},
        {12, "10011", 0, "3", kProposta},
        {13, "10011", 1.222222f, "0", kLibera},
        {14, "10011", 0.277777f, "0", kLibera},
        {15, "11100", 0.277777f, "0", kLibera}}},
      {"three 4s and two 5s: 11 takes the 5s and the first two 4s",
       "44455",
       {},
       {{9, "11100", 0, "3", kProposta}, {11, "11011", 0.833333f, "0", kLibera}}},
      {"five 1s",
       "11111",
       {},
       {{15, "11111", 0, "10", kProposta},
        {1, "11111", 0, "5", kProposta},
        {7, "11000", 0, "2", kProposta}}},
      {"three 6s with the 6s registered",
       "66612",
       {6},
       {{6, "00000", 0, "4", kRegistrata}, {10, "11100", 1.222222f, "0", kLibera}}},
      {"four 6s",
       "62666",
       {},
       {{10, "10111", 0, "4", kProposta}, {6, "10111", 0.833333f, "4", kProposta}}},
      {"three 2s and two 3s: 8 takes two of each, 12 a 2 and a 3 without a 1",
       "23232",
       {},
       {{8, "11110", 0, "4", kProposta}, {12, "11000", 1.263888f, "0", kLibera}}},
  };
  for (const Caso& caso : casi) {
    SCOPED_TRACE(caso.nome);
    // A fresh table for each case, or the 6s registered in one case would still be registered in
    // the next, which expects them proposed.
    NuovaTavola();
    for (int c : caso.registrate) Registrata(c, "4");
    Dadi(caso.dadi);
    Analizza();
    for (const Atteso& a : caso.attesi) {
      SCOPED_TRACE("category " + std::to_string(a.categoria));
      const std::string gruppo = Gruppo(a.categoria);
      EXPECT_EQ(gruppo, a.gruppo);
      // The count is derived from the group, so the two cannot drift apart: "10111" must show as
      // "4".
      EXPECT_EQ(b().lblPresenti(a.categoria).Caption(),
                std::to_string(std::count(gruppo.begin(), gruppo.end(), '1')));
      // Floats are compared exactly, so a change in the order of the arithmetic behind them can
      // fail the test.
      EXPECT_EQ(b().lblValoreComb(a.categoria), a.valore);
      EXPECT_EQ(b().lblPuntiPC(a.categoria).Caption(), a.cella);
      EXPECT_EQ(b().lblPuntiPC(a.categoria).BackColor(), a.sfondo);
    }
  }
}

// How the 5s and 4s counted toward category 11 weigh: a lone 4, two 4s and three 5s are the
// harder mixes.
TEST_F(AnalysisTest, TheMixOfFivesAndFoursSetsTheFlagOfEleven) {
  // Value and flag go together: 54412 and 55412 both count three dice, but the yellow mix is worth
  // 0.138888 and the white one 0.277777. A lone 5 and a pair of 4s are worth the same, yet just
  // the pair is yellow.
  const struct {
    const char* dadi;
    const char* gruppo;
    bool giallo;
    float valore;
  } casi[] = {
      {"41236", "10000", true, 0.015432f}, {"51236", "10000", false, 0.023148f},
      {"44123", "11000", true, 0.023148f}, {"54123", "11000", false, 0.069444f},
      {"54412", "11100", true, 0.138888f}, {"55412", "11100", false, 0.277777f},
      {"55512", "11100", true, 0.138888f}, {"55541", "11110", false, 0.833333f},
      {"12366", "00000", false, 0},
  };
  // The table is not renewed between cases, so a white case after a yellow one also shows that the
  // flag is taken back.
  for (const auto& caso : casi) {
    SCOPED_TRACE(caso.dadi);
    Dadi(caso.dadi);
    Analizza();
    EXPECT_EQ(Gruppo(11), caso.gruppo);
    EXPECT_EQ(b().lblPresenti(11).BackColor(), caso.giallo ? Colore::Giallo : Colore::Bianco);
    EXPECT_EQ(b().lblValoreComb(11), caso.valore);
    // The flag belongs to category 11 alone; the other fourteen counts must stay white in each
    // case.
    for (int c : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 13, 14, 15})
      EXPECT_EQ(b().lblPresenti(c).BackColor(), Colore::Bianco) << c;
  }
}

TEST_F(AnalysisTest, ARegisteredElevenCountsNothingAndStaysWhite) {
  Registrata(11, "5");
  // Two 4s and a 5 are the mix that on a free sheet counts three dice and turns the flag yellow,
  // so the zeros below come from the registration alone.
  Dadi("44512");
  Analizza();
  EXPECT_EQ(Gruppo(11), "00000");
  EXPECT_EQ(b().lblPresenti(11).Caption(), "0");
  EXPECT_EQ(b().lblPresenti(11).BackColor(), Colore::Bianco);
  EXPECT_EQ(b().lblValoreComb(11), 0.0f);
  EXPECT_EQ(b().lblPuntiPC(11).Caption(), "5");
  EXPECT_EQ(b().lblPuntiPC(11).BackColor(), Colore::VerdeAcqua);
}

// Each throw is analysed from scratch: nothing of the dice before survives.
TEST_F(AnalysisTest, TheNextThrowOfTheTurnForgetsThePreviousOne) {
  Dadi("54412");
  Analizza();
  // Without these two colours set by the first throw, finding white after the second would prove
  // nothing.
  ASSERT_EQ(b().lblPresenti(11).BackColor(), Colore::Giallo);
  ASSERT_EQ(b().lblPuntiPC(4).BackColor(), Colore::RossoChiaro);

  Dadi("55412");
  Analizza();
  EXPECT_EQ(b().lblPresenti(11).BackColor(), Colore::Bianco);
  EXPECT_EQ(b().lblValoreComb(11), 0.277777f);
  EXPECT_EQ(Gruppo(4), "00100");
  EXPECT_EQ(b().lblPuntiPC(4).Caption(), "1");
  EXPECT_EQ(b().lblPuntiPC(9).Caption(), "0");
  EXPECT_EQ(b().lblPuntiPC(9).BackColor(), Colore::Bianco);

  Dadi("66666");
  Analizza();
  // Left out are 6 and 10, which five 6s score, and 14, which still counts one die.
  for (int c : {1, 2, 3, 4, 5, 7, 8, 9, 11, 12, 13, 15}) {
    EXPECT_EQ(Gruppo(c), "00000") << c;
    EXPECT_EQ(b().lblValoreComb(c), 0.0f) << c;
    EXPECT_EQ(b().lblPuntiPC(c).Caption(), "0") << c;
    EXPECT_EQ(b().lblPuntiPC(c).BackColor(), Colore::Bianco) << c;
  }
  EXPECT_EQ(Gruppo(14), "10000");  // only the first 6 counts toward 1, 2, 3, 5, 6
  EXPECT_EQ(b().lblPuntiPC(6).Caption(), "5");
  EXPECT_EQ(b().lblPuntiPC(10).Caption(), "4");
}

}  // namespace
