// The human's throws: drawing the free dice, revealing them one per tick, holding dice.
#include <string>

#include "game/CartellaGioco.h"
#include "game/TabellaCategorie.h"
#include "game/frmVantrice.h"
#include "platform/Val.h"

namespace {

const char* const kSuggerimentoSecondoLancio =
    "Prima di effettuare un secondo lancio, se vuoi, puoi 'bloccare' quei dadi che non desideri "
    "rilanciare cliccandoci sopra (oppure non proseguire con i lanci registrando subito il "
    "punteggio).";
const char* const kSuggerimentoTerzoLancio =
    "Prima di effettuare il terzo ed ultimo lancio, se vuoi, puoi 'bloccare' quei dadi che non "
    "desideri rilanciare cliccandoci sopra (oppure non proseguire il lancio registrando subito il "
    "punteggio).";
const char* const kSuggerimentoRegistra =
    "Scegli ora una delle combinazioni che ritieni più opportuna cliccando, nella tabella, sopra "
    "la relativa casellina (puoi anche cliccare su un riquadro a zero punti)!";

}  // namespace

void frmVantrice::CollegaEventiTurnoUmano() {
  cmdLanciaDado.OnClick = [this] { cmdLanciaDado_Click(); };
  tmrPrimoLancioH.OnTimer = [this] { tmrPrimoLancioH_Timer(); };
  ImgDado.OnClick([this](int i) { ImgDado_Click(i); });
  // lblPunti(0) is only the scratch copy of a registration, never a cell to click.
  for (int c = 1; c <= 15; ++c) lblPunti(c).OnClick = [this, c] { lblPunti_Click(c); };
  TmrBonus.OnTimer = [this] { TmrBonus_Timer(); };
  TmrBonusLD.OnTimer = [this] { TmrBonusLD_Timer(); };
}

void frmVantrice::cmdLanciaDado_Click() {
  // The button is hidden whenever a throw is not the human's to make; the handler holds to the
  // same rule, so that a stray press never withdraws his proposals or throws a fourth time.
  const std::string lancio = lblNumeroLancio.Caption();
  if (lblTurnoDiGioco.Caption() != "H" || tmrPrimoLancioH.Enabled()) return;
  if (lancio != "1" && lancio != "2" && lancio != "3") return;

  lblScritteVarie(21).SetCaption("");
  LiberaCelle(lblPunti, Colore::Verde);
  SuonaEffetto(9);
  // The level cannot change once the match is under way.
  if (lblManche.Caption() == "1") lblOpz(4).SetEnabled(false);

  for (int i = 1; i <= 5; ++i)
    if (ShpDado(i).BackColor() == Colore::Bianco)
      lblDado(i).SetCaption(std::to_string(NumeroCasuale(6)));
  // Held dice count as much as the thrown ones.
  ContaSimboli();
  ElencaLanciati([this](int i) { return ShpDado(i).BackColor() == Colore::Bianco; });
  for (int i = 1; i <= 5; ++i) {
    if (ShpDado(i).BackColor() != Colore::Bianco) continue;
    ImgDado(i).SetPicture(Picture{});
    ShpDado(i).SetVisible(false);
    ImgDado(i).SetVisible(false);
  }
  tmrPrimoLancioH.SetEnabled(true);

  // The hint and the button come back when the reveal is over, already set for what follows.
  lblScritteVarie(2).SetVisible(false);
  cmdLanciaDado.SetVisible(false);
  if (lancio == "1") {
    lblNumeroLancio.SetCaption("2");
    lblScritteVarie(2).SetCaption(kSuggerimentoSecondoLancio);
    cmdLanciaDado.SetPicture(ImmagineInstallazione("Immagini\\02.jpg"));
    lblScritteVarie(21).SetVisible(false);
    lblScritteVarie(22).SetVisible(false);
  } else if (lancio == "2") {
    lblNumeroLancio.SetCaption("3");
    lblScritteVarie(2).SetCaption(kSuggerimentoTerzoLancio);
    cmdLanciaDado.SetPicture(ImmagineInstallazione("Immagini\\03.jpg"));
  } else {
    lblNumeroLancio.SetCaption("4");
    lblScritteVarie(2).SetCaption(kSuggerimentoRegistra);
  }
}

void frmVantrice::tmrPrimoLancioH_Timer() {
  const int passo = static_cast<int>(Val(lblConta.Caption())) + 1;
  lblConta.SetCaption(std::to_string(passo));

  if (passo >= 6 || lblSegno(passo).Caption().empty()) {
    lblConta.SetCaption("0");
    tmrPrimoLancioH.SetEnabled(false);
    lblScritteVarie(2).SetVisible(true);
    if (lblNumeroLancio.Caption() != "4") {
      cmdLanciaDado.SetVisible(true);
      cmdLanciaDado.SetFocus();
    } else {
      // No throw is left: nothing is held any more, the human only registers.
      for (int i = 1; i <= 5; ++i) ShpDado(i).SetBackColor(Colore::Bianco);
    }
    SuonaEffetto(7);
    MostraCombinazioniH();
    return;
  }

  const int posto = static_cast<int>(Val(lblSegno(passo).Caption()));
  const int simbolo = static_cast<int>(Val(lblValoreDado(passo).Caption()));
  ImgDado(posto).SetPicture(ImmagineInstallazione(FileSimbolo(simbolo)));
  ShpDado(posto).SetVisible(true);
  ImgDado(posto).SetVisible(true);
  if (lblOpz(0).Caption() == "Sì") {
    if (lblOpz(3).Caption() == "Sì")
      SuonaEffetto(simbolo);
    else
      SuonaEffetto(NumeroCasuale(2) == 1 ? 12 : 13);
  }
}

void frmVantrice::ImgDado_Click(int i) {
  // Dice can be held only between throws of the human's own turn, once he has seen them.
  const std::string& lancio = lblNumeroLancio.Caption();
  if (lblTurnoDiGioco.Caption() != "H" || tmrPrimoLancioH.Enabled()) return;
  if (lancio != "2" && lancio != "3") return;
  const bool libero = ShpDado(i).BackColor() == Colore::Bianco;
  ShpDado(i).SetBackColor(libero ? Colore::Verde : Colore::Bianco);
  SuonaEffetto(7);
}
