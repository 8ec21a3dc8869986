// The start screen's load: its own root, the photo order, the name, the intro music, rescaling.
#include <string>
#include <vector>

#include "screens/SplashFixture.h"

namespace {

using SplashLoadTest = SplashFixture;

// Loads the start screen with varying data files, draws and screens and checks the state that Show
// leaves in its controls. Since the load reads all of these, a test has to write its files, queue
// its draws and set its screen before it calls Show. The photo order ends up in the captions of
// lblFoto(1) to lblFoto(15), where it is compared with kOrdine. Tests with a table of cases build
// an environment and both windows anew for each case, so that no file, sound or caption carries
// over to the next.
const std::vector<int> kOrdine = {4, 9, 15, 1, 12, 7, 2, 14, 10, 3, 6, 13, 8, 11, 5};

TEST_F(SplashLoadTest, ShowsThePhotoOrderTheNameAndTheFirstDiceAndStartsTheSlideShow) {
  // The file holds the name in quotes with a line end; the box must show the bare text.
  WriteData("Nome.txt", "\"Marta\"\r\n");
  PushPhotoOrder(kOrdine);
  splash.Show();
  EXPECT_GE(env.random.randomized, 1);
  for (int p = 1; p <= 15; ++p)
    EXPECT_EQ(splash.lblFoto(p).Caption(), std::to_string(kOrdine[p - 1]));
  for (int i = 0; i <= 4; ++i) {
    // The path is checked, not the image: no picture file is written here, and the control still
    // keeps the path it was given.
    EXPECT_EQ(splash.ImgCalvessa(i).GetPicture().gamePath, Photo(kOrdine[i])) << i;
    EXPECT_EQ(splash.ImgDadoSplash(i).GetPicture().gamePath, Symbol(i + 1)) << i;
  }
  EXPECT_EQ(splash.TxtNomeGiocatore.Text(), "Marta");
  EXPECT_EQ(splash.Focus(), &splash.TxtNomeGiocatore);
  EXPECT_TRUE(splash.TmrImmagini.Enabled());
  EXPECT_EQ(splash.lblDir.Caption(), "");
  // The board waits for the hand-over.
  EXPECT_FALSE(board.Loaded());
  // The start screen must be the only window shown so far.
  EXPECT_EQ(env.windows.shown, std::vector<Form*>{&splash});
}

// Twenty draws are queued. Four of them, 4, 9, 9 and 4, repeat a placed photo and are skipped, so
// the fifteenth place is filled by draw 19 and one draw is left.
TEST_F(SplashLoadTest, TheDrawingRejectsPlacedPhotosAndDrawsNoMoreOnceTheOrderIsFull) {
  // Repeats of photos already placed come in between; the last draw pushed is one too many.
  PushPhotoOrder({4, 9, 4, 15, 1, 9, 9, 12, 7, 2, 14, 10, 3, 6, 13, 4, 8, 11, 5, 1});
  // Called without Show, so that the drawing done by the load does not use up the queue first.
  splash.EstraiOrdineFoto();
  for (int p = 1; p <= 15; ++p)
    EXPECT_EQ(splash.lblFoto(p).Caption(), std::to_string(kOrdine[p - 1]));
  EXPECT_EQ(env.random.Left(), 1u);
  for (int k = 1; k <= 15; ++k) EXPECT_EQ(splash.lblNumeri(k).BackColor(), Colore::Bianco) << k;
  EXPECT_EQ(splash.lblNumeri(0).Caption(), "1");
}

// The byte EC is "ì" in Windows-1252, so the file's text has to be converted before it can match
// the option. The comparison minds the case: "sì" keeps the intro silent. A missing file lets it
// play, because the caption then keeps its design value "Sì".
TEST_F(SplashLoadTest, TheIntroPlaysOnlyWhenTheMusicOptionIsExactlySi) {
  struct Case {
    const char* file;  // "Musiche.txt" in Windows-1252, nullptr: missing
    bool intro;
  } cases[] = {{nullptr, true},
               {"\"S\xEC\"\r\n", true},
               {"\"No\"\r\n", false},
               {"\"s\xEC\"\r\n", false},
               {"", true}};
  for (const Case& c : cases) {
    TestEnvironment own;
    own.random.AllowSeeded(7);
    if (c.file) own.working.Write("Vantrice/Musiche.txt", c.file);
    frmVantrice gioco(own.services);
    frmSplashVantrice schermo(own.services, gioco);
    schermo.Show();
    const std::vector<SoundRecorder::Sent> intro = {
        {"mmcAllarme", "Open"}, {"mmcAllarme", "Prev"}, {"mmcAllarme", "Play"}};
    // The whole record is compared, so a silent case must send no command to any other device
    // either.
    EXPECT_EQ(own.sounds.Commands(), c.intro ? intro : std::vector<SoundRecorder::Sent>{})
        << (c.file ? c.file : "missing");
    if (c.intro) {
      EXPECT_EQ(schermo.mmcAllarme.FileName(), "Vantrice\\Musiche\\Mus00.wav");
    }
  }
}

TEST_F(SplashLoadTest, FindsItsOwnRootAndReadsTheDataFilesThere) {
  // Both program folders hold a Dati.txt, and the one under Programmi must win.
  env.drive.Write("Program Files/Vantrice/Dati.txt", "");
  env.drive.Write("Programmi/Vantrice/Dati.txt", "");
  env.drive.Write("Programmi/Vantrice/Nome.txt", "\"Rosa\"\r\n");
  env.drive.Write("Programmi/Vantrice/Musiche.txt", "\"S\xEC\"\r\n");
  // A decoy in the working folder: "Altro" in the name box would mean that the root found on the
  // drive was not used for the data files.
  WriteData("Nome.txt", "\"Altro\"\r\n");
  splash.Show();
  EXPECT_EQ(splash.lblDir.Caption(), "C:\\Programmi\\");
  EXPECT_EQ(splash.TxtNomeGiocatore.Text(), "Rosa");
  EXPECT_EQ(splash.mmcAllarme.FileName(), "C:\\Programmi\\Vantrice\\Musiche\\Mus00.wav");
  EXPECT_EQ(splash.ImgDadoSplash(0).GetPicture().gamePath,
            "C:\\Programmi\\Vantrice\\Immagini\\1.jpg");
}

TEST_F(SplashLoadTest, MissingFilesLeaveTheDesignNameAndNoPictures) {
  splash.Show();
  EXPECT_EQ(splash.TxtNomeGiocatore.Text(), "Giocatore");
  EXPECT_EQ(splash.lblMusiche.Caption(), "Sì");
  EXPECT_TRUE(splash.ImgCalvessa(0).GetPicture().Empty());
  EXPECT_TRUE(splash.ImgDadoSplash(0).GetPicture().Empty());
}

// The height alone decides: 1280 x 768 is wider than the design screen but keeps the design sizes.
// On 1280 x 1024 at 15 twips per pixel the window is 19200 x 15360, so horizontal values grow by
// 19200 / 15360 = 1.25 and vertical ones by 15360 / 11520 = 4/3, which takes the top from 9075 to
// 12100. Fonts use a divisor of their own, 11550, and go from 14.25 to about 18.95.
TEST_F(SplashLoadTest, RescalesOnlyOnAScreenOfAnotherHeight) {
  struct Case {
    FixedScreen screen;
    float left, top, width, height, font;  // of the name box
    float windowWidth, windowHeight;
  } cases[] = {
      {FixedScreen(1024, 768, 15), 6413, 9075, 2535, 450, 14.25f, 15360, 11520},
      {FixedScreen(1280, 768, 15), 6413, 9075, 2535, 450, 14.25f, 15360, 11520},
      {FixedScreen(1280, 1024, 15), 6413 * 1.25f, 12100, 3168.75f, 600,
       static_cast<float>(14.25 * 15360.0 / 11550.0), 19200, 15360},
  };
  for (const Case& c : cases) {
    TestEnvironment own;
    own.random.AllowSeeded(7);
    // Has to come before Show, as the rescaling happens during the load.
    own.screen = c.screen;
    frmVantrice gioco(own.services);
    frmSplashVantrice schermo(own.services, gioco);
    schermo.Show();
    const TextBox& box = schermo.TxtNomeGiocatore;
    EXPECT_FLOAT_EQ(box.Left(), c.left) << c.screen.width;
    EXPECT_FLOAT_EQ(box.Top(), c.top) << c.screen.width;
    EXPECT_FLOAT_EQ(box.Width(), c.width) << c.screen.width;
    EXPECT_FLOAT_EQ(box.Height(), c.height) << c.screen.width;
    EXPECT_FLOAT_EQ(box.FontSize(), c.font) << c.screen.width;
    EXPECT_FLOAT_EQ(schermo.Width(), c.windowWidth);
    EXPECT_FLOAT_EQ(schermo.Height(), c.windowHeight);
  }
}

// Takes samples from the frame, labels, pictures and shapes, with the factors of the 1280 x 1024
// case: 1.25 across, 4/3 down and 15360 / 11550 for fonts.
TEST_F(SplashLoadTest, TheRescalingReachesEveryShownControl) {
  env.screen = FixedScreen(1280, 1024, 15);
  splash.Show();
  EXPECT_FLOAT_EQ(splash.Cornice.Height(), 10815 * 4.0f / 3.0f);
  EXPECT_FLOAT_EQ(splash.lblSplash(2).FontSize(), static_cast<float>(54 * 15360.0 / 11550.0));
  EXPECT_FLOAT_EQ(splash.lblSplash(3).Top(), 11040 * 4.0f / 3.0f);
  EXPECT_FLOAT_EQ(splash.ImgCalvessa(3).Left(), 10080 * 1.25f);
  EXPECT_FLOAT_EQ(splash.ImgDadoSplash(4).Width(), 1695 * 1.25f);
  EXPECT_FLOAT_EQ(splash.ShpDadoSplash(9).Left(), 11160 * 1.25f);
  EXPECT_FLOAT_EQ(splash.ShpDadoSplash(0).Top(), 5520 * 4.0f / 3.0f);
}

}  // namespace
