// A sound device bound to one file, driven by the commands "Open", "Prev", "Play", "Close".
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/Audio.h"

class SoundDevice {
 public:
  SoundDevice() = default;
  SoundDevice(const SoundDevice&) = delete;
  SoundDevice& operator=(const SoundDevice&) = delete;

  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  void Attach(Audio& audio) { audio_ = &audio; }

  // Binding a file opens nothing.
  const std::string& FileName() const { return fileName_; }
  void SetFileName(std::string gamePath) { fileName_ = std::move(gamePath); }

  // "Open" opens the bound file, "Prev" goes back to its beginning, "Play" plays from the
  // current place, "Close" stops and closes it. A command that does not fit the device's
  // state (going back before opening, opening twice) does nothing and reports nothing, so
  // "Prev", "Open", "Play" plays a sound the first time and from the beginning ever after.
  void SetCommand(std::string_view command);
  const std::string& Command() const { return command_; }
  // "Prev", "Open", "Play": from the beginning, whether the device was open or not.
  void PlayFromStart() {
    SetCommand("Prev");
    SetCommand("Open");
    SetCommand("Play");
  }

  bool IsOpen() const { return player_ != nullptr; }
  // Closes the device with its form, without a command: the form is going away.
  void Release() { player_.reset(); }

 private:
  std::string name_;
  std::string fileName_;
  std::string command_;
  Audio* audio_ = nullptr;
  std::unique_ptr<SoundPlayer> player_;
};
