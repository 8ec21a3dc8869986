// The reset of the report: "RESET" asks, "Sì" clears wins, records, averages and totals.
#include "game/frmVantrice.h"

void frmVantrice::lblReset_Click() {
  SuonaEffetto(7);
  FraReset.SetVisible(true);
}

// Each answer is a caption over its box: "Sì" is (2) over (0), "No" is (3) over (1).
void frmVantrice::lblPulsanteReset_Click(int i) {
  SuonaEffetto(7);
  if (i == 0 || i == 2) {
    // An empty record counts as 0 at the next end of a match, so that match sets both.
    for (int g = 0; g <= 1; ++g) {
      lblVinte(g).SetCaption("0");
      lblPuntiRecord(g).SetCaption("");
      lblData(g).SetCaption("- - -");
    }
    lblMediaLD.SetCaption("");
    lblMediaH.SetCaption("");
    lblPartiteGiocate.SetCaption("0");
    lblPuntiComplessiviLD.SetCaption("0");
    lblPuntiComplessiviH.SetCaption("0");
  }
  FraReset.SetVisible(false);
}
