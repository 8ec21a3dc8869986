// The computer registers its category in visible steps, then closes the manche and hands the
// turn back to the human.
#include "game/TabellaCategorie.h"
#include "game/frmVantrice.h"
#include "platform/Val.h"

namespace {

std::string TestoManche(long m) {
  switch (m) {
    case 13:
      return "Manche n. 13 (la terz'ultima)...";
    case 14:
      return "Manche n. 14 (la penultima)...";
    case 15:
      return "Manche n. 15 (l'ultima)...";
    default:
      return "Inizia ora la manche n. " + std::to_string(m) + "...";
  }
}

// The lead of the human over the computer, as the lead line tells it.
std::string TestoVantaggio(long d) {
  if (d <= -2) return "...e sei in svantaggio di " + std::to_string(-d) + " punti!";
  if (d == -1) return "...e sei in svantaggio di un punto!";
  if (d == 0) return "...e siamo in perfetta parità!";
  if (d == 1) return "...e sei in vantaggio di un punto!";
  return "...e sei in vantaggio di " + std::to_string(d) + " punti!";
}

}  // namespace

void frmVantrice::TmrMarcaPuntiPC_Timer() {
  const long passo = Val(lblContaSel.Caption()) + 1;
  lblContaSel.SetCaption(std::to_string(passo));
  const int c = static_cast<int>(Val(lblClick.Caption()));
  if (c < 1 || c > 15) {
    // No category chosen: nothing to register, and the turn must not hang.
    TmrMarcaPuntiPC.SetEnabled(false);
    return;
  }
  Label& cella = lblPuntiPC(c);

  if (passo == 2) {
    // The dice of the combination; a crossing-out shows all five dice in white.
    const bool cancellata = cella.Caption() == "0";
    for (int i = 1; i <= 5; ++i) {
      if (cancellata) {
        ShpDado(i).SetBackColor(Colore::Bianco);
      } else if (lblComb(5 * (c - 1) + i).BackColor() == Colore::RossoChiaro) {
        ShpDado(i).SetBackColor(Colore::Ciano);
      } else {
        ShpDado(i).SetVisible(false);
        ImgDado(i).SetVisible(false);
      }
    }
    SuonaEffetto(29);
    lblOraGiocoIo.SetCaption("Ora segno i punti...");
  } else if (passo == 3) {
    cella.SetBackColor(Colore::CianoChiaro);
    SuonaEffetto(8);
  } else if (passo >= 6) {
    ChiudiManchePC(c);
  }
}

void frmVantrice::ChiudiManchePC(int c) {
  Label& cella = lblPuntiPC(c);
  cella.SetBackColor(Colore::VerdeAcqua);
  cella.SetForeColor(Colore::Bianco);
  LiberaCelle(lblPuntiPC, Colore::VerdeAcqua);
  lblNumeroLancio.SetCaption("1");
  lblContaSel.SetCaption("0");
  TmrMarcaPuntiPC.SetEnabled(false);
  lblTurnoDiGioco.SetCaption("H");
  lblOraGiocoIo.SetCaption("");
  for (int i = 1; i <= 5; ++i) {
    ShpDado(i).SetVisible(false);
    ImgDado(i).SetVisible(false);
    ShpDado(i).SetBackColor(Colore::Bianco);
  }

  const SommeFoglio somme = CalcolaSomme(lblPuntiPC);
  lblSommaPC(1).SetCaption(std::to_string(somme.singoli));
  if (somme.bonus == 10 && lblBonusLD.BackColor() == Colore::Bianco) {
    // The computer's first bonus of the match, shown in red for a moment.
    lblBonusLD.SetBackColor(Colore::RossoChiaro);
    lblSommaPC(2).SetBackStyle(BackStyle::Opaque);
    lblSommaPC(2).SetBackColor(Colore::Rosso);
    lblSommaPC(2).SetForeColor(Colore::Bianco);
    TmrBonusLD.SetEnabled(true);
    SuonaEffetto(6);
  }
  lblSommaPC(2).SetCaption(std::to_string(somme.bonus));
  lblSommaPC(3).SetCaption(std::to_string(somme.totale));
  const long vantaggio = Val(lblSommaH(3).Caption()) - Val(lblSommaPC(3).Caption());

  if (!lblAiutini.Caption().empty()) {
    lblAiuto(0).SetCaption("0");
    for (int s = 1; s <= 6; ++s) {
      lblAiuto(s).SetCaption("");
      lblAiuto(s).SetBackColor(Colore::Bianco);
    }
    for (int i = 1; i <= 5; ++i) lblDAiutino(i).SetCaption("");
    lblPrimoSing.SetCaption("");
    lblSecondoSing.SetCaption("");
  }

  const long m = Val(lblManche.Caption()) + 1;
  lblManche.SetCaption(std::to_string(m));
  if (m >= 16) {
    // The fifteenth manche ends the match: no voice, no photo, the panel waits for "OK".
    ConcludiPartita();
    FraPannello(4).SetVisible(true);
    cmdRiazzeraIlGioco.SetFocus();
    return;
  }
  lblScritteVarie(2).SetCaption(
      "Lancia tutti e 5 i dadi cliccando sul pulsante oppure premendo INVIO!");
  lblScritteVarie(21).SetCaption(TestoManche(m));
  cmdLanciaDado.SetPicture(ImmagineInstallazione("Immagini\\01.jpg"));
  if (lblOpz(0).Caption() == "Sì") SuonaEffetto(29 + NumeroCasuale(3));
  lblScritteVarie(22).SetCaption(TestoVantaggio(vantaggio));
  lblScritteVarie(21).SetVisible(true);
  lblScritteVarie(22).SetVisible(true);
  MostraFotoManche();
  AzzeraAnalisiPC();
  cmdLanciaDado.SetVisible(true);
  cmdLanciaDado.SetFocus();
}
