// The exit question: the pressed looks, "NO", and "SI" with its goodbye and the data files.
#include <sys/inotify.h>
#include <unistd.h>

#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "screens/PannelliFixture.h"

namespace {

// The files renamed into a folder, in the order the writers put them in place.
class FileRimpiazzati {
 public:
  // The descriptor is non-blocking, so that the read loop in Nomi() ends when the queue is empty
  // instead of waiting for another event.
  explicit FileRimpiazzati(const std::filesystem::path& cartella)
      : fd_(inotify_init1(IN_NONBLOCK)) {
    // Events are queued from this call on, so files put in place earlier are not reported. A
    // rename is reported under its final name, a close after writing under the name the file had
    // while it was written.
    inotify_add_watch(fd_, cartella.c_str(), IN_MOVED_TO | IN_CLOSE_WRITE);
  }
  ~FileRimpiazzati() { close(fd_); }
  // The object owns fd_ and closes it in the destructor, so a copy would close the same descriptor
  // twice.
  FileRimpiazzati(const FileRimpiazzati&) = delete;
  FileRimpiazzati& operator=(const FileRimpiazzati&) = delete;

  // Drains the queue: the names come back in event order, and a second call returns only what
  // happened since the first.
  std::vector<std::string> Nomi() {
    std::vector<std::string> nomi;
    // The bytes are read in place as inotify_event, hence the alignment. The buffer must hold at
    // least one event with the longest file name, or read() fails.
    alignas(inotify_event) std::array<char, 4096> buffer;
    // One read may bring several events, which the inner loop walks. On an empty queue read()
    // gives -1 and the outer loop ends.
    for (ssize_t n; (n = read(fd_, buffer.data(), buffer.size())) > 0;) {
      for (ssize_t at = 0; at < n;) {
        const auto* e = reinterpret_cast<const inotify_event*>(buffer.data() + at);
        // The name is padded with NUL bytes up to len, and building the string from a char pointer
        // stops at the first of them. An event without a name has len 0.
        const std::string nome = e->len ? e->name : "";
        // A writer that wrote in place would show as a close after writing.
        if (nome.ends_with(".txt")) nomi.push_back(nome);
        // Events vary in size: the header is followed by len bytes, padding included. "Dati.txt"
        // takes 8 characters and a NUL, padded to 16, so the next event starts 32 bytes further
        // on.
        at += static_cast<ssize_t>(sizeof(inotify_event) + e->len);
      }
    }
    return nomi;
  }

 private:
  int fd_;
};

// Starts each test with the exit question already open and no sound command recorded.
class ExitQuestionTest : public PannelliFixture {
 protected:
  void SetUp() override {
    // The exit writes its data files into this folder, so it is made before the board starts.
    std::filesystem::create_directories(env.working.Path() / "Vantrice");
    PannelliFixture::SetUp();
    Clicca(board().lblPulsanti(0));
    // Opening the question has its own effect; clearing it lets the tests compare the whole
    // command list with what the answer alone sends.
    env.sounds.Clear();
  }
};

// Area 0 is "SI" with text 14, which turns red; area 1 is "NO" with text 15, which turns white.
TEST_F(ExitQuestionTest, PressingAnAnswerColoursItsTextUntilTheRelease) {
  struct Caso {
    int area;
    int testo;
    Colore premuto;
  } casi[] = {{0, 14, Colore::Rosso}, {1, 15, Colore::Bianco}};
  frmVantrice& b = board();
  for (const Caso& caso : casi) {
    Premi(b.lblESci(caso.area));
    EXPECT_EQ(b.lblScritteVarie(caso.testo).ForeColor(), caso.premuto);
    // Moved off before the release: no answer, the text black again.
    b.MouseUp(0, 0);
    EXPECT_EQ(b.lblScritteVarie(caso.testo).ForeColor(), Colore::Nero);
    EXPECT_TRUE(b.FraPannello(0).Visible());
  }
  // The exit timer is what "SI" starts, so a stopped timer shows that neither abandoned press
  // counted as an answer.
  EXPECT_FALSE(b.TmrEsci.Enabled());
}

TEST_F(ExitQuestionTest, NoClosesTheQuestionAndTurnsEsciBlack) {
  frmVantrice& b = board();
  // Blanked first, so that the check below proves that "NO" writes the goodbye text again, though
  // the label stays hidden.
  b.lblCiaoCiao.SetCaption("");
  Clicca(b.lblESci(1));
  EXPECT_FALSE(b.FraPannello(0).Visible());
  EXPECT_EQ(b.lblPulsanti(0).ForeColor(), Colore::Nero);
  EXPECT_EQ(env.sounds.Commands(), Effetto(7));
  EXPECT_EQ(b.lblCiaoCiao.Caption(), "Ciao Ciao!");
  EXPECT_FALSE(b.lblCiaoCiao.Visible());
  EXPECT_FALSE(b.TmrEsci.Enabled());
  EXPECT_FALSE(std::filesystem::exists(env.working.Path() / "Vantrice/Dati.txt"));
}

TEST_F(ExitQuestionTest, SiSaysGoodbyeOnThePhotoAndWritesTheThreeFilesInOrder) {
  struct Caso {
    bool fotoAperta;
    // The ninth line of "Dati.txt", the only one that differs between the two cases: 65535 with
    // the photo open, 0 with it closed.
    const char* riga9;
  } casi[] = {{false, "0"}, {true, "65535"}};
  for (const Caso& caso : casi) {
    // The exit can be answered once per board, so each case builds its own environment and board
    // and leaves the fixture's board alone.
    TestEnvironment ambiente;
    ambiente.random.AllowSeeded(7);
    std::filesystem::create_directories(ambiente.working.Path() / "Vantrice");
    frmVantrice b(ambiente.services);
    b.Show();
    b.lblGiocatori(1).SetCaption("Anna");
    Clicca(b.lblPulsanti(2));  // closes the photo, brings the rules
    Clicca(b.lblOpz(3));       // hidden under the rules: no effect
    // The photo was closed two clicks earlier, so this click opens it again. It decides the ninth
    // line of the report and the yellow of the button checked at the end.
    if (caso.fotoAperta) Clicca(b.lblPulsanti(1));
    b.lblOpz(2).SetCaption("Veloce");
    b.lblOpz(1).SetCaption("No");  // the track is closed even with the music off
    b.lblNMus.SetCaption("3");
    // Asked for after lblNMus is set and before "SI", so that it names the device the exit has to
    // close.
    const int brano = b.DispositivoBranoCorrente();
    Clicca(b.lblPulsanti(0));
    ambiente.sounds.Clear();
    // Created as the last step before the answer, so that only the files put in place by the exit
    // are listed.
    FileRimpiazzati rimpiazzati(ambiente.working.Path() / "Vantrice");

    Clicca(b.lblESci(0));
    EXPECT_EQ(rimpiazzati.Nomi(),
              (std::vector<std::string>{"Dati.txt", "Nome.txt", "Musiche.txt"}));
    // Twenty lines, each ended by CR LF, with every field quoted but the ninth. \xEC is the single
    // byte of the accented i, not its UTF-8 form. Only one option reads "No", the music, which
    // shows that the click on the covered lblOpz(3) changed nothing.
    const std::string dati =
        "\"0\"\r\n\"0\"\r\n\"- - -\"\r\n\"0\"\r\n\"0\"\r\n\"- - -\"\r\n"
        "\"REPORT PARTITE GIOCATE\"\r\n\"0\"\r\n" +
        std::string(caso.riga9) +
        "\r\n\"Opzioni\"\r\n\"S\xEC\"\r\n\"S\xEC\"\r\n\"No\"\r\n\"Veloce\"\r\n\"0\"\r\n\"0\"\r\n"
        "\"\"\r\n\"\"\r\n\"Medio\"\r\n\"Vantrice\"\r\n";
    EXPECT_EQ(ambiente.working.Read("Vantrice/Dati.txt"), dati);
    EXPECT_EQ(ambiente.working.Read("Vantrice/Nome.txt"), "\"Anna\"\r\n");
    EXPECT_EQ(ambiente.working.Read("Vantrice/Musiche.txt"), "\"No\"\r\n");

    // The order matters: the track is closed first, then effect 10 plays.
    std::vector<SoundRecorder::Sent> suoni = {{"mmcSuoni(" + std::to_string(brano) + ")", "Close"}};
    for (const SoundRecorder::Sent& s : Effetto(10)) suoni.push_back(s);
    EXPECT_EQ(ambiente.sounds.Commands(), suoni);
    EXPECT_TRUE(b.FraPannello(1).Shown());
    EXPECT_TRUE(b.lblCiaoCiao.Shown());
    EXPECT_EQ(b.lblCiaoCiao.Caption(), "Ciao Ciao!");
    EXPECT_EQ(b.lblScritteVarie(28).Caption(), "");
    EXPECT_FALSE(b.FraPannello(0).Visible());
    EXPECT_EQ(b.lblPulsanti(1).ForeColor(), caso.fotoAperta ? Colore::Giallo : Colore::Nero);
    EXPECT_TRUE(b.TmrEsci.Enabled());
    EXPECT_EQ(b.TmrEsci.Interval(), 800);
    EXPECT_FALSE(b.TmrMusiche.Enabled());
  }
}

// A track that runs out between "SI" and the closing of the window must not start the next
// one over the goodbye.
TEST_F(ExitQuestionTest, NoTrackStartsOverTheGoodbyeBeforeTheWindowCloses) {
  frmVantrice& b = board();
  ASSERT_TRUE(b.TmrMusiche.Enabled());
  env.clock.Advance(500);  // half-way between two ticks of the music
  // One second is left on the track, so the next tick would end it. That tick is due 500 ms after
  // "SI", before the 800 ms of the exit timer are over: a music timer still running would start
  // another track in between.
  b.lblBack.SetCaption("1");
  const int brano = b.DispositivoBranoCorrente();
  env.sounds.Clear();
  Clicca(b.lblESci(0));
  env.clock.Advance(800);
  ASSERT_FALSE(b.Loaded());
  std::vector<SoundRecorder::Sent> suoni = {{"mmcSuoni(" + std::to_string(brano) + ")", "Close"}};
  for (const SoundRecorder::Sent& s : Effetto(10)) suoni.push_back(s);
  // The list is compared whole, so an "Open" or "Play" of a further track would fail here.
  EXPECT_EQ(env.sounds.Commands(), suoni);
}

TEST_F(ExitQuestionTest, SiWithTheSoundsOffIsSilentButForTheTrackClose) {
  frmVantrice& b = board();
  b.lblOpz(0).SetCaption("No");
  // No Clear() is needed, as SetUp() has emptied the recorder after opening the question.
  const int brano = b.DispositivoBranoCorrente();
  Clicca(b.lblESci(0));
  EXPECT_EQ(
      env.sounds.Commands(),
      (std::vector<SoundRecorder::Sent>{{"mmcSuoni(" + std::to_string(brano) + ")", "Close"}}));
  EXPECT_TRUE(b.TmrEsci.Enabled());
}

}  // namespace
