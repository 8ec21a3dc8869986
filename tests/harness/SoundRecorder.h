// An audio service for tests: keeps every command sent to every device and what it did.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/Audio.h"

class SoundRecorder : public Audio {
 public:
  struct Sent {
    std::string device;   // "mmcSuoni(7)"
    std::string command;  // "Prev", "Open", "Play", "Close"
    friend bool operator==(const Sent&, const Sent&) = default;
  };

  void CommandSent(const SoundDevice& device, std::string_view command) override;
  std::unique_ptr<SoundPlayer> Open(const std::string& gamePath) override;

  // Every command, in the order sent.
  const std::vector<Sent>& Commands() const { return commands_; }
  // What the players actually did: "open <file>", "rewind <file>", "play <file>", "close <file>".
  const std::vector<std::string>& Effects() const { return effects_; }
  void Clear();

  // Files that cannot be opened, as when they are missing.
  std::vector<std::string> unopenable;

 private:
  class Player;
  std::vector<Sent> commands_;
  std::vector<std::string> effects_;
};
