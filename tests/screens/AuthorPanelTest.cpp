// The way out: the exit timer, the author panel with its rescaling and its "OK", the end.
#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <fstream>
#include <string>
#include <vector>

#include "harness/ChildProcess.h"
#include "screens/SplashFixture.h"

namespace {

using AuthorPanelTest = SplashFixture;

// Middle of the control across, measured from the form's corner rather than from the control's
// container. Click takes its point in the same measure, so X and Y together aim at a control
// wherever it is nested.
float X(const Control& c) {
  return c.FormLeft() + c.Width() / 2;
}
float Y(const Control& c) {
  return c.FormTop() + c.Height() / 2;
}

// The two steps of the clock pin the delay from both sides: after 799 ms the board still stands,
// and the 800th ms swaps the forms.
TEST_F(AuthorPanelTest, TheExitTimerShowsThePanelAndUnloadsTheBoard800MsLater) {
  board.Show();
  board.TmrEsci.SetEnabled(true);
  env.clock.Advance(799);
  EXPECT_TRUE(board.Loaded());
  EXPECT_FALSE(autori.Loaded());
  env.clock.Advance(1);
  EXPECT_FALSE(board.Loaded());
  EXPECT_FALSE(board.TmrEsci.Enabled());
  EXPECT_TRUE(autori.Visible());
  EXPECT_EQ(env.windows.shown, std::vector<Form*>{&autori});
  // A timer of the unloaded board that still ran would be counted here.
  EXPECT_EQ(env.clock.Running(), 0);
}

// A click unloads the panel, so each turn shows it anew. The sounds are cleared after Show, which
// leaves only what the click itself plays to be counted.
TEST_F(AuthorPanelTest, EitherPartOfOkEndsTheProgramSilently) {
  // (x, y) inside lblKZ(0): on the caption, and on the white face above the caption.
  const float x = X(autori.lblKZ(0));
  for (float y : {Y(autori.lblKZ(1)), autori.lblKZ(0).FormTop() + 60}) {
    autori.Show();
    env.sounds.Clear();
    autori.Click(x, y);
    EXPECT_FALSE(autori.Loaded()) << y;
    EXPECT_TRUE(env.windows.shown.empty()) << y;
    EXPECT_TRUE(env.sounds.Commands().empty()) << y;
  }
}

TEST_F(AuthorPanelTest, NoKeyAndNoClickElsewhereClosesThePanel) {
  autori.Show();
  // The list needs one type for its three keys, hence the casts to int.
  for (int key : {static_cast<int>(kKeyReturn), static_cast<int>(kKeyEscape), int{'A'}})
    autori.KeyDown(key);
  autori.Click(X(autori.ImgKZ), Y(autori.ImgKZ));
  autori.Click(X(autori.lblScritteVarie(31)), Y(autori.lblScritteVarie(31)));
  EXPECT_TRUE(autori.Visible());
}

// Width and height scale apart. Heights are in twips: 768 * 15 = 11520 is the design height, and
// 1024 * 15 = 15360 gives 4/3 downwards, while 1280 * 15 = 19200 against 15360 gives 5/4 across,
// so Left goes from 10680 to 13350. The 1280x768 screen is wider but of the same height, and there
// nothing moves. The font divides by 11550, not 11520, so 12 becomes about 15.96 instead of 16.
TEST_F(AuthorPanelTest, RescalesAtLoadOnlyOnAScreenOfAnotherHeight) {
  struct Case {
    FixedScreen screen;
    float left, top, width, height, font;  // of the caption "OK"
  } cases[] = {
      {FixedScreen(1024, 768, 15), 10680, 7240, 1095, 495, 12},
      {FixedScreen(1280, 768, 15), 10680, 7240, 1095, 495, 12},
      {FixedScreen(1280, 1024, 15), 13350, 7240 * 4.0f / 3.0f, 1368.75f, 660,
       static_cast<float>(12 * 15360.0 / 11550.0)},
  };
  // The screen must be in place before Show, because the panel rescales as it loads. Each case has
  // its own environment and panel, and the fixture's stay out of it.
  for (const Case& c : cases) {
    TestEnvironment own;
    own.screen = c.screen;
    frmVantriceKZ panel(own.services);
    EXPECT_FLOAT_EQ(panel.lblKZ(1).Left(), 10680);  // nothing moves before the load
    panel.Show();
    const Label& ok = panel.lblKZ(1);
    EXPECT_FLOAT_EQ(ok.Left(), c.left) << c.screen.width;
    EXPECT_FLOAT_EQ(ok.Top(), c.top) << c.screen.width;
    EXPECT_FLOAT_EQ(ok.Width(), c.width) << c.screen.width;
    EXPECT_FLOAT_EQ(ok.Height(), c.height) << c.screen.width;
    EXPECT_FLOAT_EQ(ok.FontSize(), c.font) << c.screen.width;
    EXPECT_FLOAT_EQ(panel.FraKZ.Width(), c.screen.height == 11520 ? 15360 : 19200);
    EXPECT_FLOAT_EQ(panel.ImgKZ.Height(), c.screen.height == 11520 ? 8220 : 10960);
    EXPECT_FLOAT_EQ(panel.lblScritteVarie(49).FontSize(), c.screen.height == 11520 ? 12 : c.font);
    EXPECT_FLOAT_EQ(panel.ShpKZ(1).Top(), c.screen.height == 11520 ? 8280 : 11040);
  }
}

// The lines of the frame on the right, top to bottom.
std::vector<std::string> RigheDelRiquadro(frmVantriceKZ& panel) {
  std::vector<std::string> righe;
  // The indexes follow the places on the screen, not the numbering: 44 stands above 43.
  for (int i : {41, 42, 44, 43, 49}) righe.push_back(panel.lblScritteVarie(i).Caption());
  return righe;
}

TEST_F(AuthorPanelTest, TheFrameSaysWhichFilesTheExitCouldNotSave) {
  namespace fs = std::filesystem;
  const std::vector<std::string> salvato = {"Le tue partite",
                                            "restano nel resoconto:", "vittorie, record e medie",
                                            "ti aspettano", "al prossimo avvio."};
  // Folders standing where these data files should be: the exit cannot replace them.
  const auto cartelleAlPostoDi = [](std::vector<const char*> file) {
    // The list is captured by value, since the returned function outlives this call.
    // create_directories makes the install folder too, so only the named files are blocked.
    return [file](const fs::path& c) {
      for (const char* f : file) fs::create_directories(c / f);
    };
  };
  // One line in the middle of the frame.
  const auto soltanto = [](const char* riga) {
    // The message takes the third line, label 44, and the other four must be empty.
    return std::vector<std::string>{"", "", riga, "", ""};
  };
  struct Caso {
    const char* what;
    std::function<void(const fs::path& cartella)> prepara;
    std::vector<std::string> righe;
    bool permessi = false;  // about permissions, which root walks past: run as a player
  };
  // One blocked file has its own message, two share one that names both, and a folder that takes
  // no file at all gives "Nessun dato".
  const Caso casi[] = {
      {"a folder to write in", [](const fs::path& c) { fs::create_directories(c); }, salvato},
      {"a plain file where the install folder should be",
       [](const fs::path& c) { std::ofstream(c) << "x"; }, soltanto("Nessun dato è stato salvato")},
      {"a folder in the way of \"Dati.txt\"",
       cartelleAlPostoDi({"Dati.txt"}),
       soltanto("Il resoconto non è stato aggiornato")},
      {"a folder in the way of \"Nome.txt\"",
       cartelleAlPostoDi({"Nome.txt"}),
       soltanto("Il tuo nome non è stato salvato")},
      {"a folder in the way of \"Musiche.txt\"",
       cartelleAlPostoDi({"Musiche.txt"}),
       soltanto("L'opzione musica non è salvata")},
      {"folders in the way of \"Dati.txt\" and \"Nome.txt\"",
       cartelleAlPostoDi({"Dati.txt", "Nome.txt"}),
       soltanto("Resoconto e nome non salvati")},
      {"folders in the way of \"Dati.txt\" and \"Musiche.txt\"",
       cartelleAlPostoDi({"Dati.txt", "Musiche.txt"}),
       soltanto("Resoconto e musica non salvati")},
      {"folders in the way of \"Nome.txt\" and \"Musiche.txt\"",
       cartelleAlPostoDi({"Nome.txt", "Musiche.txt"}),
       soltanto("Nome e musica non salvati")},
      {"a read-only folder",
       [](const fs::path& c) {
         // The folder comes first, then the loss of its write permission.
         fs::create_directories(c);
         chmod(c.c_str(), 0555);
       },
       soltanto("Nessun dato è stato salvato"),
       true},
  };
  // Plays one exit through the board's own buttons. The obstacle is laid before the forms are
  // built, so all that they read or write meets it.
  const auto prova = [](const Caso& caso) {
    TestEnvironment own;
    own.random.AllowSeeded(7);
    const fs::path cartella = own.working.Path() / "Vantrice";
    caso.prepara(cartella);
    frmVantrice b(own.services);
    frmVantriceKZ panel(own.services);
    b.SetFinestre(nullptr, &panel);
    b.Show();
    b.Click(X(b.lblPulsanti(0)), Y(b.lblPulsanti(0)));
    // The second click sets the exit going, and the 800 ms below carry it to the panel.
    b.Click(X(b.lblESci(0)), Y(b.lblESci(0)));
    own.clock.Advance(800);
    EXPECT_TRUE(panel.Visible()) << caso.what;
    EXPECT_EQ(RigheDelRiquadro(panel), caso.righe) << caso.what;
    // Gives back the write permission that the read-only case took, before the temporary folder is
    // cleaned up at the end of the scope. The checks above are EXPECT, not ASSERT, so a failed one
    // still reaches this line.
    chmod(cartella.c_str(), 0755);
  };
  for (const Caso& caso : casi) {
    if (caso.permessi)
      AsUnprivilegedUser([&] { prova(caso); });
    else
      prova(caso);
  }
}

// Goes through the three forms in order, with exactly one shown at each stop: the board 1000 ms
// after Return, the panel 800 ms after the exit timer starts, then none.
TEST_F(AuthorPanelTest, AWholeRunEndsWithNoWindowLeft) {
  splash.Show();
  splash.TxtNomeGiocatore.SetText("Marta");
  splash.KeyDown(kKeyReturn);
  env.clock.Advance(1000);
  EXPECT_EQ(env.windows.shown, std::vector<Form*>{&board});
  board.TmrEsci.SetEnabled(true);
  env.clock.Advance(800);
  EXPECT_EQ(env.windows.shown, std::vector<Form*>{&autori});
  autori.Click(X(autori.lblKZ(1)), Y(autori.lblKZ(1)));
  EXPECT_TRUE(env.windows.shown.empty());
  EXPECT_EQ(env.clock.Running(), 0);
}

}  // namespace
