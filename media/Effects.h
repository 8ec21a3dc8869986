// The short sounds of the game: the six symbols and the effects of the folder "Suoni".
#pragma once

#include "media/Wave.h"

// A different pitch and timbre for each symbol 1 to 6, so a player learns them by ear.
Samples SymbolSound(int symbol);

Samples ClickSound();
Samples RegistrationDing();
Samples DiceRattle();
Samples RevealStopTone();
// A die landing on the table; variants 1 and 2 alternate so landings do not sound canned.
Samples DieLanding(int variant);
Samples RefusalDeng();
Samples VictoryFanfare();
Samples Applause();
Samples GoSwoosh();
Samples DefeatTones();
