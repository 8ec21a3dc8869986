// The photo of each manche: its order, drawn once per run, and its showing.
#include "screens/FotoManche.h"

#include "game/CartellaGioco.h"
#include "game/frmVantrice.h"
#include "platform/Val.h"
#include "screens/OrdineCasuale.h"

namespace {
// Draws an order for the fifteen photos and shows the one that belongs to the current manche. The
// order is kept in the captions of lblOrdine: the manche number picks a label, and its caption is
// the photo number.
const Colore kVerdeScuro{0, 64, 0};
const Colore kGialloChiaro{255, 255, 128};
}  // namespace

// Rows follow the photo numbers, photo k at row k - 1, so reordering them would put captions under
// the wrong pictures.
const FotoCitta kFotoCitta[15] = {
    {"Calvessa dall'alto, in una mattina serena", Colore::Bianco},
    {"Il porto con le barche dei pescatori", Colore::Bianco},
    {"La piazza grande e la sua fontana", Colore::Rosso},
    {"Il campanile sopra i tetti", Colore::Bianco},
    {"Il ponte vecchio sul fiume", Colore::Rosso},
    {"Le colline e le vigne intorno alla città", Colore::Bianco},
    {"Calvessa di notte", Colore::Bianco},
    {"La neve sui tetti", kVerdeScuro},
    {"La cattedrale", Colore::Bianco},
    {"Il mercato del sabato", Colore::Bianco},
    {"Il tramonto sui tetti", kGialloChiaro},
    {"Il parco e i suoi alberi", Colore::Bianco},
    {"La passeggiata sul lungomare", Colore::Bianco},
    {"Il castello", Colore::Bianco},
    {"I fuochi d'artificio sulla città", Colore::Bianco},
};

// The old order is cleared before a new one is drawn.
void frmVantrice::NuovoOrdineFoto() {
  AzzeraOrdine(lblImmagini, lblOrdine, 15);
  EstraiOrdineFotoManche();
}

void frmVantrice::EstraiOrdineFotoManche() {
  EstraiOrdine([this](int n) { return NumeroCasuale(n); }, lblImmagini, lblOrdine, 15, 0);
}

void frmVantrice::MostraFotoManche() {
  const long m = Val(lblManche.Caption());
  // Outside 1 to 15 the picture and caption stay as they were.
  if (m < 1 || m > 15) return;
  const long k = Val(lblOrdine(static_cast<int>(m)).Caption());
  if (k < 1 || k > 15) return;
  // If lblOrdine(4) holds 9, manche 4 shows photo 9 with row 8, "La cattedrale".
  ImgPanorami.SetPicture(ImmagineInstallazione(FileFoto(k)));
  lblScritteVarie(28).SetCaption(kFotoCitta[k - 1].didascalia);
  lblScritteVarie(28).SetForeColor(kFotoCitta[k - 1].colore);
}
