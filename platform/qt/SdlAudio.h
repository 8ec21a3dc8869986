// The game's sounds on SDL: one output stream for the whole run, every open sound device a voice
// of one mixer, every voice streamed from its file.
#pragma once

#include <SDL2/SDL_audio.h>

#include "platform/Audio.h"
#include "platform/qt/Mixer.h"

class FileSystem;

class SdlAudio : public Audio {
 public:
  explicit SdlAudio(const FileSystem& files) : files_(files) {}
  ~SdlAudio() override;
  SdlAudio(const SdlAudio&) = delete;
  SdlAudio& operator=(const SdlAudio&) = delete;

  std::unique_ptr<SoundPlayer> Open(const std::string& gamePath) override;
  // Whether a sound output could be opened; without one every sound is silence.
  bool HasOutput() const { return device_ != 0; }

 private:
  // Opens the output at the first sound, once for the whole run.
  void StartOutput();
  static void Fill(void* mixer, Uint8* out, int bytes);

  const FileSystem& files_;
  Mixer mixer_;
  bool started_ = false;
  SDL_AudioDeviceID device_ = 0;
};
