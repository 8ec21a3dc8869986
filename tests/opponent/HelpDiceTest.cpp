// The help dice of the harder levels: the main symbol among the free upper categories, two
// different singles, and the ten placements.
#include <set>
#include <string>
#include <vector>

#include "harness/BoardFixture.h"
#include "platform/Val.h"

namespace {

// Each test lays out the free categories, queues the draws the code under test will ask for, runs
// one of the two help methods and reads the result back from the labels.
class HelpDiceTest : public BoardFixture {
 protected:
  // The computer has registered every upper category but those given.
  void LiberiSingoli(std::initializer_list<int> liberi) {
    for (int c = 1; c <= 6; ++c) {
      // The cell's background is the only mark of a free category here: white is free, aqua is
      // taken. Both colours are written, so a second call replaces the first choice entirely.
      const bool libero = std::find(liberi.begin(), liberi.end(), c) != liberi.end();
      board().lblPuntiPC(c).SetBackColor(libero ? Colore::Bianco : Colore::VerdeAcqua);
    }
  }
  std::vector<std::string> Dadi() {
    std::vector<std::string> dadi;
    for (int i = 1; i <= 5; ++i) dadi.push_back(board().lblDAiutino(i).Caption());
    return dadi;
  }
  // Several runs share one board inside a loop, so the captions and colours one run leaves behind
  // have to go before the next run starts.
  void Azzera() {
    frmVantrice& b = board();
    b.lblAiuto(0).SetCaption("0");
    for (int s = 1; s <= 6; ++s) {
      b.lblAiuto(s).SetCaption("");
      b.lblAiuto(s).SetBackColor(Colore::Bianco);
    }
    for (int i = 1; i <= 5; ++i) b.lblDAiutino(i).SetCaption("");
  }
};

TEST_F(HelpDiceTest, TheWorkedExample) {
  // With one free category the main symbol can only be 4, so its draw has a range of 1.
  LiberiSingoli({4});
  env.random.PushDraw(1, 1);   // the only free upper category: 4
  env.random.PushDraw(2, 6);   // first single 2
  env.random.PushDraw(4, 6);   // 4 is taken: drawn again
  env.random.PushDraw(6, 6);   // second single 6
  env.random.PushDraw(5, 10);  // placement 5
  board().ScegliSimboloAiutino();
  // Placement 5 is the pattern 12131, where 1 stands for the main symbol 4, 2 for the first single
  // 2 and 3 for the second single 6: this gives 4, 2, 4, 6, 4.
  EXPECT_EQ(Dadi(), (std::vector<std::string>{"4", "2", "4", "6", "4"}));
  EXPECT_EQ(board().lblAiuto(0).Caption(), "4");
  EXPECT_EQ(board().lblPrimoSing.Caption(), "2");
  EXPECT_EQ(board().lblSecondoSing.Caption(), "6");
}

TEST_F(HelpDiceTest, TheTenPlacements) {
  // The patterns are the ten ways to choose two positions out of five for the singles, in
  // ascending order. The first single stands before the second in each of them.
  const char* attesi[10] = {"11123", "11213", "11231", "12113", "12131",
                            "12311", "21113", "21131", "21311", "23111"};
  // Main symbol 1 and singles 2 and 3 make the dice spell out the pattern itself, so no
  // translation is needed before comparing.
  LiberiSingoli({1});
  for (int k = 1; k <= 10; ++k) {
    Azzera();
    env.random.PushDraw(1, 1);
    env.random.PushDraw(2, 6);
    env.random.PushDraw(3, 6);
    env.random.PushDraw(k, 10);
    board().ScegliSimboloAiutino();
    std::string dadi;
    for (const std::string& d : Dadi()) dadi += d;
    EXPECT_EQ(dadi, attesi[k - 1]) << "placement " << k;
  }
}

TEST_F(HelpDiceTest, TheMainSymbolIsAFreeUpperCategory) {
  LiberiSingoli({2, 5});
  std::set<std::string> principali;
  for (int k = 1; k <= 2; ++k) {
    Azzera();
    // The range is 2 because two categories are free. The draw picks a position in that list, not
    // a symbol: the two draws must yield 2 and 5.
    env.random.PushDraw(k, 2);
    board().ScegliSimboloAiutino();
    principali.insert(board().lblAiuto(0).Caption());
  }
  EXPECT_EQ(principali, (std::set<std::string>{"2", "5"}));
}

TEST_F(HelpDiceTest, WithEveryUpperCategoryTakenTheFirstHelpPreparesNothing) {
  LiberiSingoli({});
  board().ScegliSimboloAiutino();
  EXPECT_EQ(Dadi(), std::vector<std::string>(5, ""));
}

TEST_F(HelpDiceTest, TheSecondHelpAlwaysGivesThreeOfOneSymbolAndTwoDifferentSingles) {
  LiberiSingoli({});
  for (int seed = 1; seed <= 30; ++seed) {
    Azzera();
    env.random.AllowSeeded(seed);
    board().ScegliSimboloAiutino2();
    std::vector<std::string> dadi = Dadi();
    const std::string principale = board().lblAiuto(0).Caption();
    // Three dice of the main symbol and three distinct symbols in all leave exactly one way to
    // fill the other two dice: two singles that differ from each other and from the main symbol.
    EXPECT_EQ(std::count(dadi.begin(), dadi.end(), principale), 3);
    std::set<std::string> diversi(dadi.begin(), dadi.end());
    EXPECT_EQ(diversi.size(), 3u);
    for (const std::string& d : dadi) EXPECT_TRUE(Val(d) >= 1 && Val(d) <= 6) << d;
  }
}

}  // namespace
