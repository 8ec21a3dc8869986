// The computer's keep values of pairs: a pair kept alone, or kept with one die of another symbol.
#include "game/frmVantrice.h"
#include "opponent/PesiCoppie.h"
#include "platform/Val.h"

void frmVantrice::AzzeraCoppie() {
  for (int k = 1; k <= 30; ++k) lblCoppia(k) = 0.0f;
}

void frmVantrice::ValutaCoppiaSola() {
  auto libera = [this](int c) { return lblPuntiPC(c).BackColor() != Colore::VerdeAcqua; };
  for (int s = 1; s <= 6; ++s) {
    if (Val(lblSimboli(s).Caption()) != 2) {
      lblCoppiaSola(s) = 0.0f;
      continue;
    }
    // Summed in single precision, in the table's order, so the value is the same on every run.
    float valore = 0.0f;
    for (const PesoCategoria& p : kPesiCoppiaSola[s])
      if (libera(p.categoria)) valore += p.peso;
    lblCoppiaSola(s) = SetteCifre(valore);
  }
}

void frmVantrice::ValutaCoppiaTerzoDado() {
  auto libera = [this](int c) { return lblPuntiPC(c).BackColor() != Colore::VerdeAcqua; };
  for (int s = 1; s <= 6; ++s) lblTerzoDado(s).SetBackColor(Colore::Bianco);
  for (int x = 1; x <= 6; ++x) {
    if (Val(lblSimboli(x).Caption()) != 2) continue;
    for (int i = 1; i <= 5; ++i) {
      const long faccia = Val(lblDado(i).Caption());
      if (faccia >= 1 && faccia <= 6)
        lblTerzoDado(static_cast<int>(faccia)).SetBackColor(Colore::RossoChiaro);
    }
    for (int y = 1; y <= 6; ++y) {
      if (y == x || lblTerzoDado(y).BackColor() != Colore::RossoChiaro) continue;
      const int k = IndiceCoppia(x, y);
      const PesiTerzoDado& pesi = kPesiTerzoDado[k];
      // The pair's own category first, then the other upper ones, then the lower ones: the order
      // of the sum fixes its last digit.
      float valore = libera(y) ? kInizioTerzoDado : 0.0f;
      if (libera(x)) valore += pesi.categoria[x];
      for (int c = 1; c <= 6; ++c)
        if (c != x && libera(c)) valore += pesi.categoria[c];
      for (int c = 7; c <= 13; ++c)
        if (pesi.categoria[c] != 0.0f && libera(c)) valore += pesi.categoria[c];
      lblCoppia(k) = SetteCifre(valore);
    }
  }
}
