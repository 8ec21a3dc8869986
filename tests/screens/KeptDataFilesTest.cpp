// Data files the game could not read, kept whole beside themselves at the exit, and what the
// author panel says of them.
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/frmVantrice.h"
#include "harness/ChildProcess.h"
#include "harness/TestEnvironment.h"
#include "screens/frmVantriceKZ.h"

namespace {

namespace fs = std::filesystem;

// "Dati.txt" as the writers produce it, with the opponent's name given: 5 and 3 wins, records
// 61 and 72, 8 games.
std::string Resoconto(const std::string& avversario) {
  return "\"5\"\r\n\"61\"\r\n\"2/3/26\"\r\n\"3\"\r\n\"72\"\r\n\"9/3/26\"\r\n"
         "\"REPORT PARTITE GIOCATE\"\r\n\"8\"\r\n65535\r\n\"Regole\"\r\n\"S\xEC\"\r\n\"S\xEC\"\r\n"
         "\"S\xEC\"\r\n\"Normale\"\r\n\"300\"\r\n\"280\"\r\n\"37,5\"\r\n\"35\"\r\n\"Medio\"\r\n\"" +
         avversario + "\"\r\n";
}
const std::string kBuono = Resoconto("Zia Pi\xE8");
// One NUL byte in the last field, the name: the reader takes no field of such a file.
const std::string kConNul = Resoconto(std::string("Zia\0Pi\xE8", 7));
// The good report padded with blank lines to the given size.
std::string Lungo(std::size_t size) {
  return kBuono + std::string(size - kBuono.size(), '\n');
}

// What the exit writes when it read nothing: the design report, the name typed this run and
// the music on.
const std::string kDatiProgetto =
    "\"0\"\r\n\"0\"\r\n\"- - -\"\r\n\"0\"\r\n\"0\"\r\n\"- - -\"\r\n\"REPORT PARTITE GIOCATE\"\r\n"
    "\"0\"\r\n65535\r\n\"Regole\"\r\n\"S\xEC\"\r\n\"S\xEC\"\r\n\"S\xEC\"\r\n\"Normale\"\r\n\"0\"\r"
    "\n"
    "\"0\"\r\n\"\"\r\n\"\"\r\n\"Medio\"\r\n\"Vantrice\"\r\n";
const std::string kNome = "\"Marta\"\r\n";
const std::string kMusiche = "\"S\xEC\"\r\n";

using Cartella = std::map<std::string, std::string>;  // name -> bytes

// Whether the folder holds exactly these files, byte for byte; the message names the files
// that differ, without printing reports of 64 KiB.
::testing::AssertionResult Contiene(const fs::path& cartella, const Cartella& attesa) {
  Cartella trovata;
  for (const fs::directory_entry& entry : fs::directory_iterator(cartella)) {
    std::ifstream in(entry.path(), std::ios::binary);
    trovata[entry.path().filename().string()] =
        std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  std::string differenze;
  for (const auto& [nome, bytes] : attesa)
    if (!trovata.contains(nome))
      differenze += " missing " + nome + ";";
    else if (trovata[nome] != bytes)
      differenze += " " + nome + " holds other bytes (" + std::to_string(trovata[nome].size()) +
                    " bytes, not " + std::to_string(bytes.size()) + ");";
  for (const auto& [nome, bytes] : trovata)
    if (!attesa.contains(nome)) differenze += " unexpected " + nome + ";";
  if (differenze.empty()) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << differenze;
}

// Esci, SI and the 800 ms to the author panel, as the player does it; the lines of the
// panel's frame as they read, top to bottom.
std::vector<std::string> UscitaConfermata(TestEnvironment& env) {
  frmVantrice b(env.services);
  frmVantriceKZ panel(env.services);
  b.SetFinestre(nullptr, &panel);
  b.Show();
  b.lblGiocatori(1).SetCaption("Marta");
  const auto clicca = [&b](const Control& c) {
    b.Click(c.FormLeft() + c.Width() / 2, c.FormTop() + c.Height() / 2);
  };
  clicca(b.lblPulsanti(0));
  clicca(b.lblESci(0));
  env.clock.Advance(800);
  EXPECT_TRUE(panel.Visible());
  std::vector<std::string> righe;
  for (int i : {41, 42, 44, 43, 49}) righe.push_back(panel.lblScritteVarie(i).Caption());
  return righe;
}

struct Caso {
  const char* what;
  Cartella prima;           // the install folder before the run
  const char* illeggibile;  // a file of it that its owner may not read, or nullptr
  Cartella dopo;            // the folder after the exit, byte for byte
  std::vector<std::string> righe;
  mode_t modoCartella = 0;  // the folder's mode during the run; 0: as it was made
};

// One run in a folder of its own, from the folder before it to the folder after the exit.
void Prova(const Caso& caso) {
  TestEnvironment env;
  env.random.AllowSeeded(7);
  const fs::path cartella = env.working.Path() / "Vantrice";
  fs::create_directories(cartella);
  for (const auto& [nome, bytes] : caso.prima) env.working.Write("Vantrice/" + nome, bytes);
  if (caso.illeggibile) chmod((cartella / caso.illeggibile).c_str(), 0);
  if (caso.modoCartella) chmod(cartella.c_str(), caso.modoCartella);

  EXPECT_EQ(UscitaConfermata(env), caso.righe) << caso.what;
  // The test lists the folder and reads the kept copy, the very file the player could not read.
  if (caso.modoCartella) chmod(cartella.c_str(), 0700);
  for (const auto& [nome, bytes] : caso.dopo)
    if (nome.find("-illeggibile-") != std::string::npos) chmod((cartella / nome).c_str(), 0600);
  EXPECT_TRUE(Contiene(cartella, caso.dopo)) << caso.what;
}

TEST(KeptDataFilesTest, AFileTheGameCouldNotReadIsKeptWholeAndThePanelNamesTheCopy) {
  const std::vector<std::string> tuttoSalvato = {
      "Le tue partite", "restano nel resoconto:", "vittorie, record e medie", "ti aspettano",
      "al prossimo avvio."};
  const auto unoConservato = [](const char* cosa, const char* conservato, const char* nome) {
    return std::vector<std::string>{"", cosa, conservato, nome, ""};
  };
  const std::vector<std::string> resocontoConservato = unoConservato(
      "Il vecchio resoconto era illeggibile:", "è conservato in", "Dati-illeggibile-1.txt");
  // The good report of 8 games, kept whole, after an exit that could not read it.
  const Cartella buonoConservato = {{"Dati.txt", kDatiProgetto},
                                    {"Dati-illeggibile-1.txt", kBuono},
                                    {"Nome.txt", kNome},
                                    {"Musiche.txt", kMusiche}};
  const Caso casi[] = {
      {"a NUL byte in the name of a good report",
       {{"Dati.txt", kConNul}},
       nullptr,
       {{"Dati.txt", kDatiProgetto},
        {"Dati-illeggibile-1.txt", kConNul},
        {"Nome.txt", kNome},
        {"Musiche.txt", kMusiche}},
       resocontoConservato},
      {"a report one byte past 64 KiB",
       {{"Dati.txt", Lungo(64 * 1024 + 1)}},
       nullptr,
       {{"Dati.txt", kDatiProgetto},
        {"Dati-illeggibile-1.txt", Lungo(64 * 1024 + 1)},
        {"Nome.txt", kNome},
        {"Musiche.txt", kMusiche}},
       resocontoConservato},
      {"a report of exactly 64 KiB, which the game reads",
       {{"Dati.txt", Lungo(64 * 1024)}},
       nullptr,
       {{"Dati.txt", kBuono}, {"Nome.txt", kNome}, {"Musiche.txt", kMusiche}},
       tuttoSalvato},
      {"a copy kept by an earlier run",
       {{"Dati.txt", kConNul}, {"Dati-illeggibile-1.txt", "una volta"}},
       nullptr,
       {{"Dati.txt", kDatiProgetto},
        {"Dati-illeggibile-1.txt", "una volta"},
        {"Dati-illeggibile-2.txt", kConNul},
        {"Nome.txt", kNome},
        {"Musiche.txt", kMusiche}},
       unoConservato("Il vecchio resoconto era illeggibile:", "è conservato in",
                     "Dati-illeggibile-2.txt")},
      {"a name with a NUL byte",
       {{"Nome.txt", std::string("\"Ma\0rta\"\r\n", 10)}, {"Musiche.txt", "\"No\"\r\n"}},
       nullptr,
       {{"Dati.txt", kDatiProgetto},
        {"Nome.txt", kNome},
        {"Nome-illeggibile-1.txt", std::string("\"Ma\0rta\"\r\n", 10)},
        {"Musiche.txt", kMusiche}},
       unoConservato("Il vecchio nome era illeggibile:", "è conservato in",
                     "Nome-illeggibile-1.txt")},
      {"a music option past 64 KiB",
       {{"Musiche.txt", std::string(70000, 'x')}},
       nullptr,
       {{"Dati.txt", kDatiProgetto},
        {"Nome.txt", kNome},
        {"Musiche.txt", kMusiche},
        {"Musiche-illeggibile-1.txt", std::string(70000, 'x')}},
       unoConservato("L'opzione musica era illeggibile:", "è conservata in",
                     "Musiche-illeggibile-1.txt")},
      {"a bad report and a bad name",
       {{"Dati.txt", kConNul}, {"Nome.txt", std::string(1, '\0')}},
       nullptr,
       {{"Dati.txt", kDatiProgetto},
        {"Dati-illeggibile-1.txt", kConNul},
        {"Nome.txt", kNome},
        {"Nome-illeggibile-1.txt", std::string(1, '\0')},
        {"Musiche.txt", kMusiche}},
       {"", "Vecchi file illeggibili conservati in:", "Dati-illeggibile-1.txt",
        "Nome-illeggibile-1.txt", ""}},
      {"a report its owner may not read",
       {{"Dati.txt", kBuono}},
       "Dati.txt",
       buonoConservato,
       resocontoConservato},
      {"a report its owner may not read, in a folder that may not be listed",
       {{"Dati.txt", kBuono}},
       "Dati.txt",
       buonoConservato,
       resocontoConservato,
       0300},
  };
  for (const Caso& caso : casi) {
    // Root reads every file and lists every folder, whatever their permissions.
    if (caso.illeggibile || caso.modoCartella)
      AsUnprivilegedUser([&caso] { Prova(caso); });
    else
      Prova(caso);
  }
}

TEST(KeptDataFilesTest, AFileThatCannotBeKeptAsideIsNotReplaced) {
  // Every name the exit would keep the report under is taken.
  TestEnvironment env;
  env.random.AllowSeeded(7);
  Cartella prima = {{"Dati.txt", kConNul}};
  for (int n = 1; n <= 99; ++n)
    prima["Dati-illeggibile-" + std::to_string(n) + ".txt"] = "copia " + std::to_string(n);
  for (const auto& [nome, bytes] : prima) env.working.Write("Vantrice/" + nome, bytes);

  EXPECT_EQ(UscitaConfermata(env),
            (std::vector<std::string>{"", "", "Il resoconto non è stato aggiornato", "", ""}));
  Cartella dopo = prima;
  dopo["Nome.txt"] = kNome;
  dopo["Musiche.txt"] = kMusiche;
  EXPECT_TRUE(Contiene(env.working.Path() / "Vantrice", dopo));
}

// From here on the child process may write files of 64 bytes at most: the name and the music
// option fit, the report does not, so its replacement fails after the old one was kept aside.
void ScrittureCorte() {
  signal(SIGXFSZ, SIG_IGN);
  const rlimit limite{64, 64};
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limite), 0);
}
const char kNonAggiornato[] = "Il resoconto non è stato aggiornato";

TEST(KeptDataFilesTest, AReportLinkedAsideButNotReplacedGetsNoSecondName) {
  // Kept by a link, the old report still has its own name: the copy would only name it twice.
  InChildProcess([] {
    TestEnvironment env;
    env.random.AllowSeeded(7);
    env.working.Write("Vantrice/Dati.txt", kConNul);
    ScrittureCorte();
    EXPECT_EQ(UscitaConfermata(env), (std::vector<std::string>{"", "", kNonAggiornato, "", ""}));
    EXPECT_TRUE(Contiene(env.working.Path() / "Vantrice",
                         {{"Dati.txt", kConNul}, {"Nome.txt", kNome}, {"Musiche.txt", kMusiche}}));
  });
}

TEST(KeptDataFilesTest, AReportMovedAsideButNotReplacedKeepsItsKeptName) {
  // A report that is a link to a file on another disk: no hard link reaches it, so the link
  // itself moves to the kept name, which is then the only name of the report.
  const fs::path altroDisco = "/dev/shm";
  struct stat qui {};
  struct stat la {};
  if (stat(fs::temp_directory_path().c_str(), &qui) != 0 || stat(altroDisco.c_str(), &la) != 0 ||
      qui.st_dev == la.st_dev)
    GTEST_SKIP() << "no second disk to link across";
  InChildProcess([&altroDisco] {
    TestEnvironment env;
    env.random.AllowSeeded(7);
    const fs::path vero = altroDisco / ("vantrice-kept-" + std::to_string(getpid()) + ".txt");
    std::ofstream(vero, std::ios::binary) << kConNul;
    const fs::path cartella = env.working.Path() / "Vantrice";
    fs::create_directories(cartella);
    fs::create_symlink(vero, cartella / "Dati.txt");
    ScrittureCorte();
    EXPECT_EQ(UscitaConfermata(env),
              (std::vector<std::string>{kNonAggiornato, "Il vecchio resoconto era illeggibile:",
                                        "è conservato in", "Dati-illeggibile-1.txt", ""}));
    EXPECT_TRUE(Contiene(
        cartella,
        {{"Dati-illeggibile-1.txt", kConNul}, {"Nome.txt", kNome}, {"Musiche.txt", kMusiche}}));
    EXPECT_TRUE(fs::is_symlink(cartella / "Dati-illeggibile-1.txt"));
    fs::remove(vero);
  });
}

}  // namespace
