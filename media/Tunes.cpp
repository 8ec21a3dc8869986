// Tunes composed from a seed: chords, motif melodies, bass, backing and a soft beat.
#include "media/Tunes.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <vector>

#include "media/Instruments.h"
#include "media/SeededRandom.h"
#include "media/Synth.h"

namespace {

// Composes and renders a track from one row of the style table; the row number also seeds the
// random choices, so a row gives the same notes every time. Perform works out how many bars fit,
// lets a Composer write a Score, plays its parts into a mix of fixed length, then adds the echo
// and fades the ends. The Composer fixes its melody notes, two chord progressions and their phrase
// seeds when built, and Compose then lays out backing, phrases and the closing chord bar by bar.
// Times stay in beats until the notes are played; chords are semitones above the tonic, notes are
// MIDI pitches.
enum class Scale { Major, Minor, Dorian, Mixolydian, MajorPentatonic, MinorPentatonic };
enum class BassLine { Held, RootAndFifth, Walking, Waltz };
enum class Backing { Pad, Arpeggio, PadAndArpeggio, WaltzChords };

struct TrackStyle {
  int seconds;  // the length in the game's table of tracks
  int tonic;    // MIDI note of the key's tonic, near middle C
  Scale scale;
  int beatsPerMinute;
  int beatsPerBar;
  Voice lead;
  Voice chords;
  Backing backing;
  BassLine bass;
  bool beat;
};

// Row 0 is the intro and victory music, rows 1 to 12 the background tracks: every row its own
// key, pace and instruments, so that the shuffled tracks never sound like one long tune.
constexpr TrackStyle kStyles[] = {
    {39, 67, Scale::Major, 126, 4, Voice::Marimba, Voice::Pad, Backing::PadAndArpeggio,
     BassLine::Walking, true},
    {167, 60, Scale::Major, 96, 4, Voice::Flute, Voice::Strings, Backing::PadAndArpeggio,
     BassLine::RootAndFifth, false},
    {148, 57, Scale::Dorian, 84, 4, Voice::ElectricPiano, Voice::Pad, Backing::Pad, BassLine::Held,
     false},
    {124, 65, Scale::Major, 108, 3, Voice::Clarinet, Voice::ElectricPiano, Backing::WaltzChords,
     BassLine::Waltz, false},
    {120, 62, Scale::Mixolydian, 100, 4, Voice::Marimba, Voice::Organ, Backing::Pad,
     BassLine::Walking, true},
    {143, 64, Scale::MinorPentatonic, 76, 4, Voice::Flute, Voice::Pad, Backing::Arpeggio,
     BassLine::Held, false},
    {128, 58, Scale::MajorPentatonic, 112, 4, Voice::SoftLead, Voice::Pad, Backing::Arpeggio,
     BassLine::RootAndFifth, true},
    {97, 67, Scale::Major, 92, 3, Voice::ElectricPiano, Voice::Harp, Backing::WaltzChords,
     BassLine::Waltz, false},
    {169, 60, Scale::Minor, 80, 4, Voice::Organ, Voice::Strings, Backing::PadAndArpeggio,
     BassLine::Held, false},
    {136, 57, Scale::Major, 104, 4, Voice::Marimba, Voice::Strings, Backing::PadAndArpeggio,
     BassLine::Walking, true},
    {117, 62, Scale::Dorian, 72, 3, Voice::Flute, Voice::Pad, Backing::Arpeggio, BassLine::Waltz,
     false},
    {125, 63, Scale::Major, 116, 4, Voice::ElectricPiano, Voice::Pad, Backing::Arpeggio,
     BassLine::RootAndFifth, true},
    {177, 64, Scale::MajorPentatonic, 80, 4, Voice::SoftLead, Voice::Strings, Backing::Pad,
     BassLine::Held, false},
};

// Semitones above the tonic of the seven notes chords are built from.
std::array<int, 7> ChordScale(Scale scale) {
  // The pentatonic scales share the chords of plain major and minor, since ChordOn indexes seven
  // degrees.
  switch (scale) {
    case Scale::Major:
    case Scale::MajorPentatonic:
      return {0, 2, 4, 5, 7, 9, 11};
    case Scale::Minor:
    case Scale::MinorPentatonic:
      return {0, 2, 3, 5, 7, 8, 10};
    case Scale::Dorian:
      return {0, 2, 3, 5, 7, 9, 10};
    case Scale::Mixolydian:
      return {0, 2, 4, 5, 7, 9, 10};
  }
  return {0, 2, 4, 5, 7, 9, 11};
}

// The notes the melody walks on; the pentatonic scales leave out the two notes that can clash.
std::vector<int> MelodyScale(Scale scale) {
  // Major loses 5 and 11, minor loses 2 and 8.
  if (scale == Scale::MajorPentatonic) return {0, 2, 4, 7, 9};
  if (scale == Scale::MinorPentatonic) return {0, 3, 5, 7, 10};
  const std::array<int, 7> notes = ChordScale(scale);
  return {notes.begin(), notes.end()};
}

// Progressions of four chords, as degrees of the chord scale (0 is the tonic chord), that sound
// at home in each kind of scale.
std::vector<std::array<int, 4>> Progressions(Scale scale) {
  // Each scale needs at least two progressions, as the Composer picks two different ones, and
  // degrees must stay within 0 to 6.
  switch (scale) {
    case Scale::Major:
    case Scale::MajorPentatonic:
      return {{0, 4, 5, 3}, {0, 5, 3, 4}, {5, 3, 0, 4}, {0, 3, 4, 3},
              {1, 4, 0, 5}, {0, 2, 3, 4}, {3, 4, 0, 0}, {0, 3, 1, 4}};
    case Scale::Minor:
    case Scale::MinorPentatonic:
      return {{0, 5, 2, 6}, {0, 3, 6, 2}, {0, 6, 5, 6}, {0, 3, 4, 0}, {0, 5, 3, 6}, {5, 6, 0, 0}};
    case Scale::Dorian:
      return {{0, 3, 0, 3}, {0, 6, 3, 0}, {0, 3, 6, 0}, {0, 4, 3, 0}, {0, 2, 3, 6}};
    case Scale::Mixolydian:
      return {{0, 6, 3, 0}, {0, 3, 6, 0}, {0, 6, 4, 3}, {0, 4, 6, 3}};
  }
  return {{0, 3, 4, 0}};
}

// The three notes of a chord as semitones above the tonic, root first, rising.
using Chord = std::array<int, 3>;

// Takes every second note of the scale from the root, lifting those that wrap round by an octave.
// Degree 4 in major has root 7, then 11, then 2 raised to 14, giving {7, 11, 14}.
Chord ChordOn(Scale scale, int degree) {
  const std::array<int, 7> notes = ChordScale(scale);
  const int root = notes[static_cast<std::size_t>(degree)];
  auto above = [&](int steps) {
    const int note = notes[static_cast<std::size_t>((degree + steps) % 7)];
    return note > root ? note : note + 12;
  };
  return {root, above(2), above(4)};
}

bool InChord(const Chord& chord, int semitonesAboveTonic) {
  // The remainder of a negative number is negative in C++, so 12 is added first: -1 becomes 11.
  // Octaves are ignored on both sides.
  const int pitchClass = ((semitonesAboveTonic % 12) + 12) % 12;
  return std::any_of(chord.begin(), chord.end(), [&](int note) { return note % 12 == pitchClass; });
}

struct Note {
  double beat;   // from the start of the track
  double beats;  // held for
  int pitch;     // MIDI note
  double gain;
};

struct Hit {
  double beat;
  double gain;
};

// Parts are kept apart so that Perform can give each its own instrument and level.
struct Score {
  std::vector<Note> lead, chords, arpeggio, bass;
  std::vector<Hit> kicks, shakes;
};

// One-bar rhythms in eighths; a negative length is a rest.
const std::vector<std::vector<int>>& RhythmCells(int beatsPerBar) {
  // The lengths in a cell, rests included, must add up to exactly one bar: 8 here, 6 for the
  // waltz. Phrase joins two cells end to end and relies on the second starting on the bar line.
  static const std::vector<std::vector<int>> common = {
      {2, 2, 2, 2}, {3, 1, 2, 2}, {2, 1, 1, 4},  {4, 2, 2},     {1, 1, 2, 2, 2}, {2, 2, 4},
      {6, 2},       {3, 3, 2},    {-2, 2, 2, 2}, {2, 2, -2, 2}, {4, 4},          {2, 1, 1, 2, 2}};
  static const std::vector<std::vector<int>> waltz = {
      {2, 2, 2}, {3, 1, 2}, {4, 2}, {2, 1, 1, 2}, {1, 1, 2, 2}, {-2, 2, 2}, {6}, {2, 4}};
  return beatsPerBar == 3 ? waltz : common;
}

class Composer {
 public:
  Composer(const TrackStyle& style, std::uint64_t seed) : style_(style), random_(seed) {
    // Gathers the melody's notes from 5 to 21 semitones above the tonic, in rising order, so that
    // one step of the index is one step of the scale. Major gets ten notes and the pentatonic
    // scales seven.
    for (int pitch = style.tonic + 5; pitch <= style.tonic + 21; ++pitch) {
      const int pitchClass = (pitch - style.tonic) % 12;
      for (int note : MelodyScale(style.scale))
        if (note == pitchClass) walk_.push_back(pitch);
    }
    const auto progressions = Progressions(style.scale);
    const int first = random_.Below(static_cast<int>(progressions.size()));
    // Drawn from one fewer and moved past the first, which makes the two differ with equal
    // chances: if the first is 3, a draw of 3 becomes 4.
    int second = random_.Below(static_cast<int>(progressions.size()) - 1);
    if (second >= first) ++second;
    // The phrase seed is stored, not a melody, so every return of the section can be worked out
    // again. The order of draws matters: an extra one before this would change all the tunes.
    verse_ = {progressions[static_cast<std::size_t>(first)], random_.NextBits()};
    chorus_ = {progressions[static_cast<std::size_t>(second)], random_.NextBits()};
  }

  Score Compose(int bars) {
    Score score;
    // Two bars of the backing alone, then the sections, then a held closing chord.
    const int sectionBars = 8;
    // Sets aside two bars of introduction and one for the close, then rounds down to an even count
    // because phrases are two bars long: 19 bars leave 16, and 20 leave 16 as well.
    const int bodyBars = std::max(0, (bars - 3) / 2 * 2);
    for (int bar = 0; bar < 2; ++bar) Accompany(score, bar, ChordOn(style_.scale, 0));
    // Verse, verse, chorus, verse, a pause of the melody, chorus, chorus, verse.
    const char form[] = "vvcvpccv";
    // The form spans 64 bars and starts over in a longer body. A shorter one simply stops within
    // it: 16 bars are two verses.
    for (int bar = 0; bar < bodyBars; ++bar) {
      const int section = bar / sectionBars;
      const char kind = form[section % 8];
      // The pause also takes the verse's chords; only its melody is left out.
      const Section& part = kind == 'c' ? chorus_ : verse_;
      const int inSection = bar % sectionBars;
      const Chord chord =
          ChordOn(style_.scale, part.progression[static_cast<std::size_t>(inSection % 4)]);
      Accompany(score, 2 + bar, chord);
      if (kind != 'p' && inSection % 2 == 0) {
        // A phrase runs over two bars, so it needs the chord of the following bar too.
        const Chord next =
            ChordOn(style_.scale, part.progression[static_cast<std::size_t>((inSection + 1) % 4)]);
        Phrase(score, 2 + bar, inSection / 2, part.seed, chord, next);
      }
    }
    Close(score, 2 + bodyBars);
    return score;
  }

 private:
  struct Section {
    std::array<int, 4> progression;
    std::uint64_t seed;
  };

  double BarStart(int bar) const { return static_cast<double>(bar) * style_.beatsPerBar; }

  // The chord's notes placed near the middle of the keyboard whatever its root, so that chord
  // changes move by small steps.
  std::array<int, 3> Voicing(const Chord& chord) const {
    // Tries the three inversions in three octaves and keeps the one whose average pitch is nearest
    // to two semitones above the tonic. With tonic 60, the chord {7, 11, 14} becomes 59, 62, 67:
    // its root moves to the top and the whole drops an octave.
    std::array<int, 3> best{};
    double bestDistance = 1e9;
    for (int rotation = 0; rotation < 3; ++rotation) {
      for (int octave = -1; octave <= 1; ++octave) {
        std::array<int, 3> notes{};
        for (int i = 0; i < 3; ++i) {
          const int k = (rotation + i) % 3;
          notes[static_cast<std::size_t>(i)] = style_.tonic + chord[static_cast<std::size_t>(k)] +
                                               12 * octave + (k < rotation ? 12 : 0);
        }
        const double middle = (notes[0] + notes[1] + notes[2]) / 3.0;
        const double distance = std::abs(middle - (style_.tonic + 2));
        if (distance < bestDistance) {
          bestDistance = distance;
          best = notes;
        }
      }
    }
    return best;
  }

  // Folds a chord tone into the octave from 26 to 15 semitones below the tonic, to keep the bass
  // low and its leaps small. With tonic 60, tone 9 stays at 45, while 11 would be 47 and drops to
  // 35.
  int BassNote(int semitonesAboveTonic) const {
    int pitch = style_.tonic - 24 + semitonesAboveTonic % 12;
    if (pitch > style_.tonic - 15) pitch -= 12;
    return pitch;
  }

  void Accompany(Score& score, int bar, const Chord& chord) {
    const double start = BarStart(bar);
    const int beats = style_.beatsPerBar;
    const std::array<int, 3> voicing = Voicing(chord);
    const bool arpeggio =
        style_.backing == Backing::Arpeggio || style_.backing == Backing::PadAndArpeggio;
    if (style_.backing == Backing::WaltzChords) {
      // The first beat is left to the bass, and the chords answer on the others.
      for (int beat = 1; beat < beats; ++beat)
        for (int note : voicing) score.chords.push_back({start + beat, 0.8, note, 0.55});
    } else if (style_.backing != Backing::Arpeggio) {
      // The pad steps back when an arpeggio plays over it.
      const double padGain = arpeggio ? 0.45 : 0.7;
      for (int note : voicing) score.chords.push_back({start, double(beats), note, padGain});
    }
    if (arpeggio) {
      const int tones[] = {voicing[0], voicing[1], voicing[2], voicing[0] + 12};
      // Up and down the four tones in six eighths. A bar of three beats holds it exactly once; a
      // bar of four goes on with 0, 1 and starts afresh at the next bar line.
      const int order[] = {0, 1, 2, 3, 2, 1};
      for (int eighth = 0; eighth < 2 * beats; ++eighth)
        score.arpeggio.push_back(
            {start + 0.5 * eighth, 0.5, tones[order[eighth % 6]], eighth % 2 == 0 ? 0.9 : 0.7});
    }
    const int root = BassNote(chord[0]);
    const int fifth = BassNote(chord[2]);
    switch (style_.bass) {
      case BassLine::Held:
        score.bass.push_back({start, double(beats), root, 1.0});
        break;
      case BassLine::RootAndFifth:
        score.bass.push_back({start, beats / 2.0, root, 1.0});
        score.bass.push_back({start + beats / 2.0, beats / 2.0, fifth, 0.85});
        break;
      case BassLine::Walking: {
        // BassNote folds each tone by itself, so the line need not rise: with tonic 60, the chord
        // {7, 11, 14} walks 43, 35, 38, 55.
        const int line[] = {root, BassNote(chord[1]), fifth, root + 12};
        for (int beat = 0; beat < beats; ++beat)
          score.bass.push_back({start + beat, 0.9, line[beat % 4], beat == 0 ? 1.0 : 0.8});
        break;
      }
      case BassLine::Waltz:
        // Root and fifth alternate by the bar's number in the whole track, not in the section.
        score.bass.push_back({start, 1.0, bar % 2 == 0 ? root : fifth, 1.0});
        break;
    }
    if (style_.beat) {
      score.kicks.push_back({start, 1.0});
      if (beats == 4) score.kicks.push_back({start + 2, 0.8});
      for (int eighth = 0; eighth < 2 * beats; ++eighth) {
        // Accents on the off-beats give the shaker its lilt.
        score.shakes.push_back({start + 0.5 * eighth, eighth % 2 == 1 ? 1.0 : 0.6});
      }
    }
  }

  // A two-bar phrase. The first and third phrases of a section share their seed, so a section
  // states its motif, answers it, states it again and closes on a long note.
  void Phrase(Score& score, int bar, int phraseInSection, std::uint64_t sectionSeed,
              const Chord& firstChord, const Chord& secondChord) {
    // Phrases 0 to 3 use motifs 0, 1, 0 and 3.
    const int motif = phraseInSection == 2 ? 0 : phraseInSection;
    // A generator of its own, seeded afresh for each phrase, makes the same phrase come out
    // whenever its section returns, however many were written in between.
    SeededRandom random(sectionSeed * 31 + static_cast<std::uint64_t>(motif));
    const auto& cells = RhythmCells(style_.beatsPerBar);
    const int eighthsPerBar = 2 * style_.beatsPerBar;
    std::vector<int> rhythm = cells[static_cast<std::size_t>(random.Below(int(cells.size())))];
    const bool closing = phraseInSection == 3;
    if (closing) {
      rhythm.push_back(eighthsPerBar);  // the whole second bar on one note
    } else {
      const auto& second = cells[static_cast<std::size_t>(random.Below(int(cells.size())))];
      rhythm.insert(rhythm.end(), second.begin(), second.end());
    }
    // Starts within two steps of the middle of the range. The shortest range has seven notes,
    // which gives an index from 1 to 5, so it needs no check.
    int index = static_cast<int>(walk_.size()) / 2 + random.Below(5) - 2;
    int direction = random.Chance(0.5) ? 1 : -1;
    int eighth = 0;
    for (int length : rhythm) {
      const int onset = eighth;
      // Moved on before rests are skipped, so that a rest still takes up its time.
      eighth += std::abs(length);
      if (length < 0) continue;
      const Chord& chord = onset < eighthsPerBar ? firstChord : secondChord;
      // In four-beat bars the first and third beats are strong, every 4 eighths; in three-beat
      // bars only the first is, every 6.
      const bool strong = onset % (style_.beatsPerBar == 3 ? 6 : 4) == 0;
      int pitch;
      if (strong || length >= 3) {
        // Strong beats and long notes sit on the chord; the walk between them passes anywhere.
        const int target = walk_[static_cast<std::size_t>(index)] + random.Below(5) - 2;
        // The long note that closes a section must be the root of its chord; elsewhere any chord
        // tone will do.
        pitch = NearestChordTone(chord, target, closing && onset >= eighthsPerBar);
        // The chord tone may be missing from the walk, as 5 is in the major pentatonic, so the
        // melody goes on from the nearest note that is there.
        index = NearestWalkIndex(pitch);
      } else {
        if (random.Chance(0.3)) direction = -direction;
        index += direction * (random.Chance(0.75) ? 1 : 2);
        // At either end of the range the walk turns back and stays on the last note, which may
        // then sound twice.
        if (index < 0 || index >= static_cast<int>(walk_.size())) {
          direction = -direction;
          index = std::clamp(index, 0, static_cast<int>(walk_.size()) - 1);
        }
        pitch = walk_[static_cast<std::size_t>(index)];
      }
      const double gain = (strong ? 1.0 : 0.8) * random.Between(0.9, 1.0);
      // Notes sound for 92 percent of their length, leaving a small gap before the next: a quarter
      // note is held for 0.92 of a beat.
      score.lead.push_back({BarStart(bar) + 0.5 * onset, 0.5 * length * 0.92, pitch, gain});
    }
  }

  int NearestChordTone(const Chord& chord, int target, bool rootOnly) const {
    int best = target;
    int bestDistance = 1000;
    // The range is wider than an octave, so it holds a match for every chord. Going upward with a
    // strict comparison gives a tie to the lower pitch.
    for (int pitch = style_.tonic + 3; pitch <= style_.tonic + 23; ++pitch) {
      const int above = pitch - style_.tonic;
      const bool fits = rootOnly ? (above - chord[0]) % 12 == 0 : InChord(chord, above);
      if (fits && std::abs(pitch - target) < bestDistance) {
        bestDistance = std::abs(pitch - target);
        best = pitch;
      }
    }
    return best;
  }

  int NearestWalkIndex(int pitch) const {
    int best = 0;
    for (int i = 1; i < static_cast<int>(walk_.size()); ++i)
      if (std::abs(walk_[static_cast<std::size_t>(i)] - pitch) <
          std::abs(walk_[static_cast<std::size_t>(best)] - pitch))
        best = i;
    return best;
  }

  // The tonic chord held to the end, under the melody's tonic and one last rising arpeggio.
  void Close(Score& score, int bar) {
    const double start = BarStart(bar);
    // Four bars may run past the end of the mix, where PlayNote cuts them. In row 0 the close
    // starts at about 34.3 seconds and would last 7.6, but the mix ends at 40.
    const double hold = 4.0 * style_.beatsPerBar;
    const Chord tonic = ChordOn(style_.scale, 0);
    const std::array<int, 3> voicing = Voicing(tonic);
    for (int note : voicing) score.chords.push_back({start, hold, note, 0.6});
    score.bass.push_back({start, hold, BassNote(0), 1.0});
    score.lead.push_back({start, hold, NearestChordTone(tonic, style_.tonic + 12, true), 0.9});
    const int rising[] = {voicing[0], voicing[1], voicing[2], voicing[0] + 12, voicing[1] + 12};
    // The notes start half a beat apart but are held for two beats, so they overlap and build up
    // the chord.
    for (int step = 0; step < 5; ++step)
      score.arpeggio.push_back({start + 0.5 * step, 2.0, rising[step], 0.7});
    if (style_.beat) score.kicks.push_back({start, 1.0});
  }

  // Held by reference, so the style must outlive the Composer; Perform passes a row of the
  // constant table.
  const TrackStyle& style_;
  SeededRandom random_;
  // The pitches open to the melody, rising and never empty.
  std::vector<int> walk_;
  Section verse_{};
  Section chorus_{};
};

void PlayPart(Samples& mix, const std::vector<Note>& notes, Voice voice, double secondsPerBeat,
              double level) {
  const Instrument& instrument = InstrumentOf(voice);
  for (const Note& note : notes)
    PlayNote(mix, instrument, note.beat * secondsPerBeat, note.beats * secondsPerBeat, note.pitch,
             level * note.gain);
}

// An echo on the dotted eighth, the old tape-delay trick that gives a dry mix some room.
void AddEcho(Samples& mix, double secondsPerBeat) {
  const auto delay = static_cast<std::size_t>(SampleCount(0.75 * secondsPerBeat));
  // Going forward in place, it reads samples that already contain their echo, so the repeats come
  // back at 0.25, then 0.0625 and so on.
  for (std::size_t i = delay; i < mix.size(); ++i) mix[i] += 0.25f * mix[i - delay];
}

void FadeEnds(Samples& mix) {
  const auto fadeIn = static_cast<std::size_t>(SampleCount(0.02));
  const auto fadeOut = static_cast<std::size_t>(SampleCount(2.5));
  for (std::size_t i = 0; i < std::min(fadeIn, mix.size()); ++i)
    mix[i] *= static_cast<float>(i) / fadeIn;
  // A mix shorter than the fade is faded from its start; subtracting without this test would wrap
  // round, as sizes are unsigned.
  const std::size_t fadeStart = mix.size() > fadeOut ? mix.size() - fadeOut : 0;
  for (std::size_t i = fadeStart; i < mix.size(); ++i) {
    // Falls from 1 towards 0, and the cosine turns it into a curve that is level at both ends and
    // passes one half midway.
    const double left = static_cast<double>(mix.size() - i) / (mix.size() - fadeStart);
    mix[i] *= static_cast<float>(0.5 - 0.5 * std::cos(std::numbers::pi * left));
  }
}

Samples Perform(int row) {
  const TrackStyle& style = kStyles[row];
  const double secondsPerBeat = 60.0 / style.beatsPerMinute;
  // One second more than the table says, which gives the last notes room to fade.
  const double fileSeconds = style.seconds + 1.0;
  // The closing chord starts at least two seconds before the track's end in the table.
  const int bars = static_cast<int>((style.seconds - 2.0) / (secondsPerBeat * style.beatsPerBar));
  Composer composer(style, 0x5EED0000u + static_cast<std::uint64_t>(row));
  const Score score = composer.Compose(bars);

  // The full length is set before playing, because PlayNote cuts at the end of the mix instead of
  // growing it.
  Samples mix(static_cast<std::size_t>(SampleCount(fileSeconds)), 0.0f);
  PlayPart(mix, score.chords, style.chords, secondsPerBeat, 0.12);
  PlayPart(mix, score.arpeggio, Voice::Harp, secondsPerBeat, 0.14);
  PlayPart(mix, score.bass, Voice::Bass, secondsPerBeat, 0.32);
  PlayPart(mix, score.lead, style.lead, secondsPerBeat, 0.30);
  // The shaker has its own generator, so its noise has no effect on the notes composed.
  SeededRandom noise(0xBEA7u + static_cast<std::uint64_t>(row));
  for (const Hit& kick : score.kicks) PlayKick(mix, kick.beat * secondsPerBeat, 0.35 * kick.gain);
  for (const Hit& shake : score.shakes)
    PlayShaker(mix, shake.beat * secondsPerBeat, 0.05 * shake.gain, noise);
  // The echo goes before the fade, so that its repeats fade out with everything else.
  AddEcho(mix, secondsPerBeat);
  FadeEnds(mix);
  return mix;
}

}  // namespace

int BackgroundTrackSeconds(int track) {
  // Numbers out of range are moved to the nearest background track, so 0 gives track 1 and never
  // the intro's row.
  return kStyles[std::clamp(track, 1, kBackgroundTracks)].seconds;
}

Samples BackgroundTrack(int track) {
  return Perform(std::clamp(track, 1, kBackgroundTracks));
}

Samples IntroAndVictoryMusic() {
  return Perform(0);
}
