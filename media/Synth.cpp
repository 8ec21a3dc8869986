// Notes, glides, noise and plucks for the sound effects.
#include "media/Synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// Synthesises sounds straight into a caller's buffer, adding to what is already there, so effects
// are layered by calling one function after another. Each sound turns its times into sample
// counts, gets its stretch of the buffer from Span, which lengthens it when needed, and then
// computes one sample after another. A plain note is a glide between two equal frequencies. Noise
// and plucks draw from the caller's generator, so the order of those calls affects the result.
constexpr double kTwoPi = 2 * std::numbers::pi;
// Long enough to hide the step of a cut wave, short enough not to soften a click.
constexpr double kEndFadeSeconds = 0.008;

// Samples added at the end are silent. The pointer lasts only until the buffer grows again, so
// each sound asks for its own.
float* Span(Samples& sound, int first, int count) {
  if (sound.size() < static_cast<std::size_t>(first + count))
    sound.resize(static_cast<std::size_t>(first + count), 0.0f);
  return sound.data() + first;
}

}  // namespace

// Rounds to the nearest sample; negative times become 0.
int SampleCount(double seconds) {
  return std::max(0, static_cast<int>(std::lround(seconds * kSampleRate)));
}

double NoteFrequency(double midiNote) {
  return 440.0 * std::pow(2.0, (midiNote - 69.0) / 12.0);
}

void AddGlide(Samples& sound, double start, double seconds, double fromHz, double toHz,
              const Timbre& timbre, double gain) {
  const int count = SampleCount(seconds);
  float* out = Span(sound, SampleCount(start), count);
  const int attack = std::max(1, SampleCount(timbre.attack));
  // At least one sample, so the division below is defined, and never longer than the note.
  const int endFade = std::min(count, std::max(1, SampleCount(kEndFadeSeconds)));
  // The same ratio is applied at every sample, so equal times cover equal musical intervals. Both
  // frequencies must be above zero.
  const double glidePerSample = std::pow(toHz / fromHz, 1.0 / std::max(1, count));
  // Phases are accumulated instead of computed from the time, so a changing pitch bends the wave
  // without a jump.
  std::vector<double> phases(timbre.partials.size(), 0.0);
  std::vector<double> levels(timbre.partials.size());
  std::vector<double> fades(timbre.partials.size());
  for (std::size_t k = 0; k < timbre.partials.size(); ++k) {
    levels[k] = timbre.partials[k].level;
    fades[k] = std::exp(-timbre.partials[k].decay / kSampleRate);
  }
  double hz = fromHz;
  for (int i = 0; i < count; ++i) {
    const double t = static_cast<double>(i) / kSampleRate;
    const double vibrato = 1 + timbre.vibratoDepth * std::sin(kTwoPi * timbre.vibratoRate * t);
    double value = 0;
    for (std::size_t k = 0; k < phases.size(); ++k) {
      value += levels[k] * std::sin(phases[k]);
      phases[k] += kTwoPi * hz * vibrato * timbre.partials[k].ratio / kSampleRate;
      levels[k] *= fades[k];
    }
    double envelope = i < attack ? static_cast<double>(i) / attack : 1.0;
    if (i >= count - endFade) envelope *= static_cast<double>(count - i) / endFade;
    out[i] += static_cast<float>(gain * envelope * value);
    hz *= glidePerSample;
  }
}

void AddNote(Samples& sound, double start, double seconds, double hz, const Timbre& timbre,
             double gain) {
  AddGlide(sound, start, seconds, hz, hz, timbre, gain);
}

void AddNoiseBurst(Samples& sound, double start, double seconds, double lowCut, double brightness,
                   double decay, double gain, SeededRandom& random) {
  const int count = SampleCount(seconds);
  float* out = Span(sound, SampleCount(start), count);
  const double fade = std::exp(-decay / kSampleRate);
  double level = gain;
  double lowPassed = 0;
  double highEdge = 0;
  for (int i = 0; i < count; ++i) {
    lowPassed += brightness * (random.Noise() - lowPassed);
    // Follows the slow part of the noise, which is then subtracted; with lowCut 0 it stays at zero
    // and nothing is removed.
    highEdge += lowCut * (lowPassed - highEdge);
    out[i] += static_cast<float>(level * (lowPassed - highEdge));
    level *= fade;
  }
}

void AddPluck(Samples& sound, double start, double seconds, double hz, double gain,
              SeededRandom& random) {
  const int count = SampleCount(seconds);
  float* out = Span(sound, SampleCount(start), count);
  // A whole number of samples, so high notes are tuned more coarsely. At least two are needed for
  // averaging neighbours.
  const int period = std::max(2, static_cast<int>(std::lround(kSampleRate / hz)));
  std::vector<float> string(static_cast<std::size_t>(period));
  for (float& sample : string) sample = random.Noise();
  const int endFade = std::min(count, SampleCount(kEndFadeSeconds));
  for (int i = 0; i < count; ++i) {
    const auto here = static_cast<std::size_t>(i % period);
    const auto next = static_cast<std::size_t>((i + 1) % period);
    const float value = string[here];
    // Averaging neighbours is the string's loss of its high partials.
    string[here] = 0.497f * (string[here] + string[next]);
    const double envelope = i >= count - endFade ? static_cast<double>(count - i) / endFade : 1.0;
    out[i] += static_cast<float>(gain * envelope * value);
  }
}
