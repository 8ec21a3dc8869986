// Playing the game's sounds; with no audio output, a sound server that does not answer or an
// unreadable file, silence.
#include "platform/qt/SdlAudio.h"

#include <SDL2/SDL.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "platform/FileSystem.h"
#include "platform/qt/Mixer.h"

namespace {

using namespace std::chrono_literals;

// 2048 samples, 93 ms: a sound follows its cause closely enough, and the output thread wakes
// seldom enough that the music costs well under 1% of a core.
constexpr Uint16 kBufferSamples = 2048;
// How often a silent output still writes a block, so that SDL finds out when its sound server
// has gone; and how often a lost output is looked at and opened again.
constexpr auto kIdleWrite = 1000ms;
constexpr auto kLookAgain = 2000ms;

}  // namespace

struct SdlAudio::Output {
  Mixer mixer;
  mutable std::mutex mutex;
  std::condition_variable changed;
  bool opening = false;  // an opening is under way; it may hang on a server that never answers
  bool ending = false;   // the service has ended: the keeper closes the output and leaves
  SDL_AudioDeviceID device = 0;
  // When the output last took its sound: from then on, once it is lost, nobody heard it.
  std::atomic<std::chrono::steady_clock::rep> lastMixed{0};

  static void Fill(void* output, Uint8* out, int bytes) {
    Output& self = *static_cast<Output*>(output);
    self.mixer.WaitForSound(kIdleWrite);
    self.mixer.Mix(out, bytes);
    self.lastMixed = std::chrono::steady_clock::now().time_since_epoch().count();
  }

  // Connecting to a sound server may take long (30 s and more for one that accepts the
  // connection and never answers): it runs on the keeper's thread, never on the game's.
  SDL_AudioDeviceID OpenDevice(const char* driver) {
    if (SDL_AudioInit(driver) != 0) return 0;
    SDL_AudioSpec wanted{};
    wanted.freq = kMixRate;
    wanted.format = kMixFormat;
    wanted.channels = 1;
    wanted.samples = kBufferSamples;
    wanted.callback = &Output::Fill;
    wanted.userdata = this;
    const SDL_AudioDeviceID opened = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    // At once: a paused output writes silence of its own, as fast as its driver takes it.
    if (opened != 0)
      SDL_PauseAudioDevice(opened, 0);
    else
      SDL_AudioQuit();
    return opened;
  }

  // One try to open the output. SDL asks every driver it knows, and asking the sound card's
  // costs some 5 ms where there is none. So once the first try has failed, the tries ask the
  // driver that last worked, or before any did the sound servers' (a fraction of a millisecond),
  // and all of them only every 30 s, for a sound card plugged in meanwhile. A driver the player
  // chose is asked every time.
  SDL_AudioDeviceID Try(int attempt, std::string& lastDriver) {
    constexpr int kAllDriversEvery = 15;
    const char* chosen = SDL_GetHint(SDL_HINT_AUDIODRIVER);
    std::vector<const char*> drivers;
    if (attempt % kAllDriversEvery == 0 || (chosen != nullptr && *chosen != '\0'))
      drivers = {nullptr};
    else if (!lastDriver.empty())
      drivers = {lastDriver.c_str()};
    else
      drivers = {"pulseaudio", "pipewire"};
    for (const char* driver : drivers) {
      if (const SDL_AudioDeviceID opened = OpenDevice(driver)) {
        lastDriver = SDL_GetCurrentAudioDriver();
        return opened;
      }
    }
    return 0;
  }

  void CloseDevice(SDL_AudioDeviceID closing) {
    // The output thread may be waiting for a sound: wake it, or the close would wait too.
    mixer.Interrupt();
    SDL_CloseAudioDevice(closing);
    mixer.Resume();
    // A server that went away leaves SDL's link to it dead: the next opening starts afresh.
    SDL_AudioQuit();
  }

  // The keeper: opens the output, looks at it every 2 s and opens it again once lost; while
  // there is none, the sounds run on unheard.
  static void Keep(const std::shared_ptr<Output>& self) {
    std::unique_lock lock(self->mutex);
    auto unheardSince = std::chrono::steady_clock::now();
    std::string lastDriver;
    for (int attempt = 0; !self->ending;) {
      if (self->device == 0) {
        self->opening = true;
        lock.unlock();
        const SDL_AudioDeviceID opened = self->Try(attempt++, lastDriver);
        self->lastMixed = std::chrono::steady_clock::now().time_since_epoch().count();
        lock.lock();
        self->opening = false;
        self->device = opened;
        self->changed.notify_all();
        if (self->ending) break;
      }
      self->changed.wait_for(lock, kLookAgain, [&self] { return self->ending; });
      if (self->ending) break;
      const SDL_AudioDeviceID device = self->device;
      // SDL stops an output whose server or card has gone.
      const bool lost = device != 0 && SDL_GetAudioDeviceStatus(device) == SDL_AUDIO_STOPPED;
      lock.unlock();
      const auto now = std::chrono::steady_clock::now();
      if (lost) {
        self->CloseDevice(device);
        unheardSince = std::chrono::steady_clock::time_point(
            std::chrono::steady_clock::duration(self->lastMixed.load()));
      }
      if (device == 0 || lost) {
        self->mixer.Pass(now - unheardSince);
        unheardSince = now;
      }
      lock.lock();
      if (lost) self->device = 0;
    }
    const SDL_AudioDeviceID last = std::exchange(self->device, 0);
    lock.unlock();
    if (last != 0) self->CloseDevice(last);
    // What SDL kept for this thread (its last error message) goes with it.
    SDL_TLSCleanup();
  }
};

namespace {

class VoicePlayer : public SoundPlayer {
 public:
  VoicePlayer(std::shared_ptr<SdlAudio::Output> output, const std::string& path)
      : output_(std::move(output)), voice_(std::make_shared<Voice>(path)) {
    output_->mixer.Add(voice_);
  }
  ~VoicePlayer() override { output_->mixer.Remove(*voice_); }
  void Rewind() override { output_->mixer.Rewind(*voice_); }
  void Play() override { output_->mixer.Play(*voice_); }

 private:
  std::shared_ptr<SdlAudio::Output> output_;
  std::shared_ptr<Voice> voice_;
};

}  // namespace

SdlAudio::SdlAudio(const FileSystem& files)
    : files_(files), output_(std::make_shared<Output>()) {}

SdlAudio::~SdlAudio() {
  if (!keeper_.joinable()) return;
  {
    std::lock_guard lock(output_->mutex);
    output_->ending = true;
    output_->changed.notify_all();
    // A server that never answers holds the opening: the keeper ends on its own after it.
    if (output_->opening) {
      keeper_.detach();
      return;
    }
  }
  keeper_.join();
}

bool SdlAudio::HasOutput() const {
  std::unique_lock lock(output_->mutex);
  output_->changed.wait(lock, [this] { return !output_->opening; });
  return output_->device != 0;
}

std::unique_ptr<SoundPlayer> SdlAudio::Open(const std::string& gamePath) {
  if (!files_.IsPlainFile(gamePath)) return nullptr;
  if (!keeper_.joinable()) {
    // Opened at the first sound, and kept for the whole run.
    // The program ends on its own windows; SDL must not take over its signals.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // SDL's first set-up joins the session's message bus, which Qt uses too, and may start that
    // bus in a child process: done here, on the game's thread, and not beside Qt's own use of it,
    // where the two could lock each other up.
    SDL_InitSubSystem(0);
    output_->opening = true;  // before the thread, so that HasOutput waits for its first try
    keeper_ = std::thread(&Output::Keep, output_);
  }
  return std::make_unique<VoicePlayer>(output_, files_.HostPath(gamePath).string());
}
