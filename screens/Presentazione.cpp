// The slide show's counters and photo order at their design values.
#include "screens/Presentazione.h"

#include <string>

// Sets the advancing counters one step back, since TmrImmagini_Timer moves them before use, and
// the photo marks ready for drawing; 63 ticks of 825 ms last about 52 seconds.
Presentazione::Presentazione() {
  lblContaImmagini.SetName("lblContaImmagini");
  lblContaImmagini.SetCaption("0");
  lblContaFoto.SetName("lblContaFoto");
  lblContaFoto.SetCaption("5");
  lblFotoCambiata.SetName("lblFotoCambiata");
  lblFotoCambiata.SetCaption("-1");
  lblMusica.SetName("lblMusica");
  lblMusica.SetCaption("63");
  TmrImmagini.SetName("TmrImmagini");
}

OrdineFotoSplash::OrdineFotoSplash() {
  lblNumeri.ForEach([](int k, Label& segno) {
    segno.SetBackColor(Colore::Bianco);
    segno.SetCaption(std::to_string(k));
  });
  // Comes after the loop, which writes "0" here too; the drawing fills from position 1.
  lblNumeri(0).SetCaption("1");
}
