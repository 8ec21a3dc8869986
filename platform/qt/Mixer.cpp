// Mixing the voices with SDL's own mixing call, each converted by an SDL audio stream if need be.
#include "platform/qt/Mixer.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cstring>

namespace {

SDL_AudioFormat FileFormat(const WavFormat& format) {
  return format.bits == 8 ? AUDIO_U8 : AUDIO_S16LSB;
}

}  // namespace

Voice::Voice(const std::string& path) : file_(path) {
  const WavFormat& f = file_.Format();
  if (Valid() && (f.channels != 1 || f.rate != kMixRate || FileFormat(f) != kMixFormat))
    convert_ = SDL_NewAudioStream(FileFormat(f), static_cast<Uint8>(f.channels), f.rate, kMixFormat,
                                  1, kMixRate);
}

Voice::~Voice() {
  if (convert_) SDL_FreeAudioStream(convert_);
}

void Voice::Rewind() {
  playing = false;
  if (!Valid()) return;
  file_.Rewind();
  if (convert_) SDL_AudioStreamClear(convert_);
  flushed_ = false;
}

bool Voice::MixInto(std::uint8_t* out, int bytes, std::vector<std::uint8_t>& scratch) {
  if (!Valid()) return false;
  scratch.resize(static_cast<std::size_t>(bytes));
  int got = 0;
  if (!convert_) {
    got = static_cast<int>(file_.Read(scratch.data(), static_cast<std::size_t>(bytes) & ~1u));
  } else {
    std::uint8_t raw[4096];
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
  return got == bytes;
}

void Mixer::Add(Voice& voice) {
  std::lock_guard lock(mutex_);
  voices_.push_back(&voice);
}

void Mixer::Remove(Voice& voice) {
  std::lock_guard lock(mutex_);
  voices_.erase(std::remove(voices_.begin(), voices_.end(), &voice), voices_.end());
}

void Mixer::Rewind(Voice& voice) {
  std::lock_guard lock(mutex_);
  voice.Rewind();
}

void Mixer::Play(Voice& voice) {
  {
    std::lock_guard lock(mutex_);
    if (!voice.Valid()) return;
    voice.playing = true;
  }
  sounding_.notify_all();
}

bool Mixer::AnyPlaying() const {
  return std::any_of(voices_.begin(), voices_.end(), [](const Voice* v) { return v->playing; });
}

void Mixer::Mix(std::uint8_t* out, int bytes) {
  std::memset(out, 0, static_cast<std::size_t>(bytes));
  std::lock_guard lock(mutex_);
  for (Voice* voice : voices_)
    if (voice->playing && !voice->MixInto(out, bytes, scratch_)) voice->playing = false;
}

void Mixer::WaitForSound() {
  std::unique_lock lock(mutex_);
  sounding_.wait(lock, [this] { return stopped_ || AnyPlaying(); });
}

void Mixer::Stop() {
  {
    std::lock_guard lock(mutex_);
    stopped_ = true;
  }
  sounding_.notify_all();
}
