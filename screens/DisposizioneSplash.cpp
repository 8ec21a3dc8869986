// Where each control of the start screen stands and how it looks, on the design screen of
// 15360 x 11520 twips, in paint order (what comes later lies on top).
#include "game/Posa.h"
#include "screens/frmSplashVantrice.h"

using namespace posa;

namespace {

const Colore kSfondo{78, 156, 203};
const Colore kGialloChiaro{255, 255, 128};
const Colore kGrigio{128, 128, 128};

}  // namespace

void frmSplashVantrice::Disponi() {
  SetBackColor(kSfondo);
  SetShowInTaskbar(false);
  Contorno(*this, Cornice, 353, 353, 14655, 10815, ShapeKind::Rectangle, kGialloChiaro, 3);
  Casella(*this, lblSplash(1), 3713, 160, 7935, 495, Arial(18), kSfondo, kGialloChiaro);
  lblSplash(1).SetCaption("Il gioco dei dadi della città");

  // The top row of photos, left to right, then the title over them.
  Figura(*this, ImgCalvessa(2), 960, 960, 4335, 1935);
  Figura(*this, ImgCalvessa(0), 5520, 960, 4335, 1935);
  Figura(*this, ImgCalvessa(3), 10080, 960, 4335, 1935);
  Scritta(*this, lblSplash(2), 480, 3840, 14415, 1455, Times(54), kGialloChiaro);
  lblSplash(2).SetCaption("Calvessa Vantrice");

  // Each die: its shadow at the back, the white tile, the picture in front.
  const float sinistre[] = {2393, 4553, 6713, 8873, 11033};
  for (int j = 0; j <= 4; ++j)
    Piastra(*this, ShpDadoSplash(j + 5), sinistre[j] + 127, 5640, 1935, 1935,
            ShapeKind::RoundedSquare, kGrigio);
  for (int j = 0; j <= 4; ++j)
    Piastra(*this, ShpDadoSplash(j), sinistre[j], 5520, 1935, 1935, ShapeKind::RoundedSquare,
            Colore::Bianco);
  const float sinistreFigure[] = {2513, 4680, 6840, 9000, 11160};
  for (int j = 0; j <= 4; ++j) Figura(*this, ImgDadoSplash(j), sinistreFigure[j], 5640, 1695, 1695);

  Figura(*this, ImgCalvessa(4), 960, 8640, 4335, 1935);
  Figura(*this, ImgCalvessa(1), 10080, 8640, 4335, 1935);

  Posa(*this, TxtNomeGiocatore, 6413, 9075, 2535, 450);
  TxtNomeGiocatore.SetFont(Times(14.25f));
  TxtNomeGiocatore.SetForeColor(Colore::Nero);
  TxtNomeGiocatore.SetAlignment(Alignment::Center);
  Scritta(*this, lblSplash(0), 5873, 9675, 3615, 735, Arial(12), kGialloChiaro);
  lblSplash(0).SetCaption("Digita il tuo nome nella casella di testo e poi premi INVIO!");
  Casella(*this, lblSplash(3), 1073, 11040, 13215, 375, Times(11.25f), kSfondo, kGialloChiaro);
  lblSplash(3).SetCaption("Vantrice - un gioco di dadi contro il computer, per un giocatore");
}
