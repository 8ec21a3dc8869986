// The end of the match: the games report, the outcome with its sound and music, the panel's
// texts and the highlights of the records and of the winner.
#include <charconv>

#include "game/frmVantrice.h"
#include "platform/Clock.h"
#include "platform/Val.h"

namespace {

const Colore kGialloChiaro{255, 255, 128};

// Day and month without leading zeros and two digits of the year, whatever the locale.
std::string DataDelGiorno(const DateTime& oggi) {
  const int anno = oggi.year % 100;
  return std::to_string(oggi.day) + "/" + std::to_string(oggi.month) + "/" +
         (anno < 10 ? "0" : "") + std::to_string(anno);
}

void EvidenziaRecord(Label& punti, Label& data) {
  for (Label* l : {&punti, &data}) {
    l->SetBackColor(kGialloChiaro);
    l->SetForeColor(Colore::Rosso);
  }
}

void EvidenziaVincitore(Label& vinte, Label& nome) {
  for (Label* l : {&vinte, &nome}) {
    l->SetBackColor(Colore::Rosso);
    l->SetForeColor(Colore::Bianco);
  }
}

// The track playing stops where it is; the new match plays it again from its beginning.
void FermaMusica(frmVantrice& b) {
  b.TmrMusiche.SetEnabled(false);
  if (SoundDevice* brano = b.BranoCorrente()) brano->SetCommand("Close");
}

// The line of the panel under the greeting, by the outcome and by the human's record.
std::string RigaRisultato(long umano, long rivale, long record) {
  const int esito = umano > rivale ? 0 : umano == rivale ? 1 : 2;
  static const char* const kStabilito[] = {
      "Hai vinto la Partita... e stabilito il tuo Record personale: ",
      "Hai pareggiato... e stabilito il tuo Record personale: ",
      "Pur perdendo hai però stabilito il tuo Record personale: "};
  static const char* const kEguagliato[] = {
      "Hai vinto la Partita... ed eguagliato il tuo Record personale: ",
      "Hai pareggiato... ed eguagliato il tuo Record personale: ",
      "Pur perdendo hai però eguagliato il tuo Record personale: "};
  static const char* const kSenzaRecord[] = {
      "Hai vinto la Partita!!", "Hai pareggiato la Partita!!",
      "Hai purtroppo perso la Partita: ritenta, la prossima volta ti andrà meglio!"};
  const std::string punti = std::to_string(umano) + " Punti!!";
  if (umano > record) return kStabilito[esito] + punti;
  if (umano == record) return kEguagliato[esito] + punti;
  return kSenzaRecord[esito];
}

// The average as the report shows it: its first four characters.
std::string TestoMedia(long totale, long partite) {
  const float media =
      partite == 0 ? 0.0f : static_cast<float>(static_cast<double>(totale) / partite);
  // Seven significant digits without trailing zeros, as a single-precision number is written;
  // to_chars ignores the locale, and the report wants a comma.
  char testo[32];
  const auto fine =
      std::to_chars(testo, testo + sizeof testo, media, std::chars_format::general, 7).ptr;
  std::string scritta(testo, fine);
  for (char& c : scritta)
    if (c == '.') c = ',';
  return scritta.substr(0, 4);
}

}  // namespace

void frmVantrice::ConcludiPartita() {
  const long partite = Val(lblPartiteGiocate.Caption()) + 1;
  lblPartiteGiocate.SetCaption(std::to_string(partite));

  const long umano = Val(lblSommaH(3).Caption());
  const long rivale = Val(lblSommaPC(3).Caption());
  const long recordUmano = Val(lblPuntiRecord(1).Caption());  // an empty record counts as 0
  const long recordRivale = Val(lblPuntiRecord(0).Caption());
  const std::string oggi = DataDelGiorno(services().clock.Now());

  if (rivale >= recordRivale) {
    lblPuntiRecord(0).SetCaption(std::to_string(rivale));
    lblData(0).SetCaption(oggi);
    EvidenziaRecord(lblPuntiRecord(0), lblData(0));
  }

  const std::string& nome = lblGiocatori(1).Caption();
  if (umano > rivale) {
    SuonaEffetto(15);
    if (lblOpz(1).Caption() == "Sì") {
      FermaMusica(*this);
      mmcSuoni(0).PlayFromStart();
    }
    for (int k = 0; k <= 9; ++k) {
      ShpDadiV(k).SetVisible(true);
      ImgVitt(k).SetVisible(true);
    }
    ImgDeco(0).SetVisible(true);
    TmrVittoria.SetEnabled(true);
    lblVinte(1).SetCaption(std::to_string(Val(lblVinte(1).Caption()) + 1));
    EvidenziaVincitore(lblVinte(1), lblGiocatori(1));
    lblScritteVarie(18).SetCaption("Complimenti, " + nome + "!");
  } else if (umano == rivale) {
    SuonaEffetto(16);
    ImgDeco(0).SetVisible(true);
    lblScritteVarie(18).SetCaption("Bravo, " + nome + "!");
  } else {
    if (lblOpz(0).Caption() == "Sì") {
      FermaMusica(*this);
      mmcSuoni(33).PlayFromStart();
    }
    ImgDeco(0).SetVisible(true);
    lblVinte(0).SetCaption(std::to_string(Val(lblVinte(0).Caption()) + 1));
    EvidenziaVincitore(lblVinte(0), lblGiocatori(0));
    lblScritteVarie(18).SetCaption("Non ce l'hai fatta, " + nome + "!");
  }

  if (umano >= recordUmano) {
    lblPuntiRecord(1).SetCaption(std::to_string(umano));
    lblData(1).SetCaption(oggi);
    EvidenziaRecord(lblPuntiRecord(1), lblData(1));
  } else if (umano < rivale) {
    // A defeat with no record has nothing to decorate.
    ImgDeco(0).SetVisible(false);
  }
  lblScritteVarie(19).SetCaption(RigaRisultato(umano, rivale, recordUmano));

  const long totaleRivale = Val(lblPuntiComplessiviLD.Caption()) + rivale;
  const long totaleUmano = Val(lblPuntiComplessiviH.Caption()) + umano;
  lblPuntiComplessiviLD.SetCaption(std::to_string(totaleRivale));
  lblPuntiComplessiviH.SetCaption(std::to_string(totaleUmano));
  lblMediaLD.SetCaption(TestoMedia(totaleRivale, partite));
  lblMediaH.SetCaption(TestoMedia(totaleUmano, partite));

  lblRinunce.SetCaption("0");
  lblBonusLD.SetBackColor(Colore::Bianco);
}
