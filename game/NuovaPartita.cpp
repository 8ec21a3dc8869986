// The new match, the "OK" of the end-of-match panel: the board back to the start of a match,
// with the report's values, the photo and music orders and the crossing-out order kept.
#include "game/frmVantrice.h"

void frmVantrice::CollegaEventiFinePartita() {
  cmdRiazzeraIlGioco.OnClick = [this] { cmdRiazzeraIlGioco_Click(); };
  TmrVittoria.OnTimer = [this] { TmrVittoria_Timer(); };
}

void frmVantrice::cmdRiazzeraIlGioco_Click() {
  FraPannello(4).SetVisible(false);
  TmrVittoria.SetEnabled(false);
  lblVitt.SetCaption("0");
  // The animation may have stopped in a blink frame.
  lblScritteVarie(18).SetForeColor(Colore::Nero);
  lblScritteVarie(19).SetForeColor(Colore::Bianco);
  for (int k = 0; k <= 9; ++k) {
    ShpDadiV(k).SetVisible(false);
    ImgVitt(k).SetVisible(false);
  }
  ImgDeco(0).SetVisible(false);

  lblConta.SetCaption("0");
  // The level may change again until the first throw of the match.
  lblOpz(4).SetEnabled(true);

  lblComb.ForEach([](int, Label& cella) { cella.SetBackColor(Colore::Bianco); });
  for (int i = 1; i <= 5; ++i) lblScelta(i).SetBackColor(Colore::Bianco);
  lblScelta(0).SetCaption("");
  lblValoreComb.Azzera();
  lblPresenti.ForEach([](int, Label& conta) {
    conta.SetCaption("0");
    conta.SetBackColor(Colore::Bianco);
  });
  lblCoppiaSola.Azzera();
  lblNumeroCoppie.SetCaption("0");

  for (int i = 0; i <= 1; ++i)
    for (Label* l : {&lblVinte(i), &lblPuntiRecord(i), &lblGiocatori(i), &lblData(i)}) {
      l->SetBackColor(Colore::Bianco);
      l->SetForeColor(Colore::Nero);
    }
  for (ControlArray<Label>* foglio : {&lblPunti, &lblPuntiPC})
    for (int c = 1; c <= 15; ++c) {
      Label& cella = (*foglio)(c);
      cella.SetBackColor(Colore::Bianco);
      cella.SetForeColor(Colore::Nero);
      cella.SetCaption("");
    }
  for (int s = 1; s <= 3; ++s) {
    lblSommaH(s).SetCaption("0");
    lblSommaPC(s).SetCaption("0");
  }
  lblCoppia.Azzera();

  lblNumeroLancio.SetCaption("1");
  cmdLanciaDado.SetPicture(ImmagineInstallazione("Immagini\\01.jpg"));
  cmdLanciaDado.SetVisible(true);
  cmdLanciaDado.SetFocus();
  lblOraGiocoIo.SetCaption("");
  lblScritteVarie(2).SetCaption(
      "Inizia una nuova Partita lanciando tutti e 5 i dadi cliccando sul pulsante!");
  lblManche.SetCaption("1");
  for (Label* l : {&lblVMS, &lblVMA, &lblClick, &lblCoppiaPiùScelta}) l->SetCaption("");
  lblBonusConseguito.SetCaption("No");
  MostraFotoManche();

  // The end-of-match sounds are closed whether they still play or not.
  for (int d : {0, 15, 16}) mmcSuoni(d).SetCommand("Close");
  // Only a music that the end of the match stopped starts again; a running one plays on.
  if (lblOpz(1).Caption() == "Sì" && !TmrMusiche.Enabled()) {
    AvviaBrano();
    TmrMusiche.SetEnabled(true);
  }
  EstraiMancheAiutino();
}
