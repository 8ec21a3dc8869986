// What the exit did with each data file, for the author panel to tell the player.
#pragma once

#include <string>

struct EsitoFile {
  bool salvato = true;
  // The name under which an old file that the game could not read was kept, or "".
  std::string conservato;
};

struct EsitoSalvataggio {
  EsitoFile dati;     // "Dati.txt", the report
  EsitoFile nome;     // "Nome.txt"
  EsitoFile musiche;  // "Musiche.txt"
};
