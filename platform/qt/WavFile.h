// The sound data of a PCM WAV file, read from disk as it plays rather than loaded whole.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

struct WavFormat {
  int channels = 0;
  int rate = 0;
  int bits = 0;  // 8 (unsigned) or 16 (signed, little-endian)
};

class WavReader {
 public:
  // Opens the file and finds its format and its sound data; Valid() tells whether it could.
  explicit WavReader(const std::string& path);
  // The same for a file already open, which the reader then owns.
  explicit WavReader(std::FILE* file);
  ~WavReader();
  WavReader(const WavReader&) = delete;
  WavReader& operator=(const WavReader&) = delete;

  bool Valid() const { return valid_; }
  const WavFormat& Format() const { return format_; }
  // Back to the first sample.
  void Rewind();
  // Up to `size` bytes of sound data from the current place; 0 at the end of the sound.
  std::size_t Read(std::uint8_t* data, std::size_t size);

 private:
  bool ReadHeader();

  std::FILE* file_ = nullptr;
  WavFormat format_;
  long dataStart_ = 0;
  long dataEnd_ = 0;
  long position_ = 0;
  bool valid_ = false;
};
