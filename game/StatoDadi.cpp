// The design values of the dice.
#include "game/StatoDadi.h"

StatoDadi::StatoDadi() {
  lblDado.ForEach([](int, Label& l) { l.SetCaption("1"); });
  ShpDado.ForEach([](int, Shape& s) { s.SetBackColor(Colore::Bianco); });
  lblSimboli.ForEach([](int, Label& l) { l.SetCaption("0"); });
  lblConta.SetName("lblConta");
  lblConta.SetCaption("0");
  lblNumeroLancio.SetName("lblNumeroLancio");
  lblNumeroLancio.SetCaption("1");
}
