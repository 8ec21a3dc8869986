// The building blocks of the sound effects: notes made of partials, glides, noise and plucks.
#pragma once

#include <vector>

#include "media/SeededRandom.h"
#include "media/Wave.h"

int SampleCount(double seconds);
// Equal temperament with A4 (MIDI note 69) at 440 Hz.
double NoteFrequency(double midiNote);

struct Partial {
  double ratio;  // of the note's frequency; need not be whole (bells)
  double level;
  double decay;  // per second, of the partial's exponential fade; 0 holds it
};

struct Timbre {
  std::vector<Partial> partials;
  double attack = 0.005;    // seconds to full level: short for struck sounds, long for blown ones
  double vibratoRate = 0;   // Hz
  double vibratoDepth = 0;  // fraction of the frequency
};

// Adds a note whose pitch glides exponentially from fromHz to toHz over its length; it ends
// with a short fade, so a cut note never clicks. The sound grows to hold it.
void AddGlide(Samples& sound, double start, double seconds, double fromHz, double toHz,
              const Timbre& timbre, double gain);
void AddNote(Samples& sound, double start, double seconds, double hz, const Timbre& timbre,
             double gain);

// Adds noise through two one-pole filters: brightness (0..1) is how high the band reaches,
// lowCut (0..1) how much of its low end is taken away. It fades at `decay` per second.
void AddNoiseBurst(Samples& sound, double start, double seconds, double lowCut, double brightness,
                   double decay, double gain, SeededRandom& random);

// Adds a plucked string (Karplus-Strong): a burst of noise circulating in a delay of one period.
void AddPluck(Samples& sound, double start, double seconds, double hz, double gain,
              SeededRandom& random);
