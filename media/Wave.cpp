// Encoding and decoding PCM WAV files.
#include "media/Wave.h"

#include <QtEndian>
#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

// Copies exactly four characters without a terminator, so the tag must have at least four; "fmt "
// needs its trailing space.
void AppendTag(QByteArray& bytes, const char* tag) {
  bytes.append(tag, 4);
}

void AppendLittle32(QByteArray& bytes, quint32 value) {
  char raw[4];
  qToLittleEndian(value, raw);
  bytes.append(raw, 4);
}

void AppendLittle16(QByteArray& bytes, quint16 value) {
  char raw[2];
  qToLittleEndian(value, raw);
  bytes.append(raw, 2);
}

struct PcmLayout {
  int channels = 0;
  int rate = 0;
  int bits = 0;
};

// Linear interpolation is plenty for speech moved between nearby rates.
Samples Resample(const Samples& sound, int fromRate) {
  if (fromRate == kSampleRate || sound.empty()) return sound;
  // The step is the distance in source samples between two output samples. At 44100 Hz it is 2, so
  // 1000 samples become 500; at 11025 Hz it is 0.5, and output sample 3 lies at 1.5, halfway
  // between source samples 1 and 2.
  const double step = static_cast<double>(fromRate) / kSampleRate;
  const auto count = static_cast<std::size_t>(sound.size() / step);
  Samples resampled(count);
  for (std::size_t i = 0; i < count; ++i) {
    const double position = i * step;
    const auto left = static_cast<std::size_t>(position);
    // When upsampling, the last positions lie beyond the final source sample, which then serves as
    // both neighbours.
    const std::size_t right = std::min(left + 1, sound.size() - 1);
    const auto fraction = static_cast<float>(position - left);
    resampled[i] = sound[left] + (sound[right] - sound[left]) * fraction;
  }
  return resampled;
}

Samples MixToMono(const char* data, qint64 size, const PcmLayout& layout) {
  const int bytesPerSample = layout.bits / 8;
  const int frameBytes = bytesPerSample * layout.channels;
  // The division drops an incomplete last frame: 10 bytes of 16-bit stereo, at 4 bytes a frame,
  // give 2 frames.
  const qint64 frames = size / frameBytes;
  Samples mono(static_cast<std::size_t>(frames));
  for (qint64 frame = 0; frame < frames; ++frame) {
    float sum = 0;
    for (int channel = 0; channel < layout.channels; ++channel) {
      const char* sample = data + frame * frameBytes + channel * bytesPerSample;
      if (layout.bits == 16)
        sum += qFromLittleEndian<qint16>(sample) / 32768.0f;
      else  // 8-bit WAV samples are unsigned around 128
        sum += (static_cast<unsigned char>(*sample) - 128) / 128.0f;
    }
    // Averaging rather than summing keeps two loud channels within -1..1.
    mono[static_cast<std::size_t>(frame)] = sum / layout.channels;
  }
  return mono;
}

}  // namespace

QByteArray EncodeWave(const Samples& sound, double peakLevel) {
  float loudest = 0;
  for (float sample : sound) loudest = std::max(loudest, std::abs(sample));
  // With a peakLevel of 0.8 and a loudest sample of 0.5 the scale is 52427.2, so that sample is
  // written as 26214. Silence gets scale 0 to avoid dividing by zero.
  const double scale = loudest > 0 ? peakLevel * 32767.0 / loudest : 0.0;

  const auto dataBytes = static_cast<quint32>(sound.size() * 2);
  QByteArray bytes;
  bytes.reserve(static_cast<qsizetype>(44 + dataBytes));
  AppendTag(bytes, "RIFF");
  // The RIFF size leaves out its own tag and size field: the 44 header bytes less 8 are 36.
  AppendLittle32(bytes, 36 + dataBytes);
  AppendTag(bytes, "WAVE");
  AppendTag(bytes, "fmt ");
  AppendLittle32(bytes, 16);
  AppendLittle16(bytes, 1);  // integer PCM
  AppendLittle16(bytes, 1);  // mono
  AppendLittle32(bytes, kSampleRate);
  // Bytes per second, then bytes per frame and bits per sample; these three must change together
  // with the sample format.
  AppendLittle32(bytes, kSampleRate * 2);
  AppendLittle16(bytes, 2);
  AppendLittle16(bytes, 16);
  AppendTag(bytes, "data");
  AppendLittle32(bytes, dataBytes);
  const qsizetype headerBytes = bytes.size();
  bytes.resize(headerBytes + static_cast<qsizetype>(dataBytes));
  char* out = bytes.data() + headerBytes;
  for (float sample : sound) {
    const double scaled = std::clamp(std::round(sample * scale), -32767.0, 32767.0);
    qToLittleEndian(static_cast<qint16>(scaled), out);
    out += 2;
  }
  return bytes;
}

std::optional<Samples> DecodeWave(const QByteArray& bytes) {
  const char* data = bytes.constData();
  const qint64 size = bytes.size();
  if (size < 12 || std::memcmp(data, "RIFF", 4) != 0 || std::memcmp(data + 8, "WAVE", 4) != 0)
    return std::nullopt;
  std::optional<PcmLayout> layout;
  qint64 position = 12;
  // Walks the chunks until fewer than the 8 bytes of a chunk header remain. Each pass advances by
  // at least those 8 bytes, so even empty chunks cannot stall it, and unknown chunks are skipped.
  while (position + 8 <= size) {
    const char* head = data + position;
    const qint64 chunkStart = position + 8;
    // A synthesiser writing to a pipe cannot know the length and leaves a huge size.
    const qint64 chunkSize =
        std::min<qint64>(qFromLittleEndian<quint32>(head + 4), size - chunkStart);
    if (std::memcmp(head, "fmt ", 4) == 0 && chunkSize >= 16) {
      const char* format = data + chunkStart;
      if (qFromLittleEndian<quint16>(format) != 1) return std::nullopt;
      PcmLayout found;
      found.channels = qFromLittleEndian<quint16>(format + 2);
      found.rate = static_cast<int>(qFromLittleEndian<quint32>(format + 4));
      found.bits = qFromLittleEndian<quint16>(format + 14);
      // These limits also protect the later steps: MixToMono divides by the frame size and the
      // channel count, and understands only 8 and 16 bits.
      if (found.channels < 1 || found.channels > 2 || found.rate < 4000 || found.rate > 192000 ||
          (found.bits != 8 && found.bits != 16))
        return std::nullopt;
      layout = found;
    } else if (std::memcmp(head, "data", 4) == 0) {
      // Samples cannot be interpreted before their format is known, so "fmt " must precede "data".
      // The first data chunk ends the search.
      if (!layout) return std::nullopt;
      return Resample(MixToMono(data + chunkStart, chunkSize, *layout), layout->rate);
    }
    position = chunkStart + chunkSize + (chunkSize & 1);  // chunks are padded to an even size
  }
  return std::nullopt;
}
