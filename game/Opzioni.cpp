// The design values of the options.
#include "game/Opzioni.h"

Opzioni::Opzioni() {
  const char* values[] = {"Sì", "Sì", "Normale", "Sì", "Medio"};
  const char* captions[] = {
      "Suoni:", "Musiche:", "Velocità gioco:", "Simboli:", "Livello di gioco:"};
  for (int i = 0; i <= 4; ++i) {
    lblOpz(i).SetCaption(values[i]);
    lblOpzione(i).SetCaption(captions[i]);
  }
}
