// The human's score sheet: the categories his dice score and his sums.
#include "game/TabellaCategorie.h"
#include "game/frmVantrice.h"

void frmVantrice::MostraCombinazioniH() {
  // The throw has already put every free cell back to white and empty, so only the cells the
  // dice score change colour; the others show "0", the points a crossing-out would register.
  ProponiCategorie(lblPunti, LeggiSimboli(lblSimboli), Colore::Verde);
}

void frmVantrice::CalcolaSommeH() {
  // Only registered cells hold a caption here: the registration clears every proposal first.
  const SommeFoglio somme = CalcolaSomme(lblPunti);
  lblSommaH(1).SetCaption(std::to_string(somme.singoli));
  // Below 18 the bonus keeps the "0" it has had since the match began; once reached it stays.
  if (somme.bonus > 0) lblSommaH(2).SetCaption(std::to_string(somme.bonus));
  lblSommaH(3).SetCaption(std::to_string(somme.totale));
}
