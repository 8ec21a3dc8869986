// The four spoken words of the game, said in Italian by espeak-ng when it is installed.
#pragma once

#include <QString>
#include <vector>

#include "media/Wave.h"

// The phrase as espeak-ng says it, or, with no synthesiser (or a failed one), a short tune of the
// given MIDI notes, one per syllable, that lasts about as long.
Samples SpokenPhrase(const QString& italianText, const std::vector<double>& syllableNotes);

// The sound without its quiet tail (the synthesiser pads its speech with a third of a second of
// silence), fading out so that it ends within the given seconds: for a sound that the game cuts
// off when its window closes.
Samples EndingWithin(Samples sound, double seconds);
