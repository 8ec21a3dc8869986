// The manche, the turn, the message lines, the throw button and the timers of the game.
#pragma once

#include "platform/CommandButton.h"
#include "platform/ControlArray.h"
#include "platform/Label.h"
#include "platform/Timer.h"

// The timers of the main window, all disabled at design; an enabled timer is a sequence in
// progress, stopped by its own handler before the next one starts.
struct TabellaTimer {
  Timer tmrPrimoLancioH{650};      // reveal of the human's dice (speed)
  Timer tmrLanciaDadoPC{1300};     // the computer's first throw
  Timer TmrMostraDadiPCB{600};     // reveal and analysis of the computer's dice (speed)
  Timer TmrSelezionaDadiPCB{600};  // the computer keeps dice and throws again
  Timer TmrMarcaPuntiPC{650};      // the computer's registration (speed)
  Timer TmrBonus{3500};            // end of the human's bonus message
  Timer TmrBonusLD{2000};          // end of the computer's bonus highlight
  Timer TmrVittoria{200};          // the victory animation
  Timer TmrMusiche{1000};          // one second of the background music
  Timer TmrEsci{800};              // the way to the author panel
  Timer TmrScaricaSplash{1000};    // unloads the start screen
};

struct StatoPartita : TabellaTimer {
  StatoPartita();

  Label lblManche;        // "1" to "15"; "16" once the match is over
  Label lblTurnoDiGioco;  // "H" or "PC"
  Label lblOraGiocoIo;    // the computer's status line
  // The texts of the board and of its panels; (2) the hint line, (21) the manche line,
  // (22) the lead line.
  ControlArray<Label> lblScritteVarie{"lblScritteVarie", 0, 30};
  CommandButton cmdLanciaDado;  // the human's throw button
  Label lblContaSel;            // step counter of the computer's registration
  Label lblVitt;                // frame counter of the victory animation
};
