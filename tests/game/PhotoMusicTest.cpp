// The photo of each manche and the background music: orders, captions, the countdown.
#include <algorithm>
#include <set>
#include <string>

#include "harness/BoardFixture.h"
#include "platform/Val.h"
#include "screens/OrdineMusiche.h"

namespace {

using PhotoMusicTest = BoardFixture;

// Thirty seeds draw thirty separate boards, because one lucky shuffle could hide a repeated
// number. Each board gets its own environment, so no draw or sound carries over from the last.
TEST_F(PhotoMusicTest, TheOrdersArePermutationsWithTheirCountersBackAtZero) {
  for (int seed = 1; seed <= 30; ++seed) {
    TestEnvironment local;
    local.random.AllowSeeded(seed);
    frmVantrice b(local.services);
    b.Show();
    std::set<long> photos, tracks;
    for (int m = 1; m <= 15; ++m) {
      photos.insert(Val(b.lblOrdine(m).Caption()));
      EXPECT_EQ(b.lblImmagini(m).BackColor(), Colore::RossoChiaro);
    }
    for (int p = 1; p <= 12; ++p) {
      tracks.insert(Val(b.lblOrd(p).Caption()));
      EXPECT_EQ(b.lblMus(p).BackColor(), Colore::RossoChiaro);
    }
    // Fifteen distinct whole numbers with least 1 and greatest 15 can only be 1 to 15 once each; a
    // repeated draw would shrink the set.
    EXPECT_EQ(photos.size(), 15u);
    EXPECT_EQ(*photos.begin(), 1);
    EXPECT_EQ(*photos.rbegin(), 15);
    // The twelve tracks are numbered 17 to 28, the same numbers that index the mmcSuoni devices.
    EXPECT_EQ(tracks.size(), 12u);
    EXPECT_EQ(*tracks.begin(), 17);
    EXPECT_EQ(*tracks.rbegin(), 28);
    EXPECT_EQ(b.lblImmagini(0).Caption(), "0");
    EXPECT_EQ(b.lblMus(0).Caption(), "0");
  }
}

TEST_F(PhotoMusicTest, EachPhotoHasItsCaptionColour) {
  frmVantrice& b = Started();
  // Entry 0 is a filler, so a photo number indexes the table directly: 3 and 5 are red, 8 is dark
  // green, 11 pale yellow.
  const Colore expected[16] = {
      Colore::Bianco,   Colore::Bianco, Colore::Bianco, Colore::Rosso,
      Colore::Bianco,   Colore::Rosso,  Colore::Bianco, Colore::Bianco,
      Colore(0, 64, 0), Colore::Bianco, Colore::Bianco, Colore(255, 255, 128),
      Colore::Bianco,   Colore::Bianco, Colore::Bianco, Colore::Bianco};
  for (int k = 1; k <= 15; ++k) {
    // The match stays at manche 1, so rewriting position 1 of the order is enough to bring up each
    // of the fifteen photos.
    b.lblOrdine(1).SetCaption(std::to_string(k));
    b.MostraFotoManche();
    EXPECT_EQ(b.lblScritteVarie(28).ForeColor(), expected[k]) << "photo " << k;
    EXPECT_FALSE(b.lblScritteVarie(28).Caption().empty());
    char file[40];
    std::snprintf(file, sizeof file, "Vantrice\\Foto\\Foto%02d.jpg", k);
    EXPECT_EQ(b.ImgPanorami.GetPicture().gamePath, file);
  }
}

TEST_F(PhotoMusicTest, ThePhotoFollowsTheMancheEvenWithThePanelClosed) {
  frmVantrice& b = Started();
  b.FraPannello(1).SetVisible(false);
  b.lblManche.SetCaption("7");
  b.MostraFotoManche();
  char file[40];
  std::snprintf(file, sizeof file, "Vantrice\\Foto\\Foto%02ld.jpg", Val(b.lblOrdine(7).Caption()));
  EXPECT_EQ(b.ImgPanorami.GetPicture().gamePath, file);
  // Manche 16 ends the match and keeps the last photo.
  b.lblManche.SetCaption("16");
  b.MostraFotoManche();
  EXPECT_EQ(b.ImgPanorami.GetPicture().gamePath, file);
}

TEST_F(PhotoMusicTest, ATrackIsClosedOnItsLastTickAndTheNextStartsOnThatTick) {
  frmVantrice& b = Started();
  // Put track 7 (97 seconds, device 23) at position 1 and restart the music there.
  for (int p = 1; p <= 12; ++p)
    if (b.lblOrd(p).Caption() == "23") b.lblOrd(p).SetCaption(b.lblOrd(1).Caption());
  // Position 1 may be overwritten only after the loop has moved its old number to where 23 stood;
  // in the other order that number would be lost and 23 would stand twice.
  b.lblOrd(1).SetCaption("23");
  b.TmrMusiche.SetEnabled(false);
  b.AvviaBrano();
  b.TmrMusiche.SetEnabled(true);
  EXPECT_EQ(b.lblBack.Caption(), "97");
  env.sounds.Clear();
  // One second goes at each tick: 97 - 96 leaves 1, and until then no command may reach any
  // device.
  env.clock.Advance(96 * 1000);
  EXPECT_EQ(b.lblBack.Caption(), "1");
  EXPECT_TRUE(env.sounds.Commands().empty());
  // The 97th tick does everything at once: it closes the old device, starts the next one and
  // reloads lblBack with the full new length.
  env.clock.Advance(1000);
  const std::string next = "mmcSuoni(" + b.lblOrd(2).Caption() + ")";
  std::vector<SoundRecorder::Sent> expected = {
      {"mmcSuoni(23)", "Close"}, {next, "Prev"}, {next, "Open"}, {next, "Play"}};
  EXPECT_EQ(env.sounds.Commands(), expected);
  EXPECT_EQ(b.lblNMus.Caption(), "2");
  // The table of lengths starts at device 17, so device 23 reads entry 6.
  EXPECT_EQ(Val(b.lblBack.Caption()), kDurateBrani[Val(b.lblOrd(2).Caption()) - 17]);
}

TEST_F(PhotoMusicTest, AfterPositionTwelveComesPositionOne) {
  frmVantrice& b = Started();
  // Writing the two counters by hand skips eleven tracks; the next tick finds one second left at
  // position 12 and must wrap round.
  b.lblNMus.SetCaption("12");
  b.lblBack.SetCaption("1");
  env.sounds.Clear();
  env.clock.Advance(1000);
  EXPECT_EQ(b.lblNMus.Caption(), "1");
  const std::string first = "mmcSuoni(" + b.lblOrd(1).Caption() + ")";
  ASSERT_EQ(env.sounds.Commands().size(), 4u);
  // The device to close is looked up through lblNMus, so position 12 is closed although the
  // start-up set position 1 playing.
  EXPECT_EQ(env.sounds.Commands()[0].device, "mmcSuoni(" + b.lblOrd(12).Caption() + ")");
  EXPECT_EQ(env.sounds.Commands()[3], (SoundRecorder::Sent{first, "Play"}));
}

TEST_F(PhotoMusicTest, AMissingTrackIsSilenceAndTheCountGoesOn) {
  // This has to come before Started(), which already opens the first track of the order.
  env.sounds.unopenable.push_back("Vantrice\\Musiche\\Mus01.wav");
  frmVantrice& b = Started();
  // With 2 seconds left the change falls on the second of the five ticks; a file that can't be
  // opened must neither stop the timer nor hold the position.
  b.lblBack.SetCaption("2");
  env.clock.Advance(5000);
  EXPECT_TRUE(b.TmrMusiche.Enabled());
  EXPECT_NE(b.lblNMus.Caption(), "1");
}

}  // namespace
