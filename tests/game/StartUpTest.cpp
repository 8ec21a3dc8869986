// The start-up of the main window: install root, random draw, panels, speed, music, help manches.
#include <string>
#include <vector>

#include "harness/BoardFixture.h"
#include "platform/Val.h"

namespace {

using StartUpTest = BoardFixture;

// Two of the four roots really hold the file and the later one in the search is kept. The other
// two are decoys, one with a lower-case name and one with a folder in place of the file.
TEST_F(StartUpTest, TheLastRootThatHoldsTheGameWins) {
  env.drive.Write("Program Files/Vantrice/Dati.txt", "");
  env.drive.Write("Programmi/Vantrice/Dati.txt", "");
  env.drive.Write("ProgramFiles/Vantrice/dati.txt", "");  // another letter case
  // A folder that bears the file's name, so asking only whether the path exists would wrongly
  // accept this root.
  std::filesystem::create_directories(env.drive.Path() / "ProgramFiles(x86)/Vantrice/Dati.txt");
  board().CercaCartellaGioco();
  EXPECT_EQ(board().lblDir.Caption(), "C:\\Programmi\\");
  // The stored root ends in a backslash, so the rest of the path is appended without adding one.
  EXPECT_EQ(board().PercorsoInstallazione("Suoni\\Click.wav"),
            "C:\\Programmi\\Vantrice\\Suoni\\Click.wav");
}

// Here only decoys exist and the root must stay empty, which the rest of the game takes to mean
// the working folder.
TEST_F(StartUpTest, AWrongCaseFileOrAFolderIsNoRoot) {
  env.drive.Write("ProgramFiles/Vantrice/dati.txt", "");
  std::filesystem::create_directories(env.drive.Path() / "Program Files (x86)/Vantrice/Dati.txt");
  board().CercaCartellaGioco();
  EXPECT_EQ(board().lblDir.Caption(), "");
}

TEST_F(StartUpTest, WithNoRootEveryFileIsRelativeToTheWorkingFolder) {
  WriteData("Dati.txt", "\"7\"\r\n");
  Started();
  EXPECT_EQ(board().lblDir.Caption(), "");
  // The 7 can only have come from the file in the working folder, so the data too is found without
  // a root.
  EXPECT_EQ(board().lblVinte(0).Caption(), "7");
  EXPECT_EQ(board().mmcSuoni(7).FileName(), "Vantrice\\Suoni\\Click.wav");
  EXPECT_EQ(board().mmcSuoni(30).FileName(), "Vantrice\\Suoni\\Tocca a te.wav");
}

TEST_F(StartUpTest, NumeroCasualeIsAFloorModuloOfTheClockedDraw) {
  struct Case {
    double r;
    int minute, second;
    int expected;  // x = -1, 6 and 11 for n = 6
  } cases[] = {{0.0, 0, 10, 6}, {0.5, 30, 0, 1}, {0.9, 57, 0, 6}, {0.25, 0, 0, 2}};
  // The number is the floor modulo plus one. For x = -1 and n = 6 the floor modulo is 5, giving 6,
  // while the C++ remainder is -1 and would give 0, outside 1 to 6. In the same way x = 6 gives 1
  // and x = 11 gives 6.
  for (const Case& c : cases) {
    // The result depends on the clock as well as on the draw, so both are fixed before each call.
    env.time.now.minute = c.minute;
    env.time.now.second = c.second;
    env.random.Push(c.r);
    EXPECT_EQ(board().NumeroCasuale(6), c.expected) << c.r << " " << c.minute << ":" << c.second;
  }
}

TEST_F(StartUpTest, SoundsPlayOnlyWithTheSoundsOption) {
  // The board has not been started, so the option still has its design value and lets the sound
  // through. The second call comes after "No" and must leave no trace in the list.
  board().SuonaEffetto(7);
  board().lblOpz(0).SetCaption("No");
  board().SuonaEffetto(8);
  std::vector<SoundRecorder::Sent> expected = {
      {"mmcSuoni(7)", "Prev"}, {"mmcSuoni(7)", "Open"}, {"mmcSuoni(7)", "Play"}};
  EXPECT_EQ(env.sounds.Commands(), expected);
}

TEST_F(StartUpTest, TheBoardStandsAsTheStartUpLeavesIt) {
  frmVantrice& b = Started();
  EXPECT_GE(env.random.randomized, 1);
  for (int i = 1; i <= 5; ++i) {
    EXPECT_EQ(b.lblDado(i).Caption(), "1");
    EXPECT_EQ(b.ShpDado(i).BackColor(), Colore::Bianco);
    const std::string& picture = b.ImgDado(i).GetPicture().gamePath;
    // The folder part is 18 characters long, so index 18 is the digit of the face, and ".jpg"
    // brings the length to 23. Any face from 1 to 6 will do, because the pictures are drawn at
    // random.
    EXPECT_TRUE(picture.size() == 23 && picture.rfind("Vantrice\\Immagini\\", 0) == 0 &&
                picture[18] >= '1' && picture[18] <= '6')
        << picture;
  }
  EXPECT_EQ(b.cmdLanciaDado.GetPicture().gamePath, "Vantrice\\Immagini\\01.jpg");
  EXPECT_EQ(b.ImgEsci(0).GetPicture().gamePath, "Vantrice\\Immagini\\4.jpg");
  EXPECT_EQ(b.ImgEsci(1).GetPicture().gamePath, "Vantrice\\Immagini\\5.jpg");
  EXPECT_EQ(b.lblManche.Caption(), "1");
  EXPECT_EQ(b.lblTurnoDiGioco.Caption(), "H");
  EXPECT_EQ(b.lblNumeroLancio.Caption(), "1");
  EXPECT_EQ(b.Focus(), &b.cmdLanciaDado);
  // Design values: options panel shown, photo panel open on top of it.
  EXPECT_TRUE(b.FraPannello(2).Visible());
  EXPECT_FALSE(b.FraPannello(3).Visible());
  EXPECT_TRUE(b.FraPannello(1).Visible());
  EXPECT_FALSE(b.FraPannello(0).Visible());
  EXPECT_FALSE(b.FraPannello(4).Visible());
  EXPECT_EQ(b.FraPannello(4).Left(), 4920);
  EXPECT_EQ(b.FraBonus.Top(), 240);
  // Only the music ticks, and the first track of the order plays.
  EXPECT_TRUE(b.TmrMusiche.Enabled());
  EXPECT_EQ(env.clock.Running(), 1);
  const std::string device = "mmcSuoni(" + b.lblOrd(1).Caption() + ")";
  std::vector<SoundRecorder::Sent> expected = {
      {device, "Prev"}, {device, "Open"}, {device, "Play"}};
  EXPECT_EQ(env.sounds.Commands(), expected);
  // No second has passed yet, so the countdown still shows the whole length of the track.
  EXPECT_EQ(Val(b.lblBack.Caption()), kDurateBrani[Val(b.lblOrd(1).Caption()) - 17]);
}

TEST_F(StartUpTest, MusicOffPlaysNothingButKeepsTheFirstLength) {
  // \xEC is the single Latin-1 byte of the accented i. A hex escape swallows every hex digit after
  // it, and here the escaped quote ends it.
  WriteData("Dati.txt",
            "\"0\"\r\n\"0\"\r\n\"- - -\"\r\n\"0\"\r\n\"0\"\r\n\"- - -\"\r\n\"R\"\r\n\"0\"\r\n"
            "65535\r\n\"Regole\"\r\n\"S\xEC\"\r\n\"S\xEC\"\r\n\"No\"\r\n");
  frmVantrice& b = Started();
  EXPECT_FALSE(b.TmrMusiche.Enabled());
  EXPECT_TRUE(env.sounds.Commands().empty());
  EXPECT_EQ(env.clock.Running(), 0);
  // The length is filled in although nothing plays, so the countdown has its value from the start.
  EXPECT_EQ(Val(b.lblBack.Caption()), kDurateBrani[Val(b.lblOrd(1).Caption()) - 17]);
}

// A "Dati.txt" with the design values but for the panels' flags, the speed and the level.
std::string Dati(const std::string& colore, const std::string& pulsante,
                 const std::string& velocita, const std::string& livello) {
  // Text values stand in quotes, which this function adds itself; the colour is a bare number and
  // goes in as given.
  return "\"0\"\r\n\"0\"\r\n\"- - -\"\r\n\"0\"\r\n\"0\"\r\n\"- - -\"\r\n\"REPORT PARTITE "
         "GIOCATE\"\r\n"
         "\"0\"\r\n" +
         colore + "\r\n\"" + pulsante + "\"\r\n\"S\xEC\"\r\n\"S\xEC\"\r\n\"No\"\r\n\"" + velocita +
         "\"\r\n\"0\"\r\n\"0\"\r\n\"\"\r\n\"\"\r\n\"" + livello + "\"\r\n\"Vantrice\"\r\n";
}

TEST_F(StartUpTest, ThePanelsOpenAsTheSavedFlagsSay) {
  struct Case {
    const char* colore;
    const char* pulsante;
    bool foto, opzioni, regole;
  } cases[] = {{"65535", "Regole", true, true, false},
               {"0", "Opzioni", false, false, true},
               {"255", "Regole", false, true, false},  // red is no yellow
               {"65535", "Altro", true, true, false}};
  // 65535 is 255 + 255 * 256, full red and full green, which makes yellow and opens the photo
  // panel; 255 is red alone and leaves it closed. The word "Opzioni" opens the rules and closes
  // the options; any other word, even an unknown one like "Altro", does the reverse.
  for (const Case& c : cases) {
    TestEnvironment local;
    local.random.AllowSeeded(3);
    local.working.Write("Vantrice/Dati.txt", Dati(c.colore, c.pulsante, "Normale", "Medio"));
    frmVantrice b(local.services);
    b.Show();
    EXPECT_EQ(b.FraPannello(1).Visible(), c.foto) << c.colore << " " << c.pulsante;
    EXPECT_EQ(b.FraPannello(2).Visible(), c.opzioni) << c.colore << " " << c.pulsante;
    EXPECT_EQ(b.FraPannello(3).Visible(), c.regole) << c.colore << " " << c.pulsante;
  }
}

TEST_F(StartUpTest, TheSpeedSetsTheThreeSpeedTimers) {
  struct Case {
    const char* velocita;
    int umano, pc, registrazione;
  } cases[] = {{"Lenta", 900, 900, 900},
               {"Normale", 650, 650, 650},
               {"Veloce", 500, 500, 500},
               {"Rapida", 650, 600, 650}};
  // "Rapida" is no known speed. It gives 650, 600 and 650, and the 600 of the computer's timer
  // tells this case apart from "Normale".
  for (const Case& c : cases) {
    TestEnvironment local;
    local.random.AllowSeeded(3);
    local.working.Write("Vantrice/Dati.txt", Dati("0", "Regole", c.velocita, "Medio"));
    frmVantrice b(local.services);
    b.Show();
    EXPECT_EQ(b.tmrPrimoLancioH.Interval(), c.umano) << c.velocita;
    EXPECT_EQ(b.TmrMostraDadiPCB.Interval(), c.pc) << c.velocita;
    EXPECT_EQ(b.TmrMarcaPuntiPC.Interval(), c.registrazione) << c.velocita;
    // These two timers do not follow the speed and keep the same interval in all four cases.
    EXPECT_EQ(b.tmrLanciaDadoPC.Interval(), 1300);
    EXPECT_EQ(b.TmrSelezionaDadiPCB.Interval(), 600);
  }
}

TEST_F(StartUpTest, TheHelpManchesFollowTheLevel) {
  struct Case {
    const char* livello;
    int primaDa, primaA, secondaDa, secondaA;  // 0: empty
  } cases[] = {{"Facile", 0, 0, 0, 0},
               {"Medio", 1, 10, 0, 0},
               {"Difficile", 1, 7, 10, 14},
               {"Boh", 1, 7, 10, 14}};
  for (const Case& c : cases) {
    // The manches are drawn at random, so twenty seeds are tried for each level and every draw
    // must fall within its range.
    for (int seed = 1; seed <= 20; ++seed) {
      TestEnvironment local;
      local.random.AllowSeeded(seed);
      local.working.Write("Vantrice/Dati.txt", Dati("0", "Regole", "Normale", c.livello));
      frmVantrice b(local.services);
      b.Show();
      // A range starting at 0 means that the caption must be empty. Otherwise the number is turned
      // back into text and compared, so "07" is rejected although its value is in range.
      auto inRange = [](const std::string& caption, int from, int to) {
        if (from == 0) return caption.empty();
        const long v = Val(caption);
        return caption == std::to_string(v) && v >= from && v <= to;
      };
      // "Medio" gives one manche from 1 to 10. "Difficile" gives one from 1 to 7 and another from
      // 10 to 14, ranges that can't meet, so the two always differ. An unknown level like "Boh" is
      // treated as "Difficile".
      EXPECT_TRUE(inRange(b.lblAiutini.Caption(), c.primaDa, c.primaA))
          << c.livello << ": " << b.lblAiutini.Caption();
      EXPECT_TRUE(inRange(b.lblAiutini2.Caption(), c.secondaDa, c.secondaA))
          << c.livello << ": " << b.lblAiutini2.Caption();
    }
  }
}

}  // namespace
