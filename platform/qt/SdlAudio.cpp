// Playing the game's sounds; with no audio output or an unreadable file, silence.
#include "platform/qt/SdlAudio.h"

#include <SDL2/SDL.h>

#include "platform/FileSystem.h"

namespace {

// 2048 samples, 93 ms: a sound follows its cause closely enough, and the output thread wakes
// seldom enough that the music costs well under 1% of a core.
constexpr Uint16 kBufferSamples = 2048;

class VoicePlayer : public SoundPlayer {
 public:
  VoicePlayer(Mixer& mixer, const std::string& path) : mixer_(mixer), voice_(path) {
    mixer_.Add(voice_);
  }
  ~VoicePlayer() override { mixer_.Remove(voice_); }
  void Rewind() override { mixer_.Rewind(voice_); }
  void Play() override { mixer_.Play(voice_); }

 private:
  Mixer& mixer_;
  Voice voice_;
};

}  // namespace

void SdlAudio::StartOutput() {
  started_ = true;
  // The program ends on its own windows; SDL must not take over its signals.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
  SDL_AudioSpec wanted{};
  wanted.freq = kMixRate;
  wanted.format = kMixFormat;
  wanted.channels = 1;
  wanted.samples = kBufferSamples;
  wanted.callback = &SdlAudio::Fill;
  wanted.userdata = &mixer_;
  device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
  if (device_ != 0) SDL_PauseAudioDevice(device_, 0);
}

void SdlAudio::Fill(void* mixer, Uint8* out, int bytes) {
  auto& m = *static_cast<Mixer*>(mixer);
  m.WaitForSound();
  m.Mix(out, bytes);
}

SdlAudio::~SdlAudio() {
  if (!started_) return;
  // The output thread may be waiting for a sound: wake it for good before closing.
  mixer_.Stop();
  if (device_ != 0) SDL_CloseAudioDevice(device_);
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::unique_ptr<SoundPlayer> SdlAudio::Open(const std::string& gamePath) {
  if (!files_.IsPlainFile(gamePath)) return nullptr;
  if (!started_) StartOutput();
  return std::make_unique<VoicePlayer>(mixer_, files_.HostPath(gamePath).string());
}
