// The game's sounds on SDL: one output stream for the whole run, every open sound device a voice
// of one mixer, every voice streamed from its file.
#pragma once

#include <memory>

#include "platform/Audio.h"

class FileSystem;

class SdlAudio : public Audio {
 public:
  explicit SdlAudio(const FileSystem& files);
  // Returns at once, even while a sound server that does not answer still holds the opening of
  // the output: that opening then ends on its own, silently.
  ~SdlAudio() override;
  SdlAudio(const SdlAudio&) = delete;
  SdlAudio& operator=(const SdlAudio&) = delete;

  // Never waits for the sound server: the output opens beside the game, and a sound played
  // before it is open starts once it is.
  std::unique_ptr<SoundPlayer> Open(const std::string& gamePath) override;
  // Whether a sound output is open; waits until its opening has ended one way or the other.
  // For the tests, which need to know.
  bool HasOutput() const;

  struct Output;  // the mixer and the output stream, shared with the thread that opens it

 private:
  const FileSystem& files_;
  std::shared_ptr<Output> output_;
  bool started_ = false;
};
