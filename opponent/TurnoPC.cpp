// The computer's turn as a chain of timers, so that the player watches every step: the throw,
// each die shown, the analysis and the decision, the dice kept and the others thrown again.
#include "game/CartellaGioco.h"
#include "game/frmVantrice.h"
#include "platform/Val.h"

namespace {

// The rows of the immediate choice, tested in order; a later row that holds replaces an
// earlier one. A row asks for cells registered, one cell scorable and, for an upper category,
// all five dice of its symbol.
struct RigaImmediata {
  int categoria;
  std::initializer_list<int> registrate;
  const char* didascalia;  // the caption the scorable cell must show, or nullptr for any
};

const RigaImmediata kSceltaImmediata[] = {
    {7, {1, 15}, nullptr},
    {9, {11, 4}, nullptr},
    {8, {}, nullptr},
    {11, {}, nullptr},
    {12, {13, 14}, nullptr},
    {13, {14}, nullptr},
    {14, {}, nullptr},
    {1, {}, "5"},
    {15, {}, nullptr},
    {2, {}, "5"},
    {3, {}, "5"},
    {4, {}, "5"},
    {5, {}, "5"},
    {10, {6}, "4"},
    {6, {}, "5"},
};

}  // namespace

void frmVantrice::CollegaEventiTurnoPC() {
  tmrLanciaDadoPC.OnTimer = [this] { tmrLanciaDadoPC_Timer(); };
  TmrMostraDadiPCB.OnTimer = [this] { TmrMostraDadiPCB_Timer(); };
  TmrSelezionaDadiPCB.OnTimer = [this] { TmrSelezionaDadiPCB_Timer(); };
  TmrMarcaPuntiPC.OnTimer = [this] { TmrMarcaPuntiPC_Timer(); };
}

void frmVantrice::tmrLanciaDadoPC_Timer() {
  tmrLanciaDadoPC.SetEnabled(false);
  LanciaDadiPC();
}

void frmVantrice::LanciaDadiPC() {
  SuonaEffetto(9);
  for (int i = 1; i <= 5; ++i)
    if (lblScelta(i).BackColor() == Colore::Bianco)
      lblDado(i).SetCaption(std::to_string(NumeroCasuale(6)));

  // In a help manche the first throw shows the prepared help dice instead.
  if (lblNumeroLancio.Caption() == "1") {
    auto copiaAiutino = [this] {
      if (lblDAiutino(1).Caption().empty()) return;
      for (int i = 1; i <= 5; ++i) lblDado(i).SetCaption(lblDAiutino(i).Caption());
    };
    if (lblOpz(4).Caption() != "Facile" && lblManche.Caption() == lblAiutini.Caption()) {
      ScegliSimboloAiutino();
      copiaAiutino();
    }
    const long manche = Val(lblManche.Caption());
    if (manche >= 10 && manche <= 14 && lblOpz(4).Caption() == "Difficile" &&
        lblManche.Caption() == lblAiutini2.Caption()) {
      ScegliSimboloAiutino2();
      copiaAiutino();
    }
  }

  ContaSimboli();
  ElencaLanciati([this](int i) { return lblScelta(i).BackColor() == Colore::Bianco; });
  for (int i = 1; i <= 5; ++i)
    if (lblScelta(i).BackColor() == Colore::Bianco) {
      ShpDado(i).SetVisible(false);
      ImgDado(i).SetVisible(false);
    }
  if (lblNumeroLancio.Caption() == "1") lblOraGiocoIo.SetCaption("Primo lancio...");
  TmrMostraDadiPCB.SetEnabled(true);
}

void frmVantrice::TmrMostraDadiPCB_Timer() {
  const long k = Val(lblConta.Caption()) + 1;
  lblConta.SetCaption(std::to_string(k));
  if (k <= 6 && !lblSegno(static_cast<int>(k)).Caption().empty()) {
    const int d = static_cast<int>(Val(lblSegno(static_cast<int>(k)).Caption()));
    const std::string& f = lblValoreDado(static_cast<int>(k)).Caption();
    ImgDado(d).SetPicture(ImmagineInstallazione(FileSimbolo(Val(f))));
    ShpDado(d).SetVisible(true);
    ImgDado(d).SetVisible(true);
    if (lblOpz(0).Caption() == "Sì") SuonaEffetto(NumeroCasuale(2) == 1 ? 12 : 13);
    return;
  }

  // The tick after the last die: analyse the dice and decide.
  TmrMostraDadiPCB.SetEnabled(false);
  lblConta.SetCaption("0");
  SuonaEffetto(11);
  AzzeraCoppie();
  ValutaCombinazioniPC();
  AssegnaValoreCombPC();
  ValutaCoppiaSola();
  ValutaCoppiaTerzoDado();
  SceltaImmediataPC();
  if (!lblClick.Caption().empty()) {
    AvviaMarcaPuntiPC();
  } else if (lblNumeroLancio.Caption() != "3") {
    lblNumeroLancio.SetCaption(std::to_string(Val(lblNumeroLancio.Caption()) + 1));
    ScegliDadiQuattroPC();
  } else {
    ScegliCombinazionePC();
  }
}

void frmVantrice::SceltaImmediataPC() {
  auto registrata = [this](int c) { return lblPuntiPC(c).BackColor() == Colore::VerdeAcqua; };
  for (const RigaImmediata& riga : kSceltaImmediata) {
    const Label& cella = lblPuntiPC(riga.categoria);
    if (cella.BackColor() != Colore::RossoChiaro) continue;
    if (riga.didascalia != nullptr && cella.Caption() != riga.didascalia) continue;
    bool tutte = true;
    for (int c : riga.registrate) tutte = tutte && registrata(c);
    if (tutte) lblClick.SetCaption(std::to_string(riga.categoria));
  }
}

void frmVantrice::TmrSelezionaDadiPCB_Timer() {
  const long passo = Val(lblConta.Caption()) + 1;
  lblConta.SetCaption(std::to_string(passo));
  if (passo == 1) {
    // Hold: the kept dice turn teal, the others white.
    for (int i = 1; i <= 5; ++i)
      ShpDado(i).SetBackColor(lblScelta(i).BackColor() == Colore::RossoChiaro ? Colore::VerdeAcqua
                                                                              : Colore::Bianco);
    SuonaEffetto(7);
  } else if (passo == 2) {
    // Take up the dice to throw again.
    for (int i = 1; i <= 5; ++i)
      if (lblScelta(i).BackColor() == Colore::Bianco) {
        ShpDado(i).SetVisible(false);
        ImgDado(i).SetVisible(false);
      }
    SuonaEffetto(29);
  } else {
    lblConta.SetCaption("0");
    TmrSelezionaDadiPCB.SetEnabled(false);
    lblScelta(0).SetCaption("");
    if (lblNumeroLancio.Caption() == "2") lblOraGiocoIo.SetCaption("Secondo lancio...");
    if (lblNumeroLancio.Caption() == "3") lblOraGiocoIo.SetCaption("Terzo lancio...");
    AzzeraCoppie();
    LanciaDadiPC();
  }
}

void frmVantrice::AvviaMarcaPuntiPC() {
  lblContaSel.SetCaption("0");
  TmrMarcaPuntiPC.SetEnabled(true);
}
