// The computer's keep values of pairs: a pair kept alone, and a pair kept with one die of another
// symbol, as sums of the weights of the free categories they serve.
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "OpponentFixture.h"

namespace {

using PairValuesTest = OpponentFixture;

// The dice of a pair of x, one die of y and two other dice that make no pair.
std::string CoppiaConTerzo(int x, int y) {
  // The filler dice are the lowest symbols other than x and y. For x = 2 and y = 3 the string
  // starts as "223", takes 1, skips 2 and 3, takes 4 and ends as "22314". The symbols x and y must
  // differ, or the result would hold three of a kind.
  std::string dadi = {char('0' + x), char('0' + x), char('0' + y)};
  for (int s = 1; s <= 6 && dadi.size() < 5; ++s)
    if (s != x && s != y) dadi += char('0' + s);
  return dadi;
}

// Collects the numbers of the pair and third die combinations that have a value. There are 30
// because each of six pair symbols can go with five other symbols, and a value of exactly 0 counts
// as not valued.
std::set<int> CoppieConValore(const frmVantrice& b) {
  std::set<int> valutate;
  for (int k = 1; k <= 30; ++k)
    if (b.lblCoppia(k) != 0.0f) valutate.insert(k);
  return valutate;
}

TEST_F(PairValuesTest, OnAFreeSheetAPairAloneIsWorthItsSumOfWeights) {
  // The comparison is exact, not approximate. The expected literals include the rounding of single
  // precision sums, so adding the same weights in another order or in double can change the last
  // digits and fail the test.
  const struct {
    const char* dadi;
    int simbolo;
    float valore;
  } casi[] = {{"11234", 1, 6.402777f}, {"22134", 2, 4.800925f}, {"33124", 3, 4.800925f},
              {"44123", 4, 5.138889f}, {"55123", 5, 4.268518f}, {"66123", 6, 4.384259f}};
  for (const auto& caso : casi) {
    SCOPED_TRACE(caso.dadi);
    Dadi(caso.dadi);
    Analizza();
    // The cases share one board, so checking all six symbols also shows that the value of the
    // previous case's pair has gone back to 0.
    for (int s = 1; s <= 6; ++s)
      EXPECT_EQ(b().lblCoppiaSola(s), s == caso.simbolo ? caso.valore : 0.0f) << s;
  }
}

TEST_F(PairValuesTest, OnAFreeSheetEveryPairWithAThirdDieHasItsValue) {
  // The number k is 5 * (x - 1) plus the place of y among the symbols other than x: (4, 5) is 15 +
  // 4 = 19. The order matters, since x is the pair and y the single die: (1, 2) is worth 6.155554
  // and (2, 1) only 4.877776.
  const struct {
    int k, x, y;
    float valore;
  } casi[] = {
      {1, 1, 2, 6.155554f},  {2, 1, 3, 6.155554f},  {3, 1, 4, 5.266665f},  {4, 1, 5, 5.405554f},
      {5, 1, 6, 5.183332f},  {6, 2, 1, 4.877776f},  {7, 2, 3, 5.433332f},  {8, 2, 4, 3.433332f},
      {9, 2, 5, 3.572221f},  {10, 2, 6, 3.349999f}, {11, 3, 1, 4.877776f}, {12, 3, 2, 5.433332f},
      {13, 3, 4, 3.433332f}, {14, 3, 5, 3.572221f}, {15, 3, 6, 3.349999f}, {16, 4, 1, 4.71111f},
      {17, 4, 2, 4.155555f}, {18, 4, 3, 4.155555f}, {19, 4, 5, 4.127776f}, {20, 4, 6, 3.988888f},
      {21, 5, 1, 3.794443f}, {22, 5, 2, 3.46111f},  {23, 5, 3, 3.46111f},  {24, 5, 4, 3.433332f},
      {25, 5, 6, 3.072221f}, {26, 6, 1, 3.905554f}, {27, 6, 2, 3.349999f}, {28, 6, 3, 3.349999f},
      {29, 6, 4, 3.266665f}, {30, 6, 5, 3.183332f},
  };
  for (const auto& caso : casi) {
    const std::string dadi = CoppiaConTerzo(caso.x, caso.y);
    SCOPED_TRACE(dadi);
    Dadi(dadi);
    Analizza();
    EXPECT_EQ(b().lblCoppia(caso.k), caso.valore) << "combination " << caso.k;
  }
}

TEST_F(PairValuesTest, RegisteredCategoriesLeaveTheirWeightsOut) {
  // The values can be checked against the free sheet. A pair of 4s falls from 5.138889 to 2.754629
  // without categories 4 and 9, and 2s with a 3 fall from 5.433332 to 4.694443 without category 3.
  // The pair of 6s reaches 0 although 8, 11, 13, 14 and 15 are still free.
  const struct {
    const char* nome;
    const char* dadi;
    std::vector<int> registrate;
    int simbolo;  // of the pair alone, or 0
    int k;        // of the pair with a third die, or 0
    float valore;
  } casi[] = {
      {"a pair of 4s without 4 and 9", "44123", {4, 9}, 4, 0, 2.754629f},
      {"2s with a 3 without 3: no start value, no third-die weight", "22356", {3}, 0, 7, 4.694443f},
      {"a pair of 1s with only 14 and 15 free",
       "11234",
       {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13},
       1,
       0,
       0.046296f},
      {"a pair of 6s whose categories are all registered",
       "66123",
       {1, 2, 3, 4, 5, 6, 7, 9, 10, 12},
       6,
       0,
       0},
  };
  for (const auto& caso : casi) {
    SCOPED_TRACE(caso.nome);
    NuovaTavola();
    for (int c : caso.registrate) Registrata(c);
    Dadi(caso.dadi);
    Analizza();
    // Each case fills either simbolo or k and leaves the other at 0, which selects the label to
    // read.
    const float valore =
        caso.simbolo != 0 ? b().lblCoppiaSola(caso.simbolo) : b().lblCoppia(caso.k);
    EXPECT_EQ(valore, caso.valore);
  }
}

TEST_F(PairValuesTest, OnlyExactPairsAreValuedWithTheSymbolsOnTheDice) {
  // A symbol forms a pair only when exactly two dice show it. In 14414 the 1s do and the three 4s
  // do not, yet a 4 still serves as the third die, giving combination 3. In 25256 each pair can
  // also take a die of the other pair: (2, 5) is 9 and (5, 2) is 22.
  const struct {
    const char* nome;
    const char* dadi;
    std::vector<int> coppieSole;
    std::set<int> coppieConTerzo;
    const char* segni;  // the symbols marked as shown on the dice
  } casi[] = {
      {"five different symbols", "12456", {}, {}, "000000"},
      {"three of a kind and two singles", "33315", {}, {}, "000000"},
      {"four of a kind", "22226", {}, {}, "000000"},
      {"a pair of 1s and three 4s: one pair, one third die", "14414", {1}, {3}, "100100"},
      {"five of a kind", "33333", {}, {}, "000000"},
      {"pairs of 2 and 5 and a 6", "25256", {2, 5}, {9, 10, 22, 25}, "010011"},
  };
  for (const auto& caso : casi) {
    SCOPED_TRACE(caso.nome);
    Dadi(caso.dadi);
    Analizza();
    for (int s = 1; s <= 6; ++s) {
      const bool coppia =
          std::find(caso.coppieSole.begin(), caso.coppieSole.end(), s) != caso.coppieSole.end();
      EXPECT_EQ(b().lblCoppiaSola(s) != 0.0f, coppia) << s;
    }
    EXPECT_EQ(CoppieConValore(b()), caso.coppieConTerzo);
    // Without a pair no symbol is marked, which is why five different symbols still expect
    // "000000".
    std::string segni;
    for (int s = 1; s <= 6; ++s)
      segni += b().lblTerzoDado(s).BackColor() == Colore::RossoChiaro ? '1' : '0';
    EXPECT_EQ(segni, caso.segni);
  }
}

TEST_F(PairValuesTest, ClearingThePairsWithAThirdDieLeavesThePairsAlone) {
  Dadi("11234");
  Analizza();
  // The dice 2, 3 and 4 beside the pair of 1s give combinations 1, 2 and 3. This must hold first,
  // or finding the set empty after clearing would prove nothing.
  ASSERT_EQ(CoppieConValore(b()), (std::set<int>{1, 2, 3}));
  b().AzzeraCoppie();
  EXPECT_TRUE(CoppieConValore(b()).empty());
  // Clearing covers only the combinations with a third die. The value of the pair alone stays
  // until the next evaluation writes it again.
  EXPECT_EQ(b().lblCoppiaSola(1), 6.402777f);
}

}  // namespace
