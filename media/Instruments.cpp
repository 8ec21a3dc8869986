// Wavetables, envelopes and soft percussion for the music.
#include "media/Instruments.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "media/Synth.h"

namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;
constexpr double kVibratoHz = 5.0;
// Vibrato grows in over this time, as a player's does, so short notes stay plain.
constexpr double kVibratoOnsetSeconds = 0.35;
// -60 dB, the usual measure of a sound having died away.
constexpr double kSilentFactorLog = 6.9;

}  // namespace

// A level's place in the list is its harmonic number, so zeros hold places: {1.0, 0.0, 0.35}
// sounds harmonics 1 and 3. At least one level must be nonzero, since the table is divided by its
// loudest point.
Wavetable::Wavetable(std::initializer_list<double> harmonicLevels) {
  // One point is kept beyond the cycle: the last repeats the first, closing the wave.
  const int size = static_cast<int>(points_.size()) - 1;
  float loudest = 0;
  for (int i = 0; i <= size; ++i) {
    double value = 0;
    int harmonic = 1;
    for (double level : harmonicLevels) value += level * std::sin(kTwoPi * harmonic++ * i / size);
    points_[static_cast<std::size_t>(i)] = static_cast<float>(value);
    loudest = std::max(loudest, std::abs(static_cast<float>(value)));
  }
  for (float& point : points_) point /= loudest;
}

// The tables and rows are static because the rows point to the tables and callers get a reference.
// They are built once, even when several threads ask first.
const Instrument& InstrumentOf(Voice voice) {
  // Few and falling harmonics keep every voice soft: no buzzing square or saw waves.
  static const Wavetable pure{1.0, 0.12, 0.05};
  static const Wavetable hollow{1.0, 0.0, 0.35, 0.0, 0.15, 0.0, 0.07};
  static const Wavetable warm{1.0, 0.35, 0.12, 0.04};
  static const Wavetable woody{1.0, 0.0, 0.0, 0.22};
  static const Wavetable drawbars{1.0, 0.5, 0.25, 0.12, 0.0, 0.05};
  // The odd harmonics of a triangle wave, at one over their square.
  static const Wavetable triangle{1.0, 0.0, 1.0 / 9, 0.0, 1.0 / 25, 0.0, 1.0 / 49};
  static const Wavetable soft{1.0, 0.25, 0.1};
  static const Wavetable bowed{1.0, 0.35, 0.2, 0.12, 0.08, 0.05};
  static const Wavetable round{1.0, 0.3, 0.08};
  static const Wavetable plucked{1.0, 0.4, 0.2, 0.1, 0.05};
  // Rows must stay in the order of Voice, whose value is the index. The numbers are attack, decay,
  // sustain, release and vibrato depth.
  static const Instrument instruments[] = {
      {&pure, 0.06, 1.5, 0.75, 0.15, 0.006},     // Flute
      {&hollow, 0.04, 1.2, 0.7, 0.12, 0.003},    // Clarinet
      {&warm, 0.004, 0.5, 0.15, 0.35, 0.0},      // ElectricPiano
      {&woody, 0.002, 0.18, 0.0, 0.2, 0.0},      // Marimba
      {&drawbars, 0.02, 2.0, 0.85, 0.1, 0.0},    // Organ
      {&triangle, 0.03, 0.8, 0.6, 0.15, 0.004},  // SoftLead
      {&soft, 0.35, 3.0, 0.8, 0.6, 0.0},         // Pad
      {&bowed, 0.25, 2.5, 0.8, 0.5, 0.002},      // Strings
      {&round, 0.008, 0.5, 0.45, 0.12, 0.0},     // Bass
      {&plucked, 0.003, 0.3, 0.0, 0.6, 0.0},     // Harp
  };
  return instruments[static_cast<int>(voice)];
}

// Adds the note to what `mix` already holds. The mix isn't lengthened: a note starting past its
// end is dropped, and one running over is cut.
void PlayNote(Samples& mix, const Instrument& instrument, double start, double seconds,
              int midiNote, double gain) {
  const int first = SampleCount(start);
  const int available = static_cast<int>(mix.size()) - first;
  if (available <= 0) return;
  const int held = SampleCount(seconds);
  // The release comes after the held time, so a note sounds longer than `seconds`.
  const int count = std::min(held + SampleCount(instrument.release), available);
  const int attack = std::max(1, SampleCount(instrument.attack));
  const auto sustain = static_cast<float>(instrument.sustain);
  // After `decay` seconds the part above the sustain level is down to 37%: a Flute goes from 1
  // towards 0.75 and is then near 0.84.
  const auto decayFactor = static_cast<float>(std::exp(-1.0 / (instrument.decay * kSampleRate)));
  const auto releaseFactor =
      static_cast<float>(std::exp(-kSilentFactorLog / (instrument.release * kSampleRate)));
  // A whole cycle spans the 32 bits of `phase`, so its overflow is exactly the wrap to the next
  // cycle.
  const double step = NoteFrequency(midiNote) / kSampleRate * 4294967296.0;
  const bool wavers = instrument.vibrato > 0;
  const double vibratoTurn = kTwoPi * kVibratoHz / kSampleRate;
  const double vibratoOnset = 1.0 / (kVibratoOnsetSeconds * kSampleRate);
  const auto plainStep = static_cast<std::uint32_t>(step);
  const Wavetable& wave = *instrument.wave;
  float* out = mix.data() + first;
  float aboveSustain = 1.0f;
  float released = 1.0f;
  std::uint32_t phase = 0;
  for (int i = 0; i < count; ++i) {
    float level = sustain + (1.0f - sustain) * aboveSustain;
    aboveSustain *= decayFactor;
    if (i < attack) level *= static_cast<float>(i) / attack;
    // The release scales whatever level the note has reached, so letting go during the attack or
    // decay makes no jump.
    if (i >= held) {
      level *= released;
      released *= releaseFactor;
    }
    out[i] += static_cast<float>(gain) * level * wave.At(phase);
    if (wavers) {
      // The depth grows evenly to its full value: a Flute's 0.006 is 0.003 after 0.175 s.
      const double depth = instrument.vibrato * std::min(1.0, i * vibratoOnset);
      phase += static_cast<std::uint32_t>(step * (1.0 + depth * std::sin(vibratoTurn * i)));
    } else {
      phase += plainStep;
    }
  }
}

void PlayKick(Samples& mix, double start, double gain) {
  const int first = SampleCount(start);
  // A start past the end gives a negative count, and the loop doesn't run.
  const int count = std::min(SampleCount(0.2), static_cast<int>(mix.size()) - first);
  double phase = 0;
  for (int i = 0; i < count; ++i) {
    const double t = static_cast<double>(i) / kSampleRate;
    // The pitch drops from 110 Hz towards 45 and is near 48 after 0.1 s.
    const double hz = 45 + 65 * std::exp(-t * 30);
    mix[static_cast<std::size_t>(first + i)] +=
        static_cast<float>(gain * std::exp(-t * 18) * std::sin(phase));
    // Summing the phase step by step keeps the wave unbroken while its pitch falls.
    phase += kTwoPi * hz / kSampleRate;
  }
}

void PlayShaker(Samples& mix, double start, double gain, SeededRandom& random) {
  const int first = SampleCount(start);
  const int count = std::min(SampleCount(0.05), static_cast<int>(mix.size()) - first);
  float lowPart = 0;
  float level = static_cast<float>(gain);
  const auto fade = static_cast<float>(std::exp(-70.0 / kSampleRate));
  for (int i = 0; i < count; ++i) {
    const float noise = random.Noise();
    // `lowPart` follows the noise by a quarter of the gap per sample, so it holds the slow part
    // that is subtracted below.
    lowPart += 0.25f * (noise - lowPart);
    // Only the high part of the noise: a shaker hiss, not a rumble.
    mix[static_cast<std::size_t>(first + i)] += level * (noise - lowPart);
    level *= fade;
  }
}
