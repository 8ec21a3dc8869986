// The victory animation: the ring of dice turns a face every two frames and the panel's texts
// blink out three times in each cycle of twelve frames.
#include "game/CartellaGioco.h"
#include "game/frmVantrice.h"
#include "platform/Val.h"

namespace {

// The panel's own background: in a blink frame the texts vanish into it.
const Colore kAzzurroPannello{127, 179, 237};

enum class Testi { Intatti, Normali, NormaliSenzaDecorazione, Spenti };

Testi TestiDelFotogramma(long f) {
  switch (f) {
    case 1:
      return Testi::NormaliSenzaDecorazione;
    case 3:
    case 6:
    case 12:
      return Testi::Normali;
    case 2:
    case 5:
    case 11:
      return Testi::Spenti;
    default:
      return Testi::Intatti;
  }
}

}  // namespace

void frmVantrice::TmrVittoria_Timer() {
  const long prima = Val(lblVitt.Caption());
  const long f = prima == 12 ? 1 : prima + 1;
  lblVitt.SetCaption(std::to_string(f));

  const Testi testi = TestiDelFotogramma(f);
  if (testi != Testi::Intatti) {
    const bool spenti = testi == Testi::Spenti;
    lblScritteVarie(19).SetForeColor(spenti ? kAzzurroPannello : Colore::Bianco);
    lblScritteVarie(18).SetForeColor(spenti ? kAzzurroPannello : Colore::Nero);
    if (testi != Testi::NormaliSenzaDecorazione) ImgDeco(0).SetVisible(!spenti);
  }

  if (f % 2 == 0) return;
  // Every second frame the faces move one place: down the left column, up the right one.
  const long primaFaccia = ((-(f - 1) / 2) % 6 + 6) % 6 + 1;
  for (int k = 0; k <= 9; ++k) {
    const long faccia = (primaFaccia - 1 + k % 5) % 6 + 1;
    ImgVitt(k).SetPicture(ImmagineInstallazione(FileSimbolo(faccia)));
  }
}
