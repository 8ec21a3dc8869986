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
// How long the end waits for the output to close. A sound server that stopped answering holds
// SDL's close for as long as it stays so; the program must end all the same.
constexpr auto kEndWait = 1500ms;

using Clock = std::chrono::steady_clock;

Clock::rep Now() {
  return Clock::now().time_since_epoch().count();
}

}  // namespace

struct SdlAudio::Output {
  Mixer mixer;
  mutable std::mutex mutex;
  std::condition_variable changed;
  bool opening = false;  // an opening is under way; it may hang on a server that never answers
  bool ending = false;   // the service has ended: the keeper closes the output and leaves
  bool ended = false;    // the keeper has closed the output and left
  SDL_AudioDeviceID device = 0;
  // Up to when the output has taken the voices' sound: its opening, then the end of the last
  // block it took. Once it is lost, nobody heard them from then on.
  std::atomic<Clock::rep> takenUpTo{0};
  // Since when the playing voices have run on unheard, for want of an output; 0 while one hears
  // them. The keeper passes them on now and then, and a new output's first block up to the
  // moment it starts: neither the close of a lost output nor the opening of the next one, however
  // long, leaves the music behind.
  std::atomic<Clock::rep> unheardSince{0};

  static void Fill(void* output, Uint8* out, int bytes) {
    Output& self = *static_cast<Output*>(output);
    if (const Clock::rep since = self.unheardSince.exchange(0))
      self.mixer.Pass(Clock::duration(Now() - since));
    self.mixer.WaitForSound(kIdleWrite);
    self.mixer.Mix(out, bytes);
    const std::chrono::duration<double> block(bytes / (2.0 * kMixRate));  // mono, 16 bits
    self.takenUpTo = Now() + std::chrono::duration_cast<Clock::duration>(block).count();
  }

  // The voices run on unheard up to now.
  void PassUnheard() {
    const Clock::rep now = Now();
    if (const Clock::rep since = unheardSince.exchange(now))
      mixer.Pass(Clock::duration(now - since));
  }

  // From `since` on nobody heard the voices, unless they were unheard already before.
  void UnheardFrom(Clock::rep since) {
    Clock::rep none = 0;
    unheardSince.compare_exchange_strong(none, since);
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
  // there is none, the sounds run on unheard. A sound played before the first opening ends
  // starts once the output is open.
  static void Keep(const std::shared_ptr<Output>& self) {
    std::unique_lock lock(self->mutex);
    std::string lastDriver;
    for (int attempt = 0; !self->ending;) {
      if (self->device == 0) {
        self->opening = true;
        lock.unlock();
        const Clock::rep tried = Now();
        const SDL_AudioDeviceID opened = self->Try(attempt++, lastDriver);
        if (opened == 0)
          self->UnheardFrom(tried);
        else
          self->takenUpTo = Now();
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
      if (lost) {
        self->UnheardFrom(self->takenUpTo);
        self->CloseDevice(device);
      }
      if (device == 0 || lost) self->PassUnheard();
      lock.lock();
      if (lost) self->device = 0;
    }
    const SDL_AudioDeviceID last = std::exchange(self->device, 0);
    lock.unlock();
    if (last != 0) self->CloseDevice(last);
    // What SDL kept for this thread (its last error message) goes with it.
    SDL_TLSCleanup();
    lock.lock();
    self->ended = true;
    self->changed.notify_all();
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

SdlAudio::SdlAudio(const FileSystem& files) : files_(files), output_(std::make_shared<Output>()) {}

SdlAudio::~SdlAudio() {
  if (!keeper_.joinable()) return;
  std::unique_lock lock(output_->mutex);
  output_->ending = true;
  output_->changed.notify_all();
  // A server that hangs may hold the keeper in an opening or a close of the output for ever:
  // past a short wait the end goes on, and the keeper finishes on its own if the server answers.
  const bool ended = output_->changed.wait_for(lock, kEndWait, [this] { return output_->ended; });
  lock.unlock();
  if (ended)
    keeper_.join();
  else
    keeper_.detach();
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
