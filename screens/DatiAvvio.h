// What the start screen finds and reads before the game: its install root, the player's name
// with its initial, the music option of the last run, and the device of the intro music.
#pragma once

#include "platform/Label.h"
#include "platform/SoundDevice.h"
#include "platform/TextBox.h"

struct DatiAvvio {
  DatiAvvio();

  Label lblDir;              // the start screen's own install root, "" when none holds the game
  TextBox TxtNomeGiocatore;  // the name box: what the player types is his name
  Label lblIniziale;         // the first character of the name, taken at the hand-over
  Label lblMusiche;          // "Musiche.txt" as the last run left it; only the intro reads it
  SoundDevice mmcAllarme;    // the intro music, apart from the board's sound table
};
