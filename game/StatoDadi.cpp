// The design values of the dice.
#include "game/StatoDadi.h"

#include <string>

#include "platform/Val.h"

StatoDadi::StatoDadi() {
  lblDado.ForEach([](int, Label& l) { l.SetCaption("1"); });
  ShpDado.ForEach([](int, Shape& s) { s.SetBackColor(Colore::Bianco); });
  lblSimboli.ForEach([](int, Label& l) { l.SetCaption("0"); });
  lblConta.SetName("lblConta");
  lblConta.SetCaption("0");
  lblNumeroLancio.SetName("lblNumeroLancio");
  lblNumeroLancio.SetCaption("1");
}

void StatoDadi::ContaSimboli() {
  int conta[7] = {};
  for (int i = 1; i <= 5; ++i) {
    const long faccia = Val(lblDado(i).Caption());
    if (faccia >= 1 && faccia <= 6) ++conta[faccia];
  }
  for (int s = 1; s <= 6; ++s) lblSimboli(s).SetCaption(std::to_string(conta[s]));
}

void StatoDadi::ElencaLanciati(const std::function<bool(int)>& lanciato) {
  for (int k = 1; k <= 5; ++k) {
    lblSegno(k).SetCaption("");
    lblValoreDado(k).SetCaption("");
  }
  int k = 0;
  for (int i = 1; i <= 5; ++i) {
    if (!lanciato(i)) continue;
    ++k;
    lblSegno(k).SetCaption(std::to_string(i));
    lblValoreDado(k).SetCaption(lblDado(i).Caption());
  }
  lblConta.SetCaption("0");
}
