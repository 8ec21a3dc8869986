// Reading the chunks of a PCM WAV file.
#include "platform/qt/WavFile.h"

#include <QtEndian>

// Walks the chunks of the file up to its sound data, then hands out only the bytes between
// dataStart_ and dataEnd_. The position of file_ is the one read cursor, shared by Rewind,
// bytesAvailable and readData.
WavStream::WavStream(const QString& path) : file_(path) {
  valid_ = file_.open(QIODevice::ReadOnly) && ReadHeader();
  if (valid_) {
    Rewind();
    open(QIODevice::ReadOnly);
  }
}

bool WavStream::ReadHeader() {
  char riff[12];
  if (file_.read(riff, 12) != 12 || memcmp(riff, "RIFF", 4) != 0 ||
      memcmp(riff + 8, "WAVE", 4) != 0)
    return false;
  bool haveFormat = false;
  char head[8];
  while (file_.read(head, 8) == 8) {
    const quint32 size = qFromLittleEndian<quint32>(head + 4);
    const qint64 start = file_.pos();
    // A longer format chunk is accepted: only its first 16 bytes are read, and the seek below,
    // counted from the chunk's start, skips the rest.
    if (memcmp(head, "fmt ", 4) == 0 && size >= 16) {
      char fmt[16];
      if (file_.read(fmt, 16) != 16) return false;
      const quint16 tag = qFromLittleEndian<quint16>(fmt);
      const quint16 channels = qFromLittleEndian<quint16>(fmt + 2);
      const quint32 rate = qFromLittleEndian<quint32>(fmt + 4);
      const quint16 bits = qFromLittleEndian<quint16>(fmt + 14);
      // Tag 1 is plain PCM; compressed formats are refused.
      if (tag != 1 || channels < 1 || channels > 2 || rate < 4000 || rate > 192000) return false;
      if (bits == 16)
        format_.setSampleFormat(QAudioFormat::Int16);
      else if (bits == 8)
        format_.setSampleFormat(QAudioFormat::UInt8);
      else
        return false;
      format_.setChannelCount(channels);
      format_.setSampleRate(static_cast<int>(rate));
      haveFormat = true;
    } else if (memcmp(head, "data", 4) == 0) {
      if (!haveFormat) return false;
      dataStart_ = start;
      // A declared size may run past the file: data at 44 with size 1000 in a 500-byte file ends
      // at 500.
      dataEnd_ = std::min<qint64>(start + size, file_.size());
      return dataEnd_ > dataStart_;
    }
    // Chunks are padded to an even size.
    if (!file_.seek(start + size + (size & 1))) return false;
  }
  return false;
}

void WavStream::Rewind() {
  file_.seek(dataStart_);
}

qint64 WavStream::bytesAvailable() const {
  // The base class adds the bytes it has already buffered.
  return std::max<qint64>(0, dataEnd_ - file_.pos()) + QIODevice::bytesAvailable();
}

qint64 WavStream::readData(char* data, qint64 maxSize) {
  const qint64 left = dataEnd_ - file_.pos();
  if (left <= 0) return -1;  // the end of the sound
  // The limit keeps chunks that follow the sound data from being played.
  return file_.read(data, std::min(maxSize, left));
}
