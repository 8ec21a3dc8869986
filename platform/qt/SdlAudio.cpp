// Playing the game's sounds; with no audio output, a sound server that does not answer or an
// unreadable file, silence.
#include "platform/qt/SdlAudio.h"

#include <SDL2/SDL.h>

#include <condition_variable>
#include <mutex>
#include <thread>

#include "platform/FileSystem.h"
#include "platform/qt/Mixer.h"

namespace {

// 2048 samples, 93 ms: a sound follows its cause closely enough, and the output thread wakes
// seldom enough that the music costs well under 1% of a core.
constexpr Uint16 kBufferSamples = 2048;

}  // namespace

struct SdlAudio::Output {
  Mixer mixer;
  std::mutex mutex;
  std::condition_variable opened;
  bool opening = false;    // the opening thread has started and not finished yet
  bool abandoned = false;  // the service has ended: whoever comes last closes the output
  bool initialised = false;
  SDL_AudioDeviceID device = 0;

  static void Fill(void* output, Uint8* out, int bytes) {
    Mixer& m = static_cast<Output*>(output)->mixer;
    m.WaitForSound();
    m.Mix(out, bytes);
  }

  // Connecting to a sound server may take long (30 s and more for one that accepts the
  // connection and never answers): it runs on a thread of its own.
  static void Open(const std::shared_ptr<Output>& self) {
    const bool initialised = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    SDL_AudioDeviceID device = 0;
    if (initialised) {
      SDL_AudioSpec wanted{};
      wanted.freq = kMixRate;
      wanted.format = kMixFormat;
      wanted.channels = 1;
      wanted.samples = kBufferSamples;
      wanted.callback = &Output::Fill;
      wanted.userdata = self.get();
      device = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
      // At once: a paused output writes silence of its own, as fast as its driver takes it.
      if (device != 0) SDL_PauseAudioDevice(device, 0);
    }
    {
      std::lock_guard lock(self->mutex);
      self->initialised = initialised;
      self->device = device;
      self->opening = false;
      if (self->abandoned) self->Close();
      self->opened.notify_all();
    }
    // What SDL kept for this thread (its last error message) goes with it.
    SDL_TLSCleanup();
  }

  // Under the lock, once the opening has finished.
  void Close() {
    // The output thread may be waiting for a sound: wake it for good before closing.
    mixer.Stop();
    if (device != 0) SDL_CloseAudioDevice(device);
    if (initialised) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
};

namespace {

class VoicePlayer : public SoundPlayer {
 public:
  VoicePlayer(std::shared_ptr<SdlAudio::Output> output, const std::string& path)
      : output_(std::move(output)), voice_(path) {
    output_->mixer.Add(voice_);
  }
  ~VoicePlayer() override { output_->mixer.Remove(voice_); }
  void Rewind() override { output_->mixer.Rewind(voice_); }
  void Play() override { output_->mixer.Play(voice_); }

 private:
  std::shared_ptr<SdlAudio::Output> output_;
  Voice voice_;
};

}  // namespace

SdlAudio::SdlAudio(const FileSystem& files)
    : files_(files), output_(std::make_shared<Output>()) {}

SdlAudio::~SdlAudio() {
  std::lock_guard lock(output_->mutex);
  output_->abandoned = true;
  if (!output_->opening) output_->Close();
}

bool SdlAudio::HasOutput() const {
  std::unique_lock lock(output_->mutex);
  output_->opened.wait(lock, [this] { return !output_->opening; });
  return output_->device != 0;
}

std::unique_ptr<SoundPlayer> SdlAudio::Open(const std::string& gamePath) {
  if (!files_.IsPlainFile(gamePath)) return nullptr;
  if (!started_) {
    // Opened once, at the first sound, for the whole run.
    started_ = true;
    // The program ends on its own windows; SDL must not take over its signals.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // SDL's first set-up joins the session's message bus, which Qt uses too, and may start that
    // bus in a child process: done here, on the game's thread, and not beside Qt's own use of it,
    // where the two could lock each other up.
    SDL_InitSubSystem(0);
    output_->opening = true;  // before the thread, which is the only other user
    std::thread(&Output::Open, output_).detach();
  }
  return std::make_unique<VoicePlayer>(output_, files_.HostPath(gamePath).string());
}
