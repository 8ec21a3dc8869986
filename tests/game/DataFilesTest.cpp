// The data files, byte for byte: the first run, the writers, round trips, short and bad files.
#include <filesystem>
#include <string>

#include "game/FileDati.h"
#include "harness/BoardFixture.h"
#include "platform/TextBox.h"

namespace {

// "Dati.txt" with the design value of every field, as the writers produce it.
const std::string kDatiProgetto =
    "\"0\"\r\n\"0\"\r\n\"- - -\"\r\n\"0\"\r\n\"0\"\r\n\"- - -\"\r\n\"REPORT PARTITE GIOCATE\"\r\n"
    "\"0\"\r\n65535\r\n\"Regole\"\r\n\"S\xEC\"\r\n\"S\xEC\"\r\n\"S\xEC\"\r\n\"Normale\"\r\n\"0\"\r"
    "\n"
    "\"0\"\r\n\"\"\r\n\"\"\r\n\"Medio\"\r\n\"Vantrice\"\r\n";

// Adds one shared check to the board fixture. It takes the board as a parameter, so a test can use
// it on the fixture's board from Started() or on a board it builds itself, as
// BadFilesGiveTheDesignValues does.
class DataFilesTest : public BoardFixture {
 protected:
  void ExpectDesignReport(frmVantrice& b) {
    for (int i = 0; i <= 1; ++i) {
      EXPECT_EQ(b.lblVinte(i).Caption(), "0");
      EXPECT_EQ(b.lblPuntiRecord(i).Caption(), "0");
      EXPECT_EQ(b.lblData(i).Caption(), "- - -");
    }
    EXPECT_EQ(b.lblPartiteGiocate.Caption(), "0");
    EXPECT_EQ(b.lblMediaLD.Caption(), "");
    EXPECT_EQ(b.lblMediaH.Caption(), "");
    // The photo button's colour is a saved field too, so a misread flag shows up here and not in a
    // caption.
    EXPECT_EQ(b.lblPulsanti(1).ForeColor(), Colore::Giallo);
    EXPECT_EQ(b.lblPulsanti(2).Caption(), "Regole");
    EXPECT_EQ(b.lblOpz(0).Caption(), "Sì");
    EXPECT_EQ(b.lblOpz(1).Caption(), "Sì");
    EXPECT_EQ(b.lblOpz(2).Caption(), "Normale");
    EXPECT_EQ(b.lblOpz(3).Caption(), "Sì");
    EXPECT_EQ(b.lblOpz(4).Caption(), "Medio");
    EXPECT_EQ(b.lblGiocatori(0).Caption(), "Vantrice");
    EXPECT_EQ(b.lblScritteVarie(9).Caption(), "REPORT PARTITE GIOCATE");
  }
};

// The player's name is changed before saving, yet "Dati.txt" must still equal the design text:
// that name goes to "Nome.txt" alone, while "Dati.txt" carries the opponent's, lblGiocatori(0).
TEST_F(DataFilesTest, TheFirstRunGetsTheDesignValuesAndTheExitWritesTheThreeFiles) {
  // The folder has to exist before the save, because the writers do not create it and would leave
  // no file to compare.
  std::filesystem::create_directories(env.working.Path() / "Vantrice");
  frmVantrice& b = Started();
  ExpectDesignReport(b);
  b.lblGiocatori(1).SetCaption("Giocatore");
  b.SalvaDati();
  b.SalvaNome();
  b.SalvaMusiche();
  EXPECT_EQ(ReadData("Dati.txt"), kDatiProgetto);
  EXPECT_EQ(ReadData("Nome.txt"), "\"Giocatore\"\r\n");
  // On disk an accented letter is a single byte, here 0xEC for the "ì" of "Sì", so the expected
  // bytes are spelled with escapes.
  EXPECT_EQ(ReadData("Musiche.txt"), "\"S\xEC\"\r\n");
}

// A report unlike the design values in every field that "Dati.txt" holds.
void FillReport(frmVantrice& b) {
  b.lblVinte(0).SetCaption("12");
  b.lblPuntiRecord(0).SetCaption("64");
  b.lblData(0).SetCaption("3/4/26");
  b.lblVinte(1).SetCaption("9");
  b.lblPuntiRecord(1).SetCaption("");  // after a reset of the report
  b.lblData(1).SetCaption("- - -");
  b.lblScritteVarie(9).SetCaption("IL RESOCONTO");
  // The sample figures agree with each other: 12 + 9 wins make 21 matches, and the totals below
  // give 1034 / 21 = 49,2 and 987 / 21 = 47.
  b.lblPartiteGiocate.SetCaption("21");
  b.lblPulsanti(1).SetForeColor(Colore::Nero);
  b.lblPulsanti(2).SetCaption("Opzioni");
  b.lblOpz(0).SetCaption("No");
  b.lblOpz(3).SetCaption("No");
  b.lblOpz(1).SetCaption("No");
  b.lblOpz(2).SetCaption("Veloce");
  b.lblPuntiComplessiviLD.SetCaption("1034");
  b.lblPuntiComplessiviH.SetCaption("987");
  // The decimal comma sits inside a quoted field, so it must not end the field when read back.
  b.lblMediaLD.SetCaption("49,2");
  b.lblMediaH.SetCaption("47");
  b.lblOpz(4).SetCaption("Difficile");
  b.lblGiocatori(0).SetCaption("Zia Piè, la furba");  // a comma reads back whole
}

// A new board shows every field of "Dati.txt" as the board that saved it.
void ExpectSameReport(frmVantrice& saved, frmVantrice& again) {
  // The pairs follow the order of the fields in the file, so the first failure printed points to
  // where the reading went astray. The control's name is added to the message because the loop
  // would otherwise not tell which pair differed.
  for (auto [a, c] : std::initializer_list<std::pair<Label*, Label*>>{
           {&saved.lblVinte(0), &again.lblVinte(0)},
           {&saved.lblPuntiRecord(0), &again.lblPuntiRecord(0)},
           {&saved.lblData(0), &again.lblData(0)},
           {&saved.lblVinte(1), &again.lblVinte(1)},
           {&saved.lblPuntiRecord(1), &again.lblPuntiRecord(1)},
           {&saved.lblData(1), &again.lblData(1)},
           {&saved.lblScritteVarie(9), &again.lblScritteVarie(9)},
           {&saved.lblPartiteGiocate, &again.lblPartiteGiocate},
           {&saved.lblPulsanti(2), &again.lblPulsanti(2)},
           {&saved.lblOpz(0), &again.lblOpz(0)},
           {&saved.lblOpz(3), &again.lblOpz(3)},
           {&saved.lblOpz(1), &again.lblOpz(1)},
           {&saved.lblOpz(2), &again.lblOpz(2)},
           {&saved.lblPuntiComplessiviLD, &again.lblPuntiComplessiviLD},
           {&saved.lblPuntiComplessiviH, &again.lblPuntiComplessiviH},
           {&saved.lblMediaLD, &again.lblMediaLD},
           {&saved.lblMediaH, &again.lblMediaH},
           {&saved.lblOpz(4), &again.lblOpz(4)},
           {&saved.lblGiocatori(0), &again.lblGiocatori(0)}})
    EXPECT_EQ(c->Caption(), a->Caption()) << a->Name();
  // The photo flag is kept as a text colour, not a caption, so it cannot go through the loop.
  EXPECT_EQ(again.lblPulsanti(1).ForeColor(), saved.lblPulsanti(1).ForeColor());
}

TEST_F(DataFilesTest, ARoundTripKeepsEveryCaptionAndThePhotoFlag) {
  std::filesystem::create_directories(env.working.Path() / "Vantrice");
  frmVantrice& b = Started();
  FillReport(b);
  // An empty record must come back empty: a reader that took the empty field for a lacking one
  // would leave the design "0" here.
  b.lblPuntiRecord(0).SetCaption("");
  b.lblScritteVarie(9).SetCaption("REPORT PARTITE GIOCATE");
  b.lblMediaH.SetCaption("");
  b.SalvaDati();

  // A second board on the same services reads the files the first one has just written.
  frmVantrice again(env.services);
  again.Show();
  ExpectSameReport(b, again);
  EXPECT_EQ(again.lblPulsanti(1).ForeColor(), Colore::Nero);
  // The flag is the one field without quotes: black is written as a bare 0, on the line just
  // before the caption of the third button.
  EXPECT_NE(ReadData("Dati.txt").find("\r\n0\r\n\"Opzioni\"\r\n"), std::string::npos);
}

// Every control character a pasted name may bring, but the two line ends.
std::string ControlCharacters() {
  // The loop starts at 1, so the nul is left out as well: 31 codes less the two line ends make 29
  // characters. Among them is 0x1A, which a Windows text-mode read takes for the end of the file.
  std::string controls;
  for (char c = 0x01; c < 0x20; ++c)
    if (c != '\r' && c != '\n') controls += c;
  return controls;
}

TEST_F(DataFilesTest, NamesHoldingControlCharactersReadBackWithTheWholeReport) {
  std::filesystem::create_directories(env.working.Path() / "Vantrice");
  frmVantrice& b = Started();
  // One name has the control characters in its middle, the other at its start with a tab at its
  // end, so trimming at either side would be noticed.
  const std::string avversario = "Zia" + ControlCharacters() + "Piè";
  const std::string giocatore = ControlCharacters() + "Marta\t";
  FillReport(b);
  b.lblGiocatori(0).SetCaption(avversario);
  b.lblGiocatori(1).SetCaption(giocatore);
  b.SalvaDati();
  b.SalvaNome();
  EXPECT_EQ(ReadData("Nome.txt"), "\"" + ControlCharacters() + "Marta\t\"\r\n");

  frmVantrice again(env.services);
  again.Show();
  ExpectSameReport(b, again);
  EXPECT_EQ(again.lblGiocatori(0).Caption(), avversario);
  TextBox nome;
  LeggiNome(env.files, "", nome);
  EXPECT_EQ(nome.Text(), giocatore);
}

TEST_F(DataFilesTest, ALineEndOrANulInANameBecomesABlankAndSplitsNoField) {
  std::filesystem::create_directories(env.working.Path() / "Vantrice");
  frmVantrice& b = Started();
  b.lblGiocatori(0).SetCaption("Zia\r\nPiè");
  // The length 9 is given because the literal holds a nul, at which a plain conversion would stop
  // after "ta". Each of the three special characters becomes one blank, which gives "Ma r ta !".
  b.lblGiocatori(1).SetCaption(std::string("Ma\rr\nta\0!", 9));
  b.lblMediaH.SetCaption("47");
  b.SalvaDati();
  b.SalvaNome();
  std::string dati = kDatiProgetto;
  // Two empty averages stand in a row; searching with "Medio" behind finds the second. The 4 bytes
  // replaced are its two quotes and the line end.
  dati.replace(dati.find("\"\"\r\n\"Medio\""), 4, "\"47\"\r\n");
  dati.replace(dati.find("\"Vantrice\""), 10, "\"Zia  Pi\xE8\"");
  EXPECT_EQ(ReadData("Dati.txt"), dati);
  EXPECT_EQ(ReadData("Nome.txt"), "\"Ma r ta !\"\r\n");

  frmVantrice again(env.services);
  again.Show();
  // These fields stand just before the name, and would be displaced if a line end had split a
  // field.
  EXPECT_EQ(again.lblMediaH.Caption(), "47");
  EXPECT_EQ(again.lblOpz(4).Caption(), "Medio");
  EXPECT_EQ(again.lblGiocatori(0).Caption(), "Zia  Piè");
  TextBox nome;
  LeggiNome(env.files, "", nome);
  EXPECT_EQ(nome.Text(), "Ma r ta !");
}

TEST_F(DataFilesTest, AShortFileKeepsTheDesignValuesOfTheFieldsItLacks) {
  // Only the first three of the twenty fields are present, so reading stops after the first date.
  WriteData("Dati.txt", "\"4\"\r\n\"71\"\r\n\"2/9/26\"\r\n");
  frmVantrice& b = Started();
  EXPECT_EQ(b.lblVinte(0).Caption(), "4");
  EXPECT_EQ(b.lblPuntiRecord(0).Caption(), "71");
  EXPECT_EQ(b.lblData(0).Caption(), "2/9/26");
  EXPECT_EQ(b.lblVinte(1).Caption(), "0");
  EXPECT_EQ(b.lblOpz(4).Caption(), "Medio");
  EXPECT_EQ(b.lblGiocatori(0).Caption(), "Vantrice");
}

TEST_F(DataFilesTest, APhotoFlagThatIsNoNumberLeavesYellow) {
  std::string dati = kDatiProgetto;
  // The word is put in without quotes, just as the number was.
  dati.replace(dati.find("65535"), 5, "giallo");
  WriteData("Dati.txt", dati);
  EXPECT_EQ(Started().lblPulsanti(1).ForeColor(), Colore::Giallo);
  // The panel must agree with the colour: yellow text goes with an open photo panel.
  EXPECT_TRUE(board().FraPannello(1).Visible());
}

TEST_F(DataFilesTest, ANameWithADoubleQuoteIsWrittenUnchangedAndReadUpToIt) {
  std::filesystem::create_directories(env.working.Path() / "Vantrice");
  frmVantrice& b = Started();
  b.lblGiocatori(0).SetCaption("Il \"Dado\" d'oro");
  b.lblGiocatori(1).SetCaption("Rossi, Mario");
  b.SalvaDati();
  b.SalvaNome();
  // Inner quotes are not doubled or escaped. On reading, the second quote closes the field, so `Il
  // "Dado" d'oro` comes back as "Il " with its blank. The name is the last field, so the rest of
  // the line displaces no other.
  EXPECT_NE(ReadData("Dati.txt").find("\r\n\"Il \"Dado\" d'oro\"\r\n"), std::string::npos);
  EXPECT_EQ(ReadData("Nome.txt"), "\"Rossi, Mario\"\r\n");
  frmVantrice again(env.services);
  again.Show();
  EXPECT_EQ(again.lblGiocatori(0).Caption(), "Il ");
  TextBox nome;
  LeggiNome(env.files, "", nome);
  EXPECT_EQ(nome.Text(), "Rossi, Mario");
}

TEST_F(DataFilesTest, TheStartScreenReadersTakeTheFirstFieldOrKeepTheirDesignValue) {
  TextBox nome;
  nome.SetText("Giocatore");
  Label musiche;
  musiche.SetCaption("Sì");
  // Neither file exists yet, so both controls must keep what they held before the call.
  LeggiNome(env.files, "", nome);
  LeggiMusiche(env.files, "", musiche);
  EXPECT_EQ(nome.Text(), "Giocatore");
  EXPECT_EQ(musiche.Caption(), "Sì");
  WriteData("Nome.txt", "\"Niccol\xF2\"\r\n");
  WriteData("Musiche.txt", "\"No\"\r\n");
  LeggiNome(env.files, "", nome);
  LeggiMusiche(env.files, "", musiche);
  EXPECT_EQ(nome.Text(), "Niccolò");
  EXPECT_EQ(musiche.Caption(), "No");
}

TEST_F(DataFilesTest, BadFilesGiveTheDesignValues) {
  const char png[] = "\x89PNG\r\n\x1a\n\0\0\0\rIHDR\"0\"\r\n";
  // The explicit size keeps the nuls inside the bytes and drops only the literal's own terminator;
  // without it the string would end after the first 8 bytes.
  const std::string binario(png, sizeof png - 1);
  // A valid report follows the endless line. Were that line taken as a field, its 200000 letters
  // would land in the first caption, where "0" is expected.
  const std::string lunghissimo = std::string(200000, 'x') + "\r\n" + kDatiProgetto;
  for (const std::string& bytes : {std::string(), binario, lunghissimo}) {
    // Each case gets its own environment, so no file carries over from the one before. It is
    // declared ahead of the board and therefore outlives it.
    TestEnvironment local;
    local.random.AllowSeeded(2);
    local.working.Write("Vantrice/Dati.txt", bytes);
    frmVantrice b(local.services);
    b.Show();
    ExpectDesignReport(b);
  }
}

TEST_F(DataFilesTest, AFileThatCannotBeWrittenLeavesNothingBroken) {
  // No install folder at all: the writers fail quietly and create nothing.
  frmVantrice& b = Started();
  b.SalvaDati();
  b.SalvaNome();
  b.SalvaMusiche();
  EXPECT_FALSE(std::filesystem::exists(env.working.Path() / "Vantrice"));
  // A folder standing where "Dati.txt" goes stays as it was.
  std::filesystem::create_directories(env.working.Path() / "Vantrice/Dati.txt");
  // The file inside shows whether the folder was removed or replaced by the save, which the
  // folder's mere existence would not.
  WriteData("Dati.txt/keep", "x");
  b.SalvaDati();
  EXPECT_EQ(ReadData("Dati.txt/keep"), "x");
}

}  // namespace
