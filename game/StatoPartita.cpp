// The design values of the manche, the turn and the timers.
#include "game/StatoPartita.h"

StatoPartita::StatoPartita() {
  tmrPrimoLancioH.SetName("tmrPrimoLancioH");
  tmrLanciaDadoPC.SetName("tmrLanciaDadoPC");
  TmrMostraDadiPCB.SetName("TmrMostraDadiPCB");
  TmrSelezionaDadiPCB.SetName("TmrSelezionaDadiPCB");
  TmrMarcaPuntiPC.SetName("TmrMarcaPuntiPC");
  TmrBonus.SetName("TmrBonus");
  TmrBonusLD.SetName("TmrBonusLD");
  TmrVittoria.SetName("TmrVittoria");
  TmrMusiche.SetName("TmrMusiche");
  TmrEsci.SetName("TmrEsci");
  TmrScaricaSplash.SetName("TmrScaricaSplash");
  lblManche.SetName("lblManche");
  lblManche.SetCaption("1");
  lblTurnoDiGioco.SetName("lblTurnoDiGioco");
  lblTurnoDiGioco.SetCaption("H");
  lblOraGiocoIo.SetName("lblOraGiocoIo");
  cmdLanciaDado.SetName("cmdLanciaDado");
  lblContaSel.SetName("lblContaSel");
  lblContaSel.SetCaption("0");
  lblVitt.SetName("lblVitt");
  lblVitt.SetCaption("0");
}
