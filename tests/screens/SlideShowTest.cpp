// The start screen's slide show under the virtual clock, and its end in the hand-over.
#include <string>
#include <vector>

#include "screens/SplashFixture.h"

namespace {

// Moves the virtual clock on in steps of 825, the slide show's interval, and compares dice, photos
// and countdown with values worked out here. SetUp has to queue the fifteen draws before Show,
// because the photo order is drawn during the load. From then on PhotoAt translates a position in
// that order into a photo number, and the fixture's Photo and Symbol turn numbers into the
// expected paths.
class SlideShowTest : public SplashFixture {
 protected:
  void SetUp() override {
    PushPhotoOrder(kOrdine);
    splash.Show();
  }
  // Positions count from 1 and wrap after 15: position 16 gives index 15 % 15 = 0, photo 4 again.
  int PhotoAt(int position) const { return kOrdine[(position - 1) % 15]; }

  const std::vector<int> kOrdine = {4, 9, 15, 1, 12, 7, 2, 14, 10, 3, 6, 13, 8, 11, 5};
};

TEST_F(SlideShowTest, EachTickTurnsTheDiceAndReplacesOnePhoto) {
  // The symbol on each die after each of the six steps, dice 0 to 4.
  const int dadi[6][5] = {{6, 1, 2, 3, 4}, {5, 6, 1, 2, 3}, {4, 5, 6, 1, 2},
                          {3, 4, 5, 6, 1}, {2, 3, 4, 5, 6}, {1, 2, 3, 4, 5}};
  // Frame f shows position f + 1 until its first change.
  std::vector<int> posizioni = {1, 2, 3, 4, 5};
  // Stops one tick short of the hand-over, which comes with tick 63.
  for (int tick = 1; tick <= 62; ++tick) {
    env.clock.Advance(825);
    for (int j = 0; j <= 4; ++j)
      EXPECT_EQ(splash.ImgDadoSplash(j).GetPicture().gamePath, Symbol(dadi[(tick - 1) % 6][j]))
          << "tick " << tick << " die " << j;
    // The frames change in turn while the position runs on behind the first five. Tick 1 puts 5 %
    // 15 + 1 = 6 in frame 0; tick 11 is frame 0's turn again and wraps to 15 % 15 + 1 = 1.
    posizioni[(tick - 1) % 5] = (tick + 4) % 15 + 1;
    for (int f = 0; f <= 4; ++f)
      EXPECT_EQ(splash.ImgCalvessa(f).GetPicture().gamePath, Photo(PhotoAt(posizioni[f])))
          << "tick " << tick << " frame " << f;
    EXPECT_EQ(splash.lblMusica.Caption(), std::to_string(63 - tick));
  }
  EXPECT_TRUE(splash.TmrImmagini.Enabled());
  EXPECT_FALSE(board.Loaded());
}

TEST_F(SlideShowTest, TheFirstTickComesOnlyAfterAFullInterval) {
  env.clock.Advance(824);
  EXPECT_EQ(splash.ImgDadoSplash(0).GetPicture().gamePath, Symbol(1));
  EXPECT_EQ(splash.lblMusica.Caption(), "63");
  env.clock.Advance(1);
  EXPECT_EQ(splash.ImgDadoSplash(0).GetPicture().gamePath, Symbol(6));
  EXPECT_EQ(splash.ImgCalvessa(0).GetPicture().gamePath, Photo(PhotoAt(6)));
}

TEST_F(SlideShowTest, TheSixtyThirdTickShowsPositionEightAndHandsOverByItself) {
  splash.TxtNomeGiocatore.SetText("");
  // One jump has to fire all 62 ticks in between; the last tick comes apart from them, to show
  // that the board is not loaded any earlier.
  env.clock.Advance(62 * 825);
  EXPECT_FALSE(board.Loaded());
  env.clock.Advance(825);
  // Tick 63 falls to frame 62 % 5 = 2 and position 67 % 15 + 1 = 8, which is photo 14.
  EXPECT_EQ(splash.ImgCalvessa(2).GetPicture().gamePath, Photo(PhotoAt(8)));
  EXPECT_EQ(splash.lblMusica.Caption(), "0");
  EXPECT_FALSE(splash.TmrImmagini.Enabled());
  EXPECT_TRUE(board.Visible());
  EXPECT_EQ(board.lblGiocatori(1).Caption(), "Giocatore");
  EXPECT_EQ(board.lblScritteVarie(0).Caption(), "G");
  // The first three commands belong to the intro started by the load; the hand-over adds "Close".
  EXPECT_EQ(CommandsTo("mmcAllarme"), (std::vector<std::string>{"Open", "Prev", "Play", "Close"}));
  // Nothing of the slide show moves any more.
  const std::string dado = splash.ImgDadoSplash(0).GetPicture().gamePath;
  // Longer than one interval, so a timer still running would tick at least once and change the die
  // and the countdown.
  env.clock.Advance(900);
  EXPECT_EQ(splash.ImgDadoSplash(0).GetPicture().gamePath, dado);
  EXPECT_EQ(splash.lblMusica.Caption(), "0");
}

}  // namespace
