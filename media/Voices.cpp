// Speech by espeak-ng, read back from its WAV file, with a sung stand-in when it is missing.
#include "media/Voices.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <optional>

#include "media/Synth.h"

namespace {

// Generous for a few syllables; a hung synthesiser must not hang the build.
constexpr int kSpeechTimeoutMs = 15000;

// Under a hundredth of the loudest sample (-40 dB) the tail of a phrase is heard as silence.
constexpr float kQuietTail = 0.01f;
// Long enough that the end never clicks, short enough to leave the last syllable whole.
constexpr double kFadeSeconds = 0.04;

// Every failure on the way, from a missing program to unreadable output, ends in nullopt, which
// makes SpokenPhrase fall back to the sung notes.
std::optional<Samples> Speak(const QString& text) {
  const QString program = QStandardPaths::findExecutable("espeak-ng");
  if (program.isEmpty()) return std::nullopt;
  // The folder and the WAV file in it are deleted when this object goes out of scope, so the
  // samples must be decoded before returning.
  QTemporaryDir folder;
  if (!folder.isValid()) return std::nullopt;
  const QString wavePath = folder.filePath("speech.wav");
  QProcess speaker;
  speaker.start(program, {"-v", "it", "-w", wavePath, text});
  // waitForFinished also returns false when the program could not start, so this one test covers a
  // failed start, a timeout, a crash and an error code. The second wait below lets the killed
  // process end before its QProcess is destroyed.
  if (!speaker.waitForFinished(kSpeechTimeoutMs) || speaker.exitStatus() != QProcess::NormalExit ||
      speaker.exitCode() != 0) {
    speaker.kill();
    speaker.waitForFinished();
    return std::nullopt;
  }
  QFile wave(wavePath);
  if (!wave.open(QIODevice::ReadOnly)) return std::nullopt;
  std::optional<Samples> speech = DecodeWave(wave.readAll());
  if (!speech || speech->size() < static_cast<std::size_t>(SampleCount(0.1))) return std::nullopt;
  return speech;
}

Samples SungSyllables(const std::vector<double>& notes) {
  const Timbre hum{{{1, 1.0, 3}, {2, 0.3, 5}, {3, 0.12, 8}}, 0.03, 5.5, 0.006};
  constexpr double kSyllableSeconds = 0.2;
  Samples sound;
  for (std::size_t i = 0; i < notes.size(); ++i) {
    const bool last = i + 1 == notes.size();
    // Notes start 0.2 s apart and last 0.18 s, which leaves a small gap between syllables; the
    // last is held for 0.4 s. Three notes start at 0, 0.2 and 0.4 s.
    AddNote(sound, i * kSyllableSeconds, last ? 0.4 : kSyllableSeconds * 0.9,
            NoteFrequency(notes[i]), hum, 0.7);
  }
  return sound;
}

}  // namespace

Samples SpokenPhrase(const QString& italianText, const std::vector<double>& syllableNotes) {
  if (std::optional<Samples> speech = Speak(italianText)) return *speech;
  return SungSyllables(syllableNotes);
}

Samples EndingWithin(Samples sound, double seconds) {
  float peak = 0;
  for (float sample : sound) peak = std::max(peak, std::abs(sample));
  std::size_t end = sound.size();
  while (end > 0 && std::abs(sound[end - 1]) <= peak * kQuietTail) --end;
  // Rounded down, so the sound never runs over by a sample.
  end = std::min(end, static_cast<std::size_t>(std::floor(seconds * kSampleRate)));
  sound.resize(end);
  const std::size_t fade = std::min(end, static_cast<std::size_t>(SampleCount(kFadeSeconds)));
  // A squared ramp: the last milliseconds are near silence even when a held note is cut.
  for (std::size_t i = 0; i < fade; ++i) {
    const float ramp = static_cast<float>(i) / static_cast<float>(fade);
    sound[end - 1 - i] *= ramp * ramp;
  }
  return sound;
}
