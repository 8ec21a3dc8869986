// The help manches of each level: none at "Facile", one at "Medio", two at "Difficile".
#include "game/frmVantrice.h"

void frmVantrice::EstraiMancheAiutino() {
  const std::string& livello = lblOpz(4).Caption();
  if (livello == "Facile") {
    lblAiutini.SetCaption("");
    lblAiutini2.SetCaption("");
  } else if (livello == "Medio") {
    lblAiutini.SetCaption(std::to_string(NumeroCasuale(10)));
    lblAiutini2.SetCaption("");
  } else {
    // Any other level draws as "Difficile", the first manche before the second.
    lblAiutini.SetCaption(std::to_string(NumeroCasuale(7)));
    lblAiutini2.SetCaption(std::to_string(NumeroCasuale(5) + 9));
  }
}
