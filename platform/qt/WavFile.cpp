// Reading the chunks of a PCM WAV file.
#include "platform/qt/WavFile.h"

#include <algorithm>
#include <cstring>

namespace {

std::uint32_t Little32(const unsigned char* p) {
  // The top byte is widened before its shift: as a plain int, a byte of 128 or more shifted by 24
  // would run into the sign bit.
  return p[0] | (p[1] << 8) | (p[2] << 16) | (std::uint32_t(p[3]) << 24);
}
std::uint16_t Little16(const unsigned char* p) {
  return std::uint16_t(p[0] | (p[1] << 8));
}

}  // namespace

WavReader::WavReader(const std::string& path) : WavReader(std::fopen(path.c_str(), "rb")) {}

// A null file, as from a failed fopen, leaves the reader invalid, and Read then gives 0. A file
// with a refused header stays open until the destructor.
WavReader::WavReader(std::FILE* file) : file_(file) {
  valid_ = file_ != nullptr && ReadHeader();
  if (valid_) Rewind();
}

WavReader::~WavReader() {
  if (file_) std::fclose(file_);
}

bool WavReader::ReadHeader() {
  if (std::fseek(file_, 0, SEEK_END) != 0) return false;
  const long fileSize = std::ftell(file_);
  std::rewind(file_);
  unsigned char riff[12];
  if (std::fread(riff, 1, 12, file_) != 12 || std::memcmp(riff, "RIFF", 4) != 0 ||
      std::memcmp(riff + 8, "WAVE", 4) != 0)
    return false;
  bool haveFormat = false;
  unsigned char head[8];
  while (std::fread(head, 1, 8, file_) == 8) {
    const std::uint32_t size = Little32(head + 4);
    const long start = std::ftell(file_);
    if (std::memcmp(head, "fmt ", 4) == 0 && size >= 16) {
      unsigned char fmt[16];
      if (std::fread(fmt, 1, 16, file_) != 16) return false;
      const std::uint16_t tag = Little16(fmt);
      // Stored before the check, so Format() may hold refused values when Valid() is false.
      format_.channels = Little16(fmt + 2);
      format_.rate = static_cast<int>(Little32(fmt + 4));
      format_.bits = Little16(fmt + 14);
      if (tag != 1 || format_.channels < 1 || format_.channels > 2 || format_.rate < 4000 ||
          format_.rate > 192000 || (format_.bits != 8 && format_.bits != 16))
        return false;
      haveFormat = true;
    } else if (std::memcmp(head, "data", 4) == 0) {
      // The format must come before the data, since the search ends at the first data chunk.
      if (!haveFormat) return false;
      dataStart_ = start;
      // A size beyond the file's end is cut to it: data at 44 with a stated size of 1000 in a
      // 600-byte file ends at 600.
      dataEnd_ = std::min<long>(start + static_cast<long>(size), fileSize);
      return dataEnd_ > dataStart_;
    }
    // Chunks are padded to an even size.
    if (std::fseek(file_, start + static_cast<long>(size) + (size & 1), SEEK_SET) != 0)
      return false;
  }
  return false;
}

void WavReader::Rewind() {
  if (std::fseek(file_, dataStart_, SEEK_SET) == 0) position_ = dataStart_;
}

std::size_t WavReader::Read(std::uint8_t* data, std::size_t size) {
  if (!valid_) return 0;
  // Bounded by the chunk, so that chunks after the data are never played as sound.
  const std::size_t left = static_cast<std::size_t>(std::max<long>(0, dataEnd_ - position_));
  const std::size_t got = std::fread(data, 1, std::min(size, left), file_);
  // Advances by what was really read, keeping position_ in step with the file after a short read.
  position_ += static_cast<long>(got);
  return got;
}
