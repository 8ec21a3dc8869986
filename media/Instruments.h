// The instruments of the music: wavetable voices with envelopes, and a soft kick and shaker.
#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>

#include "media/SeededRandom.h"
#include "media/Wave.h"

// One cycle of a tone made of harmonics, read at any pitch by a 32-bit phase counter. A table
// costs one lookup per sample where summing sines would cost one sine per harmonic.
class Wavetable {
 public:
  explicit Wavetable(std::initializer_list<double> harmonicLevels);
  float At(std::uint32_t phase) const {
    const std::uint32_t index = phase >> kFractionBits;
    const float fraction = static_cast<float>(phase & kFractionMask) * kFractionScale;
    return points_[index] + (points_[index + 1] - points_[index]) * fraction;
  }

 private:
  static constexpr int kIndexBits = 11;
  static constexpr int kFractionBits = 32 - kIndexBits;
  static constexpr std::uint32_t kFractionMask = (1u << kFractionBits) - 1;
  static constexpr float kFractionScale = 1.0f / (1u << kFractionBits);
  std::array<float, (1 << kIndexBits) + 1> points_;
};

struct Instrument {
  const Wavetable* wave;
  double attack;   // seconds to full level
  double decay;    // seconds for the level to fall by a factor e toward the sustain
  double sustain;  // the level held while the note lasts, 0..1
  double release;  // seconds of fading after the note's end
  double vibrato;  // depth as a fraction of the frequency, 0 for none
};

enum class Voice {
  Flute,
  Clarinet,
  ElectricPiano,
  Marimba,
  Organ,
  SoftLead,
  Pad,
  Strings,
  Bass,
  Harp
};

const Instrument& InstrumentOf(Voice voice);

// The note is cut at the end of the mix rather than growing it: a track has a fixed length.
void PlayNote(Samples& mix, const Instrument& instrument, double start, double seconds,
              int midiNote, double gain);
void PlayKick(Samples& mix, double start, double gain);
void PlayShaker(Samples& mix, double start, double gain, SeededRandom& random);
