// The states of a sound device: closed, or open at some place of its file.
#include "platform/SoundDevice.h"

void SoundDevice::SetCommand(std::string_view command) {
  command_ = std::string(command);
  if (audio_ == nullptr) return;  // a device of no form plays nothing
  audio_->CommandSent(*this, command);
  if (command == "Open") {
    if (!player_ && !fileName_.empty()) player_ = audio_->Open(fileName_);
  } else if (command == "Prev") {
    if (player_) player_->Rewind();
  } else if (command == "Play") {
    if (player_) player_->Play();
  } else if (command == "Close") {
    player_.reset();
  }
}
