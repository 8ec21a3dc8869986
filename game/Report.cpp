// The design values of the report.
#include "game/Report.h"

Report::Report() {
  for (int i = 0; i <= 1; ++i) {
    lblVinte(i).SetCaption("0");
    lblPuntiRecord(i).SetCaption("0");
    lblData(i).SetCaption("- - -");
  }
  lblGiocatori(0).SetCaption("Vantrice");
  lblPartiteGiocate.SetName("lblPartiteGiocate");
  lblPartiteGiocate.SetCaption("0");
  lblPuntiComplessiviLD.SetName("lblPuntiComplessiviLD");
  lblPuntiComplessiviLD.SetCaption("0");
  lblPuntiComplessiviH.SetName("lblPuntiComplessiviH");
  lblPuntiComplessiviH.SetCaption("0");
  lblMediaLD.SetName("lblMediaLD");
  lblMediaH.SetName("lblMediaH");
}
