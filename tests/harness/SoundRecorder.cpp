// The sound recorder of the tests.
#include "harness/SoundRecorder.h"

#include <algorithm>

#include "platform/SoundDevice.h"

// Records sound activity in two logs: the commands devices send, and what the opened players
// really do. Each Player writes to the recorder's own effects log, even on destruction, so the
// recorder must outlive it.
class SoundRecorder::Player : public SoundPlayer {
 public:
  Player(std::vector<std::string>& log, std::string file) : log_(log), file_(std::move(file)) {
    log_.push_back("open " + file_);
  }
  ~Player() override { log_.push_back("close " + file_); }
  void Rewind() override { log_.push_back("rewind " + file_); }
  void Play() override { log_.push_back("play " + file_); }

 private:
  std::vector<std::string>& log_;
  std::string file_;
};

void SoundRecorder::CommandSent(const SoundDevice& device, std::string_view command) {
  commands_.push_back(Sent{device.Name(), std::string(command)});
}

std::unique_ptr<SoundPlayer> SoundRecorder::Open(const std::string& gamePath) {
  // Returns before a Player exists, so a refused file leaves no "open" entry.
  if (std::find(unopenable.begin(), unopenable.end(), gamePath) != unopenable.end()) return nullptr;
  return std::make_unique<Player>(effects_, gamePath);
}

void SoundRecorder::Clear() {
  commands_.clear();
  effects_.clear();
}
