// The end of the match: the report, the records with their dates, the averages, the panel's
// texts, the highlights and the sound and music of each outcome.
#include <string>

#include "FineDiPartita.h"

namespace {

// Background that, together with red text, marks a record reached in the match just ended. Winner
// and wins cells use white on red instead, so the two kinds of highlight cannot be confused.
const Colore kGialloChiaro{255, 255, 128};

// Both colours must match: a label with only its background changed counts as not highlighted. A
// false result says only that the label lacks this pair, not that it is back to black on white.
bool Evidenziato(const Label& l, Colore sfondo, Colore testo) {
  return l.BackColor() == sfondo && l.ForeColor() == testo;
}

// Each case ends one match on its own board and checks everything ConcludiPartita writes. In the
// paired label arrays index 0 is the computer and index 1 the human, while the totals in a case
// are given human first.
TEST(EndOfMatchTest, OutcomesAndRecordsWriteTheReportAndThePanel) {
  struct Case {
    long umano, rivale;
    const char *recordUmano, *recordRivale;
    const char *saluto, *riga;
    const char *vinteRivale, *vinteUmano, *nuovoRecordUmano, *nuovoRecordRivale;
    // True when the record is equalled as well as when it is beaten. Besides the highlight, these
    // flags decide whether today's date is expected in place of the old one.
    bool recordUmanoEvidenziato, recordRivaleEvidenziato;
    int vincitore;  // 0 the computer, 1 the human, -1 nobody
    bool decorazione;
  };
  // 57 against a record of 50 sets a new one, 50 against 50 equals it and 45 leaves it alone, each
  // with its own sentence. The computer's 75 against 70 becomes its record in the same way. The
  // decoration is missing only in the 30-75 case, a defeat in which the human does not reach his
  // record.
  const Case cases[] = {
      {57, 40, "50", "60", "Complimenti, Anna!",
       "Hai vinto la Partita... e stabilito il tuo Record personale: 57 Punti!!", "3", "6", "57",
       "60", true, false, 1, true},
      {50, 40, "50", "60", "Complimenti, Anna!",
       "Hai vinto la Partita... ed eguagliato il tuo Record personale: 50 Punti!!", "3", "6", "50",
       "60", true, false, 1, true},
      {45, 40, "50", "60", "Complimenti, Anna!", "Hai vinto la Partita!!", "3", "6", "50", "60",
       false, false, 1, true},
      // The computer equals its record: same number, today's date, highlighted.
      {44, 44, "44", "44", "Bravo, Anna!",
       "Hai pareggiato... ed eguagliato il tuo Record personale: 44 Punti!!", "3", "5", "44", "44",
       true, true, -1, true},
      {30, 30, "50", "60", "Bravo, Anna!", "Hai pareggiato la Partita!!", "3", "5", "50", "60",
       false, false, -1, true},
      // After a reset both records are empty and count as 0.
      {20, 20, "", "", "Bravo, Anna!",
       "Hai pareggiato... e stabilito il tuo Record personale: 20 Punti!!", "3", "5", "20", "20",
       true, true, -1, true},
      {52, 60, "50", "70", "Non ce l'hai fatta, Anna!",
       "Pur perdendo hai però stabilito il tuo Record personale: 52 Punti!!", "4", "5", "52", "70",
       true, false, 0, true},
      {50, 60, "50", "70", "Non ce l'hai fatta, Anna!",
       "Pur perdendo hai però eguagliato il tuo Record personale: 50 Punti!!", "4", "5", "50", "70",
       true, false, 0, true},
      {30, 75, "50", "70", "Non ce l'hai fatta, Anna!",
       "Hai purtroppo perso la Partita: ritenta, la prossima volta ti andrà meglio!", "4", "5",
       "50", "75", false, true, 0, false},
      {0, 10, "", "", "Non ce l'hai fatta, Anna!",
       "Pur perdendo hai però eguagliato il tuo Record personale: 0 Punti!!", "4", "5", "0", "10",
       true, true, 0, true},
  };
  // Every case needs a new board, because ConcludiPartita adds to the counts it finds and leaves
  // its highlights on.
  for (const Case& c : cases) {
    FineDiPartita fine(c.umano, c.rivale);
    frmVantrice& b = fine.b;
    // Known starting counts, 3 for the computer and 5 for the human: a win raises only the
    // winner's count, to 4 or 6, and a draw leaves both as they are.
    b.lblVinte(0).SetCaption("3");
    b.lblVinte(1).SetCaption("5");
    b.lblPuntiRecord(1).SetCaption(c.recordUmano);
    b.lblPuntiRecord(0).SetCaption(c.recordRivale);
    // The two old dates differ from each other and from today's, so a date left alone, rewritten
    // or put on the wrong side can be told apart.
    b.lblData(0).SetCaption("1/1/20");
    b.lblData(1).SetCaption("2/2/22");
    // Set before the match is concluded, since the dates of the records come from this clock.
    fine.env.time.now = {2027, 3, 5, 10, 0, 0};
    b.ConcludiPartita();

    const std::string nome = std::to_string(c.umano) + "-" + std::to_string(c.rivale);
    EXPECT_EQ(b.lblScritteVarie(18).Caption(), c.saluto) << nome;
    EXPECT_EQ(b.lblScritteVarie(19).Caption(), c.riga) << nome;
    EXPECT_EQ(b.lblVinte(0).Caption(), c.vinteRivale) << nome;
    EXPECT_EQ(b.lblVinte(1).Caption(), c.vinteUmano) << nome;
    EXPECT_EQ(b.lblPuntiRecord(1).Caption(), c.nuovoRecordUmano) << nome;
    EXPECT_EQ(b.lblPuntiRecord(0).Caption(), c.nuovoRecordRivale) << nome;
    EXPECT_EQ(b.lblData(1).Caption(), c.recordUmanoEvidenziato ? "5/3/27" : "2/2/22") << nome;
    EXPECT_EQ(b.lblData(0).Caption(), c.recordRivaleEvidenziato ? "5/3/27" : "1/1/20") << nome;
    // Expected and actual are compared as booleans, so a highlight that should not be there fails
    // just like a missing one.
    for (int i = 0; i <= 1; ++i) {
      const bool record = i == 1 ? c.recordUmanoEvidenziato : c.recordRivaleEvidenziato;
      EXPECT_EQ(Evidenziato(b.lblPuntiRecord(i), kGialloChiaro, Colore::Rosso), record)
          << nome << " record " << i;
      EXPECT_EQ(Evidenziato(b.lblData(i), kGialloChiaro, Colore::Rosso), record)
          << nome << " date " << i;
      // In a draw vincitore is -1, which equals neither index, so no name and no count of wins may
      // be highlighted.
      EXPECT_EQ(Evidenziato(b.lblVinte(i), Colore::Rosso, Colore::Bianco), c.vincitore == i)
          << nome << " wins " << i;
      EXPECT_EQ(Evidenziato(b.lblGiocatori(i), Colore::Rosso, Colore::Bianco), c.vincitore == i)
          << nome << " name " << i;
    }
    EXPECT_EQ(b.ImgDeco(0).Visible(), c.decorazione) << nome;
    // The ten dice of the victory ring and their timer belong to a human win alone; a draw must
    // leave them hidden and still even when it brings a record.
    const bool vittoria = c.vincitore == 1;
    EXPECT_EQ(b.TmrVittoria.Enabled(), vittoria) << nome;
    for (int k = 0; k <= 9; ++k) {
      EXPECT_EQ(b.ShpDadiV(k).Visible(), vittoria) << nome << " ring " << k;
      EXPECT_EQ(b.ImgVitt(k).Visible(), vittoria) << nome << " ring " << k;
    }
  }
}

// The points of the match go into the totals and the match into the count before the averages are
// taken, so even the first match divides by 1 and not by 0.
TEST(EndOfMatchTest, GamesTotalsAndAveragesWithADecimalComma) {
  struct Case {
    const char *partite, *totaleUmano, *totaleRivale;
    long umano, rivale;
    const char *giocate, *nuovoTotaleUmano, *nuovoTotaleRivale, *mediaUmano, *mediaRivale;
  };
  // Averages are cut, not rounded, and these results fit in four characters with the comma:
  // (10+40)/7 = 7,1428 gives "7,14" and (1000+1)/30 = 33,3666 gives "33,3". A whole result such as
  // 49/7 has no comma.
  const Case cases[] = {
      {"2", "97", "46", 43, 45, "3", "140", "91", "46,6", "30,3"},  // 46,66667 and 30,33333
      {"1", "46", "0", 45, 44, "2", "91", "44", "45,5", "22"},
      {"0", "0", "0", 45, 50, "1", "45", "50", "45", "50"},
      {"6", "10", "20", 40, 29, "7", "50", "49", "7,14", "7"},
      {"0", "0", "0", 0, 3, "1", "0", "3", "0", "3"},
      {"29", "1000", "1200", 1, 0, "30", "1001", "1200", "33,3", "40"},
  };
  for (const Case& c : cases) {
    FineDiPartita fine(c.umano, c.rivale);
    frmVantrice& b = fine.b;
    // The report is held in the captions themselves, so writing them here is enough to give the
    // board a history of earlier matches.
    b.lblPartiteGiocate.SetCaption(c.partite);
    b.lblPuntiComplessiviH.SetCaption(c.totaleUmano);
    b.lblPuntiComplessiviLD.SetCaption(c.totaleRivale);
    b.ConcludiPartita();
    const std::string nome = std::string(c.totaleUmano) + "+" + std::to_string(c.umano);
    EXPECT_EQ(b.lblPartiteGiocate.Caption(), c.giocate) << nome;
    EXPECT_EQ(b.lblPuntiComplessiviH.Caption(), c.nuovoTotaleUmano) << nome;
    EXPECT_EQ(b.lblPuntiComplessiviLD.Caption(), c.nuovoTotaleRivale) << nome;
    EXPECT_EQ(b.lblMediaH.Caption(), c.mediaUmano) << nome;
    EXPECT_EQ(b.lblMediaLD.Caption(), c.mediaRivale) << nome;
  }
}

// Day and month have no leading zero but the year keeps its own: 2007 gives "07" and 2100 gives
// "00". Both scores must count as records on a fresh board, because a date is written only with a
// record.
TEST(EndOfMatchTest, DatesAreDayMonthAndTwoDigitsOfTheYear) {
  struct Case {
    DateTime oggi;
    const char* data;
  };
  const Case cases[] = {
      {{2027, 3, 5, 23, 59, 59}, "5/3/27"},
      {{2019, 11, 28, 0, 0, 0}, "28/11/19"},
      {{2007, 1, 9, 12, 0, 0}, "9/1/07"},
      {{2100, 12, 31, 12, 0, 0}, "31/12/00"},
  };
  for (const Case& c : cases) {
    FineDiPartita fine(60, 55);
    fine.env.time.now = c.oggi;
    frmVantrice& b = fine.b;
    b.ConcludiPartita();
    EXPECT_EQ(b.lblData(0).Caption(), c.data);
    EXPECT_EQ(b.lblData(1).Caption(), c.data);
  }
}

// A victory closes the background track only if the music is on, and then starts device 0. A draw
// never touches the music. A defeat closes the track only when it has a sound to play, so with the
// sounds off the music goes on.
TEST(EndOfMatchTest, EachOutcomeHasItsSoundAndStopsTheMusicAsItSays) {
  struct Case {
    long umano, rivale;
    const char *suoni, *musica;
    // The whole list in order, compared as one text, so an extra, missing or swapped command
    // fails. The background track appears as "T" because its device depends on which track is
    // current.
    const char* comandi;
    bool musicaDopo;
  };
  const Case cases[] = {
      {60, 50, "Sì", "Sì", "15 Prev,15 Open,15 Play,T Close,0 Prev,0 Open,0 Play,", false},
      {60, 50, "No", "Sì", "T Close,0 Prev,0 Open,0 Play,", false},
      {60, 50, "Sì", "No", "15 Prev,15 Open,15 Play,", false},
      {60, 50, "No", "No", "", false},
      {50, 50, "Sì", "Sì", "16 Prev,16 Open,16 Play,", true},
      {50, 50, "No", "Sì", "", true},
      {40, 50, "Sì", "Sì", "T Close,33 Prev,33 Open,33 Play,", false},
      {40, 50, "No", "Sì", "", true},
      {40, 50, "Sì", "No", "T Close,33 Prev,33 Open,33 Play,", false},
  };
  for (const Case& c : cases) {
    FineDiPartita fine(c.umano, c.rivale);
    frmVantrice& b = fine.b;
    b.lblOpz(0).SetCaption(c.suoni);
    b.lblOpz(1).SetCaption(c.musica);
    // With the music off the background timer does not run.
    b.TmrMusiche.SetEnabled(std::string(c.musica) == "Sì");
    // Read before the match ends, to recognise the track's commands afterwards. It must not be 0,
    // or the commands of the victory music on device 0 would be written as "T" too.
    const int brano = b.DispositivoBranoCorrente();
    ASSERT_NE(brano, 0);
    const std::string posizione = b.lblNMus.Caption();
    // Only the commands of the end of the match may be left in the recorder for the comparison.
    fine.env.sounds.Clear();
    b.ConcludiPartita();
    const std::string nome =
        std::to_string(c.umano) + "-" + std::to_string(c.rivale) + " " + c.suoni + "/" + c.musica;
    EXPECT_EQ(fine.Comandi(brano), c.comandi) << nome;
    EXPECT_EQ(b.TmrMusiche.Enabled(), c.musicaDopo) << nome;
    // Stopping the track must not move the position in the order of the tracks, on which the next
    // match relies to start the same one again.
    EXPECT_EQ(b.lblNMus.Caption(), posizione) << nome;
  }
}

// The clearing is already done by the end of the match and does not wait for the new one. Both
// labels are first given values other than the expected ones, so the checks cannot pass on a board
// that was simply untouched.
TEST(EndOfMatchTest, TheComputersRenunciationsAndBonusFlagAreClearedForTheNextMatch) {
  FineDiPartita fine(40, 62);
  frmVantrice& b = fine.b;
  b.lblRinunce.SetCaption("3");
  b.lblBonusLD.SetBackColor(Colore::RossoChiaro);
  b.ConcludiPartita();
  EXPECT_EQ(b.lblRinunce.Caption(), "0");
  EXPECT_EQ(b.lblBonusLD.BackColor(), Colore::Bianco);
}

}  // namespace
