// Sound devices on Qt Multimedia: each open device streams its WAV file to an audio sink.
#pragma once

#include "platform/Audio.h"

class FileSystem;

class QtAudio : public Audio {
 public:
  explicit QtAudio(const FileSystem& files) : files_(files) {}
  std::unique_ptr<SoundPlayer> Open(const std::string& gamePath) override;

 private:
  const FileSystem& files_;
};
