// The board on screens of other sizes: places, sizes and fonts follow the screen.
#include "game/AdattaAlloSchermo.h"
#include "harness/BoardFixture.h"

namespace {

class RescalingTest : public BoardFixture {
 protected:
  void Screen(float widthPixels, float heightPixels, float twipsPerPixel) {
    env.screen = FixedScreen(widthPixels, heightPixels, twipsPerPixel);
  }
};

TEST_F(RescalingTest, TheDesignScreenAndAWiderOneOfTheSameHeightChangeNothing) {
  for (float width : {1024.0f, 1280.0f}) {
    TestEnvironment local;
    local.random.AllowSeeded(1);
    local.screen = FixedScreen(width, 768, 15);
    frmVantrice b(local.services);
    b.Show();
    EXPECT_EQ(b.lblPunti(1).Left(), 3575);
    EXPECT_EQ(b.lblPunti(1).Width(), 375);
    EXPECT_EQ(b.lblPunti(1).FontSize(), 15.75f);
    EXPECT_EQ(b.Width(), 15360);
  }
}

TEST_F(RescalingTest, OneTwipLowerIsRescaled) {
  env.screen.height = 11519;
  Started();
  EXPECT_NE(board().lblPunti(1).Height(), 375);
  EXPECT_LT(board().lblPunti(1).Height(), 375);
}

TEST_F(RescalingTest, A1280By1024ScreenScalesPlacesSizesAndFonts) {
  Screen(1280, 1024, 15);
  frmVantrice& b = Started();
  EXPECT_EQ(b.lblPunti(1).Left(), 4468.75f);
  EXPECT_EQ(b.lblPunti(1).Top(), 1280.0f);
  EXPECT_EQ(b.lblPunti(1).Width(), 468.75f);
  EXPECT_EQ(b.lblPunti(1).Height(), 500.0f);
  EXPECT_EQ(b.lblPunti(1).FontSize(), 20.945454f);
  EXPECT_EQ(b.Width(), 19200.0f);
  EXPECT_EQ(b.Height(), 15360.0f);
  // The panels are placed before the rescaling, so they move with the rest.
  EXPECT_EQ(b.FraPannello(3).Left(), 6150.0f);
  EXPECT_EQ(b.FraPannello(3).Top(), 3200.0f);
  EXPECT_EQ(b.FraBonus.Left(), 8850.0f);
  // A control inside a panel keeps its place within it.
  EXPECT_EQ(b.lblOpz(0).Left(), 6450.0f);
  EXPECT_EQ(b.lblOpz(0).Top(), 1440.0f);
  // Pictures and shapes have no font, and the hidden storage does not move.
  EXPECT_EQ(b.ShpDado(1).Width(), 2418.75f);
  EXPECT_EQ(b.lblDado(1).Width(), 0.0f);
}

TEST_F(RescalingTest, TheRuleWorksInTwipsNotPixels) {
  Screen(1024, 768, 12);  // 12288 x 9216 twips
  const AdattaAlloSchermo a(env.screen);
  EXPECT_DOUBLE_EQ(a.H, 0.8);
  EXPECT_DOUBLE_EQ(a.W, 0.8);
  EXPECT_NEAR(a.F, 0.797922, 1e-6);
  frmVantrice& b = Started();
  EXPECT_EQ(b.lblPunti(1).Left(), 2860.0f);
  EXPECT_EQ(b.lblPunti(1).Height(), 300.0f);
}

TEST_F(RescalingTest, AWideScreenStretchesUnevenly) {
  Screen(1920, 1080, 15);  // 28800 x 16200 twips
  const AdattaAlloSchermo a(env.screen);
  EXPECT_DOUBLE_EQ(a.H, 1.40625);
  EXPECT_DOUBLE_EQ(a.W, 1.875);
  frmVantrice& b = Started();
  EXPECT_GT(b.ShpDado(1).Width(), b.ShpDado(1).Height());
  EXPECT_EQ(b.ShpDado(1).Width(), 1935 * 1.875f);
  EXPECT_EQ(b.ShpDado(1).Height(), 1935 * 1.40625f);
}

TEST_F(RescalingTest, EveryControlOnTheBoardIsRescaled) {
  // Every control a player can see stands on the form; none of them may keep its design size.
  Screen(1280, 1024, 15);
  TestEnvironment design;
  design.random.AllowSeeded(1);
  frmVantrice reference(design.services);
  reference.Show();
  frmVantrice& b = Started();
  std::function<void(const Container&, const Container&)> compare = [&](const Container& scaled,
                                                                        const Container& plain) {
    ASSERT_EQ(scaled.Children().size(), plain.Children().size());
    for (std::size_t i = 0; i < scaled.Children().size(); ++i) {
      const Control& s = *scaled.Children()[i];
      const Control& p = *plain.Children()[i];
      EXPECT_EQ(s.Width(), static_cast<float>(p.Width() * 1.25)) << s.Name();
      EXPECT_EQ(s.Height(), static_cast<float>(p.Height() * (15360.0 / 11520.0))) << s.Name();
      if (s.Kind() == ControlKind::Frame)
        compare(dynamic_cast<const Frame&>(s), dynamic_cast<const Frame&>(p));
    }
  };
  compare(b, reference);
}

}  // namespace
