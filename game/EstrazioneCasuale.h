// The one random draw of the game, shared by the start screen and the main window.
#pragma once

struct Services;

// A whole number from 1 to n, from the generator and the minute and second of the clock.
int EstrazioneCasuale(Services& services, int n);
