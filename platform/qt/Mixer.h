// The game's one mixer: every open sound device is a voice with its own place in its own file,
// and the output stream hears the sum of the voices that play.
#pragma once

#include <SDL2/SDL_audio.h>

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/qt/WavFile.h"

// The one format of the output: the format of the game's own sound files.
constexpr int kMixRate = 22050;
constexpr SDL_AudioFormat kMixFormat = AUDIO_S16SYS;

// A sound file streamed from disk, converted to the output format when it is in another one.
// Once in the mixer, only the output side reads it.
class Voice {
 public:
  // SDL's maker of the converter from a file's format to the output's.
  using MakeConverter = SDL_AudioStream* (*)(SDL_AudioFormat, Uint8, int, SDL_AudioFormat, Uint8,
                                             int);

  explicit Voice(const std::string& path, MakeConverter makeConverter = &SDL_NewAudioStream);
  // A file already open, which the voice then owns.
  explicit Voice(std::FILE* file, MakeConverter makeConverter = &SDL_NewAudioStream);
  ~Voice();
  Voice(const Voice&) = delete;
  Voice& operator=(const Voice&) = delete;

  // Whether the file is a WAV file the mixer can play, in the output format or with its
  // converter; an invalid voice is silent.
  bool Valid() const { return valid_; }

 private:
  friend class Mixer;

  // The output side's work, outside the mixer's lock.
  void RewindFile();
  // Adds the next samples of the voice to `out`; false once the sound has ended.
  bool MixInto(std::uint8_t* out, int bytes, std::vector<std::uint8_t>& scratch);

  WavReader file_;
  SDL_AudioStream* convert_ = nullptr;  // only for a file not in the output format
  bool valid_ = false;
  bool flushed_ = false;

  // Under the mixer's lock: what the game's thread asked for.
  bool playing_ = false;
  bool rewind_ = false;  // back to the beginning before the next read
};

class Mixer {
 public:
  void Add(std::shared_ptr<Voice> voice);
  // After Remove the voice is heard no more; the output side may still hold it for the block
  // it is reading, and lets it go after that.
  void Remove(const Voice& voice);
  // Back to the beginning; a playing voice stops there.
  void Rewind(Voice& voice);
  // Plays from where the voice stands.
  void Play(Voice& voice);
  bool Playing(const Voice& voice) const;

  // Fills `out` with the sum of the playing voices; the end of a voice stops it. The files are
  // read outside the lock that the game's thread takes, so a slow disk never holds up a
  // command. One caller at a time is served; others wait their turn.
  void Mix(std::uint8_t* out, int bytes);
  // Lets the playing voices run on through `time` without an output to hear them, so that
  // once one is back the music stands where it would have been and the short sounds are over.
  void Pass(std::chrono::steady_clock::duration time);

  // Waits until a voice plays, until Interrupt, or until `idle` has passed: while the game is
  // silent the output thread sleeps, but still looks at its output now and then.
  void WaitForSound(std::chrono::milliseconds idle);
  // Wakes a waiting output thread and keeps it from waiting again, until Resume.
  void Interrupt();
  void Resume();

 private:
  bool AnyPlaying() const;

  // The game's thread and the output side: the voices and what was asked of them.
  mutable std::mutex mutex_;
  std::condition_variable sounding_;
  std::vector<std::shared_ptr<Voice>> voices_;
  bool interrupted_ = false;

  // The output side alone.
  struct Turn {
    std::shared_ptr<Voice> voice;
    bool rewind;
    bool ended;
  };
  std::mutex mixing_;
  std::vector<Turn> turns_;
  std::vector<std::uint8_t> scratch_;
};
