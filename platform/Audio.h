// The sound service: opens the file of a sound device and plays it.
#pragma once

#include <memory>
#include <string>
#include <string_view>

class SoundDevice;

// One open sound file. Destroying it stops and closes it.
class SoundPlayer {
 public:
  virtual ~SoundPlayer() = default;
  // Back to the beginning; a playing sound stops there.
  virtual void Rewind() = 0;
  // Plays from where it stands.
  virtual void Play() = 0;
};

class Audio {
 public:
  virtual ~Audio() = default;
  // Every command a device receives, whether it has an effect or not.
  virtual void CommandSent(const SoundDevice& device, std::string_view command) {
    (void)device;
    (void)command;
  }
  // Opens the file of a game path; nullptr when it cannot be opened. No audio output on the
  // machine is no failure here: the player is then silent.
  virtual std::unique_ptr<SoundPlayer> Open(const std::string& gamePath) = 0;
};
