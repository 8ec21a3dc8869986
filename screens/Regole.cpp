// The rules panel: the arrows turn the four pages round, on the release of the mouse.
#include <string>

#include "game/frmVantrice.h"
#include "platform/Val.h"
#include "screens/PagineRegole.h"

// Turns the rules pages: the press lights an arrow, the release restores it and shows the page
// computed from the number kept in lblRegole(0).
void frmVantrice::lblRegole_MouseDown(int i) {
  if (i == 0) return;
  lblRegole(i).SetBackColor(Colore::Rosso);
  lblRegole(i).SetForeColor(Colore::Bianco);
}

void frmVantrice::lblRegole_MouseUp(int i) {
  if (i == 0) return;
  lblRegole(i).SetBackColor(Colore::Bianco);
  lblRegole(i).SetForeColor(Colore::Nero);
  SuonaEffetto(7);
  const long pagina = Val(lblRegole(0).Caption());
  // From page 4 ">" gives 1 and from page 1 "<" gives 4; a number outside 1 to 4 also lands on 1
  // or 4, which keeps the table index valid.
  const long nuova = i == 1 ? (pagina >= 4 || pagina < 1 ? 1 : pagina + 1)
                            : (pagina <= 1 || pagina > 4 ? 4 : pagina - 1);
  lblRegole(0).SetCaption(std::to_string(nuova));
  lblScritteVarie(12).SetCaption(kPagineRegole[nuova - 1].titolo);
  lblScritteVarie(8).SetCaption(kPagineRegole[nuova - 1].testo);
}
