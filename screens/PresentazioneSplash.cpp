// The start screen's slide show: the dice turn, the photos change, the countdown runs down.
#include <string>

#include "platform/Val.h"
#include "screens/frmSplashVantrice.h"

namespace {

// The caption's number plus one, back to `primo` once it passes `ultimo`.
void Avanza(Label& contatore, int primo, int ultimo) {
  long n = Val(contatore.Caption()) + 1;
  if (n > ultimo) n = primo;
  contatore.SetCaption(std::to_string(n));
}

}  // namespace

void frmSplashVantrice::EstraiOrdineFoto() {
  // A photo already placed is drawn again, until every photo has its place.
  for (;;) {
    const int k = NumeroCasuale(15);
    if (lblNumeri(k).BackColor() != Colore::Bianco) continue;
    lblNumeri(k).SetBackColor(Colore::Rosso);
    const long posto = Val(lblNumeri(0).Caption());
    lblFoto(static_cast<int>(posto)).SetCaption(lblNumeri(k).Caption());
    lblNumeri(0).SetCaption(std::to_string(posto + 1));
    if (posto + 1 == 16) break;
  }
  // The marks are left ready for another drawing.
  for (int k = 1; k <= 15; ++k) lblNumeri(k).SetBackColor(Colore::Bianco);
  lblNumeri(0).SetCaption("1");
}

void frmSplashVantrice::TmrImmagini_Timer() {
  Avanza(lblContaImmagini, 1, 6);
  Avanza(lblContaFoto, 1, 15);
  Avanza(lblFotoCambiata, 0, 4);
  lblMusica.SetCaption(std::to_string(Val(lblMusica.Caption()) - 1));

  // Every die steps one symbol down on each tick, from 1 back round to 6.
  const long passo = Val(lblContaImmagini.Caption());
  for (int j = 0; j <= 4; ++j) {
    const long resto = ((j - passo) % 6 + 6) % 6;
    ImgDadoSplash(j).SetPicture(ImmagineSimbolo(static_cast<int>(resto) + 1));
  }

  const long foto = Val(lblFoto(static_cast<int>(Val(lblContaFoto.Caption()))).Caption());
  if (foto >= 1 && foto <= 15)
    ImgCalvessa(static_cast<int>(Val(lblFotoCambiata.Caption())))
        .SetPicture(FotoCitta(static_cast<int>(foto)));

  if (Val(lblMusica.Caption()) == 0) {
    TmrImmagini.SetEnabled(false);
    PassaAlGioco();
  }
}
