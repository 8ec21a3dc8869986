// The music of the folder "Musiche": the intro and victory music and the twelve background tracks.
#pragma once

#include "media/Wave.h"

constexpr int kBackgroundTracks = 12;

// The length of background track 1..12 in the game's table of tracks, in whole seconds; the
// game moves on to the next track after it, so each file lasts a little longer.
int BackgroundTrackSeconds(int track);

Samples BackgroundTrack(int track);
Samples IntroAndVictoryMusic();
