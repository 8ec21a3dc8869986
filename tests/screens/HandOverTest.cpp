// The hand-over from the start screen to the board, and the start screen's unloading after it.
#include <string>
#include <vector>

#include "screens/SplashFixture.h"

namespace {

// Each test begins with the start screen shown and its intro running. Type fills the name box
// without any key event, and Enter sends the Return key that passes the name to the board, so a
// test that skips Type hands over an empty box.
class HandOverTest : public SplashFixture {
 protected:
  void SetUp() override { splash.Show(); }
  void Type(const std::string& name) { splash.TxtNomeGiocatore.SetText(name); }
  void Enter() { splash.KeyDown(kKeyReturn); }
};

// An empty box becomes "Giocatore". A leading space is kept, so the initial of " Rosa" is a space,
// and the initial of "Èlia" is the whole letter, not just the first byte of its encoding.
TEST_F(HandOverTest, EnterGivesTheBoardTheNameAndItsInitial) {
  struct Case {
    const char* typed;
    const char* name;
    const char* initial;
  } cases[] = {{"Marta", "Marta", "M"},
               {"", "Giocatore", "G"},
               {" Rosa", " Rosa", " "},
               {"Èlia", "Èlia", "È"}};
  for (const Case& c : cases) {
    TestEnvironment own;
    own.random.AllowSeeded(7);
    // The start screen is given the board at construction, so the board is built first and
    // outlives it.
    frmVantrice gioco(own.services);
    frmSplashVantrice schermo(own.services, gioco);
    schermo.Show();
    schermo.TxtNomeGiocatore.SetText(c.typed);
    schermo.KeyDown(kKeyReturn);
    EXPECT_TRUE(gioco.Visible()) << c.typed;
    EXPECT_EQ(gioco.lblGiocatori(1).Caption(), c.name) << c.typed;
    EXPECT_EQ(gioco.lblScritteVarie(0).Caption(), c.initial) << c.typed;
    // The name is also written back on the start screen, so the default shows there too.
    EXPECT_EQ(schermo.TxtNomeGiocatore.Text(), c.name) << c.typed;
    EXPECT_EQ(schermo.lblIniziale.Caption(), c.initial) << c.typed;
  }
}

TEST_F(HandOverTest, TheHandOverStopsTheShowClosesTheIntroAndStartsTheUnloading) {
  Type("Marta");
  // Clearing here makes the first recorded command the first one caused by Enter.
  env.sounds.Clear();
  Enter();
  EXPECT_FALSE(splash.TmrImmagini.Enabled());
  ASSERT_FALSE(env.sounds.Commands().empty());
  // The intro is closed before the board's start-up starts its music.
  EXPECT_EQ(env.sounds.Commands().front(), (SoundRecorder::Sent{"mmcAllarme", "Close"}));
  EXPECT_TRUE(board.TmrScaricaSplash.Enabled());
  EXPECT_EQ(env.windows.shown, (std::vector<Form*>{&splash, &board}));
  // Only the board's music timer and the unloading run now.
  EXPECT_EQ(env.clock.Running(), 2);
}

TEST_F(HandOverTest, OtherKeysOnlyEditTheBox) {
  // None of these keys may load the board or stop the picture timer. Without the hand-over the
  // initial stays empty as well.
  for (int key : {int{'A'}, static_cast<int>(kKeyEscape), 9, static_cast<int>(kKeySpace)})
    splash.KeyDown(key);
  EXPECT_FALSE(board.Loaded());
  EXPECT_TRUE(splash.TmrImmagini.Enabled());
  EXPECT_EQ(splash.lblIniziale.Caption(), "");
}

TEST_F(HandOverTest, WithTheMusicOffTheIntroIsStillClosedAndNothingElseReachesIt) {
  TestEnvironment own;
  own.random.AllowSeeded(7);
  // The setting must be on disk before the windows are shown, because it is read from there during
  // start-up.
  own.working.Write("Vantrice/Musiche.txt", "\"No\"\r\n");
  frmVantrice gioco(own.services);
  frmSplashVantrice schermo(own.services, gioco);
  schermo.Show();
  schermo.KeyDown(kKeyReturn);
  std::vector<std::string> intro;
  // The filter keeps only the intro's device. With the music off it gets neither Open nor Play,
  // but the hand-over still sends Close.
  for (const SoundRecorder::Sent& s : own.sounds.Commands())
    if (s.device == "mmcAllarme") intro.push_back(s.command);
  EXPECT_EQ(intro, std::vector<std::string>{"Close"});
  EXPECT_TRUE(gioco.Visible());
}

TEST_F(HandOverTest, EnterJustBeforeTheEndHandsOverOnceAndTheCountdownNeverFires) {
  // After 62 ticks of 825 ms, at 51150 ms, the countdown is one tick from its end. Enter stops it
  // there, so the further 825 ms below leave lblMusica at "1".
  env.clock.Advance(62 * 825);
  Type("Marta");
  Enter();
  // Whatever happens on the start screen afterwards no longer reaches the board.
  Type("Altro");
  // A second hand-over would replace "Marta" with "Altro" on the board.
  Enter();
  env.clock.Advance(825);
  EXPECT_EQ(splash.lblMusica.Caption(), "1");
  EXPECT_EQ(board.lblGiocatori(1).Caption(), "Marta");
  EXPECT_EQ(board.lblScritteVarie(0).Caption(), "M");
}

// The second counts from Enter: at 999 ms the start screen is still loaded. Nothing was typed, so
// the board shows the default name, and the focus ends on the throw button.
TEST_F(HandOverTest, TheStartScreenIsUnloadedOneSecondLater) {
  Enter();
  env.clock.Advance(999);
  EXPECT_TRUE(splash.Loaded());
  env.clock.Advance(1);
  EXPECT_FALSE(splash.Loaded());
  EXPECT_FALSE(board.TmrScaricaSplash.Enabled());
  EXPECT_EQ(env.windows.shown, std::vector<Form*>{&board});
  EXPECT_EQ(board.lblGiocatori(1).Caption(), "Giocatore");
  EXPECT_EQ(board.Focus(), &board.cmdLanciaDado);
}

}  // namespace
