// The game's one mixer: every open sound device is a voice with its own place in its own file,
// and the output stream hears the sum of the voices that play.
#pragma once

#include <SDL2/SDL_audio.h>

#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

#include "platform/qt/WavFile.h"

// The one format of the output: the format of the game's own sound files.
constexpr int kMixRate = 22050;
constexpr SDL_AudioFormat kMixFormat = AUDIO_S16SYS;

// A sound file streamed from disk, converted to the output format when it is in another one.
// Used only by the mixer, under its lock.
class Voice {
 public:
  explicit Voice(const std::string& path);
  ~Voice();
  Voice(const Voice&) = delete;
  Voice& operator=(const Voice&) = delete;

  // Whether the file is a WAV file the mixer can play; an invalid voice is silent.
  bool Valid() const { return file_.Valid(); }
  void Rewind();
  // Adds the next samples of the voice to `out`; false once the sound has ended.
  bool MixInto(std::uint8_t* out, int bytes, std::vector<std::uint8_t>& scratch);

  bool playing = false;

 private:
  WavReader file_;
  SDL_AudioStream* convert_ = nullptr;  // only for a file not in the output format
  bool flushed_ = false;
};

class Mixer {
 public:
  void Add(Voice& voice);
  // After Remove the voice is heard no more and may be destroyed.
  void Remove(Voice& voice);
  // Back to the beginning; a playing voice stops there.
  void Rewind(Voice& voice);
  // Plays from where the voice stands.
  void Play(Voice& voice);

  // Fills `out` with the sum of the playing voices; the end of a voice stops it.
  void Mix(std::uint8_t* out, int bytes);
  // Waits until a voice plays, or until Stop: while the game is silent the output thread sleeps.
  void WaitForSound();
  void Stop();

 private:
  bool AnyPlaying() const;

  std::mutex mutex_;
  std::condition_variable sounding_;
  std::vector<Voice*> voices_;
  std::vector<std::uint8_t> scratch_;
  bool stopped_ = false;
};
