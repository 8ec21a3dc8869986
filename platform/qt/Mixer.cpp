// Mixing the voices with SDL's own mixing call, each converted by an SDL audio stream if need be.
#include "platform/qt/Mixer.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cstring>
#include <utility>


namespace {

// WAV keeps 8-bit samples unsigned and wider ones signed, low byte first; anything but 8 bits is
// taken as 16.
SDL_AudioFormat FileFormat(const WavFormat& format) {
  return format.bits == 8 ? AUDIO_U8 : AUDIO_S16LSB;
}

}  // namespace

Voice::Voice(const std::string& path, MakeConverter makeConverter)
    : Voice(std::fopen(path.c_str(), "rb"), makeConverter) {}

Voice::Voice(std::FILE* file, MakeConverter makeConverter) : file_(file) {
  if (!file_.Valid()) return;
  const WavFormat& f = file_.Format();
  // A 16-bit mono file at 22050 Hz needs no converter on a little-endian machine; a stereo one at
  // 44100 Hz does.
  if (f.channels != 1 || f.rate != kMixRate || FileFormat(f) != kMixFormat) {
    convert_ = makeConverter(FileFormat(f), static_cast<Uint8>(f.channels), f.rate, kMixFormat, 1,
                             kMixRate);
    // Without its converter the file's bytes would sound as noise: the voice stays silent.
    if (convert_ == nullptr) return;
  }
  valid_ = true;
}

Voice::~Voice() {
  if (convert_) SDL_FreeAudioStream(convert_);
}

void Voice::RewindFile() {
  file_.Rewind();
  // Converted samples still queued from the old place would otherwise sound before the beginning
  // does.
  if (convert_) SDL_AudioStreamClear(convert_);
  flushed_ = false;
}

bool Voice::MixInto(std::uint8_t* out, int bytes, std::vector<std::uint8_t>& scratch) {
  scratch.resize(static_cast<std::size_t>(bytes));
  int got = 0;
  if (!convert_) {
    // Only whole 16-bit samples are read, so an odd `bytes` could never be filled and would count
    // as the end.
    got = static_cast<int>(file_.Read(scratch.data(), static_cast<std::size_t>(bytes) & ~1u));
  } else {
    std::uint8_t raw[4096];
    // One read may not fill the block: 4096 bytes out of a 16-bit stereo file at 44100 Hz take
    // about 16384 bytes in. The flush releases the tail the converter holds back, and `flushed_`
    // ends the loop when no more can come.
    while (SDL_AudioStreamAvailable(convert_) < bytes && !flushed_) {
      const std::size_t n = file_.Read(raw, sizeof raw);
      if (n == 0) {
        SDL_AudioStreamFlush(convert_);
        flushed_ = true;
      } else {
        SDL_AudioStreamPut(convert_, raw, static_cast<int>(n));
      }
    }
    got = std::max(0, SDL_AudioStreamGet(convert_, scratch.data(), bytes));
  }
  if (got > 0) SDL_MixAudioFormat(out, scratch.data(), kMixFormat, got, SDL_MIX_MAXVOLUME);
  // A sound that exactly fills its last block ends one block later, with nothing read.
  return got == bytes;
}

void Mixer::Add(std::shared_ptr<Voice> voice) {
  std::lock_guard lock(mutex_);
  voices_.push_back(std::move(voice));
}

void Mixer::Remove(const Voice& voice) {
  std::lock_guard lock(mutex_);
  std::erase_if(voices_, [&voice](const std::shared_ptr<Voice>& v) { return v.get() == &voice; });
}

void Mixer::Rewind(Voice& voice) {
  std::lock_guard lock(mutex_);
  voice.playing_ = false;
  // Only a request: Mix may be reading the file right now, so it does the rewinding itself before
  // its next read.
  voice.rewind_ = voice.Valid();
}

void Mixer::Play(Voice& voice) {
  if (!voice.Valid()) return;
  {
    std::lock_guard lock(mutex_);
    voice.playing_ = true;
  }
  sounding_.notify_all();
}

bool Mixer::Playing(const Voice& voice) const {
  std::lock_guard lock(mutex_);
  return voice.playing_;
}

// The caller must hold `mutex_`; locking it here again would deadlock.
bool Mixer::AnyPlaying() const {
  return std::any_of(voices_.begin(), voices_.end(),
                     [](const std::shared_ptr<Voice>& v) { return v->playing_; });
}

void Mixer::Mix(std::uint8_t* out, int bytes) {
  std::memset(out, 0, static_cast<std::size_t>(bytes));
  std::lock_guard mixing(mixing_);
  {
    std::lock_guard lock(mutex_);
    // Taking the request and clearing it in one step under the lock lets a Rewind made during the
    // reading stand out afterwards.
    for (const std::shared_ptr<Voice>& voice : voices_)
      if (voice->playing_) turns_.push_back({voice, std::exchange(voice->rewind_, false), false});
  }
  for (Turn& turn : turns_) {
    if (turn.rewind) turn.voice->RewindFile();
    turn.ended = !turn.voice->MixInto(out, bytes, scratch_);
  }
  {
    std::lock_guard lock(mutex_);
    // A voice sent back to its beginning meanwhile plays on as the game asked.
    for (const Turn& turn : turns_)
      if (turn.ended && !turn.voice->rewind_) turn.voice->playing_ = false;
  }
  // A voice removed meanwhile goes here, with its file, away from the game's thread.
  turns_.clear();
}

void Mixer::Pass(std::chrono::steady_clock::duration time) {
  constexpr int kBlock = 4096;
  std::uint8_t unheard[kBlock];
  // 93 ms give 4101 bytes, made even as 4100: one block of 4096 and one of 4.
  long long bytes =
      2LL * kMixRate * std::chrono::duration_cast<std::chrono::microseconds>(time).count() /
      1000000;
  for (bytes &= ~1LL; bytes > 0; bytes -= kBlock) {
    {
      std::lock_guard lock(mutex_);
      // Ends a long gap early once every voice has stopped. The lock is released before Mix, which
      // takes it itself.
      if (!AnyPlaying()) return;
    }
    Mix(unheard, static_cast<int>(std::min<long long>(bytes, kBlock)));
  }
}

void Mixer::WaitForSound(std::chrono::milliseconds idle) {
  std::unique_lock lock(mutex_);
  sounding_.wait_for(lock, idle, [this] { return interrupted_ || AnyPlaying(); });
}

void Mixer::Interrupt() {
  {
    std::lock_guard lock(mutex_);
    // The flag outlasts the notification, so a wait that begins just after it returns at once too.
    interrupted_ = true;
  }
  sounding_.notify_all();
}

void Mixer::Resume() {
  std::lock_guard lock(mutex_);
  interrupted_ = false;
}
