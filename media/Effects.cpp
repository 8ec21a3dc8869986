// The sounds of the symbols and the game's effects, each made of a few notes, glides and noise.
#include "media/Effects.h"

#include <cmath>

#include "media/Synth.h"

namespace {

// MIDI note numbers of the notes used below.
constexpr double kG3 = 55, kD4 = 62, kE4 = 64, kF4 = 65, kFSharp4 = 66, kG4 = 67, kA4 = 69,
                 kC5 = 72, kD5 = 74, kE5 = 76, kG5 = 79, kB5 = 83, kC6 = 84, kE6 = 88;

// A partial lists its multiple of the note's frequency, its level and how fast it fades. The
// fading rate rises with the multiple in all these timbres, so a sound turns duller as it rings.
const Timbre kChime{{{1, 1.0, 5}, {2, 0.35, 9}, {3, 0.2, 14}}, 0.002};
// Bells ring with partials that are not whole multiples.
const Timbre kBell{{{1, 1.0, 3.5}, {2.4, 0.5, 6}, {2.76, 0.35, 7}, {5.4, 0.15, 12}}, 0.002};
const Timbre kMarimba{{{1, 1.0, 10}, {3.93, 0.3, 28}}, 0.002};
const Timbre kBlip{{{1, 1.0, 14}, {2, 0.2, 25}}, 0.002};
const Timbre kSoftSine{{{1, 1.0, 4}, {3, 0.08, 8}}, 0.02};
const Timbre kBrass{
    {{1, 1.0, 0.6}, {2, 0.55, 0.8}, {3, 0.35, 1.2}, {4, 0.2, 1.6}, {5, 0.1, 2}}, 0.025, 5.0, 0.004};
// The last value, the vibrato depth, is zero here; DefeatTones raises it on its own copy.
const Timbre kTrombone{
    {{1, 1.0, 0.8}, {2, 0.6, 1.0}, {3, 0.4, 1.4}, {4, 0.2, 2}, {5, 0.1, 3}}, 0.04, 5.5, 0.0};
const Timbre kWoodTick{{{1, 1.0, 160}, {1.52, 0.5, 200}}, 0.0005};
const Timbre kThud{{{1, 1.0, 22}, {2, 0.15, 40}}, 0.001};
const Timbre kLowTone{{{1, 1.0, 7}, {2, 0.4, 10}, {3, 0.2, 14}}, 0.004};

Samples Silence(double seconds) {
  return Samples(static_cast<std::size_t>(SampleCount(seconds)), 0.0f);
}

}  // namespace

// Symbol 2 alone draws on the random numbers, for its pluck. The fixed seed gives the same sound
// on each run.
Samples SymbolSound(int symbol) {
  Samples sound = Silence(0.2);
  SeededRandom random(100 + symbol);
  switch (symbol) {
    case 1:
      AddNote(sound, 0, 0.5, NoteFrequency(kC6), kChime, 0.8);
      break;
    case 2:
      AddPluck(sound, 0, 0.42, NoteFrequency(kA4), 0.9, random);
      break;
    case 3:
      AddNote(sound, 0, 0.35, NoteFrequency(kD5), kMarimba, 0.9);
      break;
    case 4:
      AddNote(sound, 0, 0.6, NoteFrequency(kG4), kBell, 0.7);
      break;
    case 5:
      // The 0.8 lowers the end of the slide by almost four more semitones, to about 790 Hz.
      AddGlide(sound, 0, 0.2, NoteFrequency(kE6), NoteFrequency(kB5) * 0.8, kBlip, 0.8);
      break;
    // Symbol 6, and any number outside 1 to 5, slides up an octave from A4.
    default:
      AddGlide(sound, 0, 0.4, NoteFrequency(kA4), NoteFrequency(kA4 + 12), kSoftSine, 0.8);
      break;
  }
  return sound;
}

Samples ClickSound() {
  Samples sound = Silence(0.04);
  SeededRandom random(7);
  AddNoiseBurst(sound, 0, 0.012, 0.3, 0.9, 400, 0.6, random);
  AddNote(sound, 0, 0.03, 2600, kWoodTick, 0.7);
  return sound;
}

Samples RegistrationDing() {
  Samples sound;
  AddNote(sound, 0, 0.35, NoteFrequency(kB5), kChime, 0.7);
  AddNote(sound, 0.12, 0.55, NoteFrequency(kE6), kChime, 0.8);
  return sound;
}

// Dice in a cup: many small knocks, thick at first and thinning out as the dice settle.
Samples DiceRattle() {
  // The last knock starts by 0.72 s and lasts at most 0.05 s, so 0.8 s holds them all.
  Samples sound = Silence(0.8);
  SeededRandom random(9);
  for (int knock = 0; knock < 34; ++knock) {
    // The power crowds the knocks towards the start: a draw of 0.5 lands at 0.27 s instead of 0.36
    // s. All draws share one generator, so adding or reordering one changes every later knock.
    const double when = 0.72 * std::pow(random.Unit(), 1.4);
    const double loudness = (1.0 - when) * random.Between(0.4, 1.0);
    AddNote(sound, when, 0.03, random.Between(1700, 4200), kWoodTick, 0.5 * loudness);
    AddNoiseBurst(sound, when, 0.01, 0.2, 0.7, 300, 0.25 * loudness, random);
    if (random.Chance(0.3))
      AddNote(sound, when, 0.05, random.Between(550, 900), kWoodTick, 0.4 * loudness);
  }
  return sound;
}

Samples RevealStopTone() {
  Samples sound;
  AddNote(sound, 0, 0.12, NoteFrequency(kD4), kLowTone, 0.6);
  AddNote(sound, 0.1, 0.3, NoteFrequency(kG3), kLowTone, 0.8);
  return sound;
}

Samples DieLanding(int variant) {
  Samples sound = Silence(0.2);
  SeededRandom random(20 + variant);
  // Variant 1 falls from 150 to 67.5 Hz, any other from 120 to 54 Hz.
  const double pitch = variant == 1 ? 150 : 120;
  AddGlide(sound, 0, 0.14, pitch, pitch * 0.45, kThud, 0.9);
  AddNoiseBurst(sound, 0, 0.025, 0.05, 0.35, 120, 0.35, random);
  // The second variant bounces once more before it rests.
  if (variant == 2) AddGlide(sound, 0.075, 0.1, pitch * 0.9, pitch * 0.45, kThud, 0.35);
  return sound;
}

// A low buzz of many harmonics, two of them slightly apart so that it beats.
Samples RefusalDeng() {
  Timbre buzz{{}, 0.003};
  for (int harmonic = 1; harmonic <= 8; ++harmonic)
    buzz.partials.push_back({static_cast<double>(harmonic), 1.0 / harmonic, 4.0 + harmonic});
  Samples sound;
  AddNote(sound, 0, 0.5, 110, buzz, 0.5);
  // The fundamentals beat 1.6 times a second and the eighth harmonics 12.8 times, which roughens
  // the buzz.
  AddNote(sound, 0, 0.5, 111.6, buzz, 0.35);
  return sound;
}

Samples VictoryFanfare() {
  Samples sound;
  const double rising[] = {kG4, kC5, kE5, kG5};
  // Notes start 0.15 s apart but last 0.3 s, so each overlaps the next; the fourth still sounds
  // when the chord enters at 0.62 s.
  for (int step = 0; step < 4; ++step)
    AddNote(sound, 0.15 * step, 0.3, NoteFrequency(rising[step]), kBrass, 0.35);
  for (double note : {kC5, kE5, kG5, kC6})
    AddNote(sound, 0.62, 1.95, NoteFrequency(note), kBrass, 0.28);
  // The sparkles alternate between the octave above C6 and the fifth over that, all within the
  // chord's length.
  for (int sparkle = 0; sparkle < 5; ++sparkle)
    AddNote(sound, 0.7 + 0.22 * sparkle, 0.4, NoteFrequency(kC6 + 12 + (sparkle % 2) * 7), kChime,
            0.12);
  return sound;
}

// A crowd: each clap a short band of noise, the crowd swelling and then dying away.
Samples Applause() {
  constexpr double kSeconds = 2.5;
  Samples sound = Silence(kSeconds);
  SeededRandom random(16);
  for (int clap = 0; clap < 260; ++clap) {
    // Stopping 0.05 s early leaves room for the last clap's 0.03 s.
    const double when = random.Unit() * (kSeconds - 0.05);
    // The smallest of the three wins: a clap at 0.1 s gets 0.4, those from 0.25 to 1.6 s get 1,
    // and one at 2.05 s gets 0.5.
    const double swell = std::min({1.0, when / 0.25, (kSeconds - when) / 0.9});
    AddNoiseBurst(sound, when, 0.03, random.Between(0.08, 0.2), random.Between(0.45, 0.8), 180,
                  swell * random.Between(0.3, 1.0), random);
  }
  return sound;
}

Samples GoSwoosh() {
  Samples sound;
  SeededRandom random(29);
  AddGlide(sound, 0, 0.2, 500, 2000, kSoftSine, 0.6);
  AddNoiseBurst(sound, 0, 0.18, 0.3, 0.6, 12, 0.15, random);
  return sound;
}

// Four falling notes, the last one long and wavering.
Samples DefeatTones() {
  Samples sound;
  const double falling[] = {kG4, kFSharp4, kF4};
  // An octave below the listed notes; 0.38 s notes every 0.4 s leave a short gap between them.
  for (int step = 0; step < 3; ++step)
    AddNote(sound, 0.4 * step, 0.38, NoteFrequency(falling[step] - 12), kTrombone, 0.6);
  // A copy, so that the wavering stays off the three notes before it.
  Timbre lastNote = kTrombone;
  lastNote.vibratoDepth = 0.012;
  AddNote(sound, 1.2, 1.0, NoteFrequency(kE4 - 12), lastNote, 0.6);
  return sound;
}
