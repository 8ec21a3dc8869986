// The generator reads speech in any common WAV layout and writes sounds at the level asked.
#include <gtest/gtest.h>

#include <QtEndian>
#include <cmath>
#include <vector>

#include "media/Wave.h"

namespace {

// Builds WAV files byte by byte in memory, decodes them with DecodeWave, and checks the bytes
// EncodeWave writes. WaveBytes assembles header, optional extra chunk and samples from a Layout,
// with Put16 and Put32 writing the little-endian fields. The decoding table compares the result
// with the samples expected in mono at 22050 Hz. The refusal test spoils such files at fixed byte
// offsets, so it depends on the exact header order WaveBytes keeps.
struct Layout {
  int channels;
  int rate;
  int bits;
};

void Put32(QByteArray& bytes, quint32 value) {
  char raw[4];
  qToLittleEndian(value, raw);
  bytes.append(raw, 4);
}

void Put16(QByteArray& bytes, quint16 value) {
  char raw[2];
  qToLittleEndian(value, raw);
  bytes.append(raw, 2);
}

// A WAV file built by hand. Samples are given as -1..1 values, frame after frame.
QByteArray WaveBytes(const Layout& layout, const std::vector<double>& samples,
                     quint32 declaredDataSize = 0, const QByteArray& extraChunk = {}) {
  // The samples are encoded first because the two size fields that precede them in the file need
  // their byte count.
  QByteArray data;
  for (double sample : samples) {
    // 16-bit samples are signed, so -1.0 becomes -32767. 8-bit samples are unsigned around 128, so
    // 1.0 becomes 255 and -1.0 becomes 1.
    if (layout.bits == 16)
      Put16(data, static_cast<quint16>(static_cast<qint16>(std::lround(sample * 32767))));
    else
      data.append(static_cast<char>(static_cast<unsigned char>(std::lround(128 + sample * 127))));
  }
  QByteArray bytes("RIFF");
  // The RIFF size leaves out the first 8 bytes of the file: 4 for "WAVE", 24 for the format chunk
  // and 8 for the data header make 36.
  Put32(bytes, static_cast<quint32>(36 + extraChunk.size() + data.size()));
  bytes.append("WAVEfmt ");
  Put32(bytes, 16);
  Put16(bytes, 1);
  Put16(bytes, static_cast<quint16>(layout.channels));
  Put32(bytes, static_cast<quint32>(layout.rate));
  Put32(bytes, static_cast<quint32>(layout.rate * layout.channels * layout.bits / 8));
  Put16(bytes, static_cast<quint16>(layout.channels * layout.bits / 8));
  Put16(bytes, static_cast<quint16>(layout.bits));
  bytes.append(extraChunk);
  bytes.append("data");
  // Zero stands for "declare the true size"; any other value is written as it is, even if it
  // disagrees with the bytes that follow.
  Put32(bytes, declaredDataSize != 0 ? declaredDataSize : static_cast<quint32>(data.size()));
  bytes.append(data);
  return bytes;
}

struct DecodingCase {
  const char* what;
  QByteArray file;
  std::vector<float> expected;  // mono at 22050 Hz
  float tolerance;
};

QByteArray InfoChunkOfOddSize() {
  QByteArray chunk("LIST");
  // The declared size is 3 although four bytes follow, since padding is not counted. A reader that
  // moved on by 3 would miss "data" by one byte.
  Put32(chunk, 3);
  chunk.append("abc");
  chunk.append('\0');  // the pad byte of an odd-sized chunk
  return chunk;
}

TEST(WaveDecoding, BringsEveryLayoutToMonoAt22050Hz) {
  // At 11025 Hz the added samples lie halfway between neighbours (0.0 and 0.5 give 0.25) and the
  // last one is repeated. At 44100 Hz samples are dropped, not averaged: 0.1 and 0.2 give 0.1.
  const DecodingCase cases[] = {
      {"mono, 16 bits, 22050 Hz",
       WaveBytes({1, 22050, 16}, {0.5, -0.25, 1.0}),
       {0.5f, -0.25f, 1.0f},
       0.001f},
      {"stereo: the channels are averaged",
       WaveBytes({2, 22050, 16}, {0.5, 0.1, -0.4, -0.2}),
       {0.3f, -0.3f},
       0.001f},
      {"8 bits: unsigned around 128",
       WaveBytes({1, 22050, 8}, {0.0, 1.0, -1.0}),
       {0.0f, 0.99f, -0.99f},
       0.02f},
      {"11025 Hz: each sample becomes two",
       WaveBytes({1, 11025, 16}, {0.0, 0.5, 1.0}),
       {0.0f, 0.25f, 0.5f, 0.75f, 1.0f, 1.0f},
       0.001f},
      {"44100 Hz: every other sample",
       WaveBytes({1, 44100, 16}, {0.1, 0.2, 0.3, 0.4}),
       {0.1f, 0.3f},
       0.001f},
      {"a size left unknown by a writer to a pipe",
       WaveBytes({1, 22050, 16}, {0.2, 0.4}, 0xFFFFFFFFu),
       {0.2f, 0.4f},
       0.001f},
      {"a chunk of odd size before the sound",
       WaveBytes({1, 22050, 16}, {0.7, -0.7}, 0, InfoChunkOfOddSize()),
       {0.7f, -0.7f},
       0.001f},
  };
  for (const DecodingCase& test : cases) {
    SCOPED_TRACE(test.what);
    const std::optional<Samples> sound = DecodeWave(test.file);
    ASSERT_TRUE(sound.has_value());
    // Sizes must match before the loop, which indexes both vectors by the length of the decoded
    // one.
    ASSERT_EQ(sound->size(), test.expected.size());
    for (std::size_t i = 0; i < sound->size(); ++i)
      EXPECT_NEAR((*sound)[i], test.expected[i], test.tolerance) << "sample " << i;
  }
}

TEST(WaveDecoding, RefusesWhatIsNoPcmSound) {
  QByteArray floating = WaveBytes({1, 22050, 16}, {0.5});
  // The format tag sits at byte 20, after the 12-byte RIFF header and the 8-byte chunk header. The
  // bits per sample follow at byte 34.
  qToLittleEndian<quint16>(3, floating.data() + 20);  // format 3: floating-point samples
  QByteArray sixBits = WaveBytes({1, 22050, 16}, {0.5});
  qToLittleEndian<quint16>(6, sixBits.data() + 34);
  // The first 36 bytes end exactly after the format chunk, so the format is valid but no data
  // chunk follows.
  const QByteArray noSound = WaveBytes({1, 22050, 16}, {}).left(36);
  for (const QByteArray& bytes :
       {QByteArray(), QByteArray("RIFF\0\0\0\0AVI ", 12), floating, sixBits, noSound})
    EXPECT_FALSE(DecodeWave(bytes).has_value());
}

TEST(WaveEncoding, ScalesTheLoudestSampleToTheLevelAskedFor) {
  // The loudest sample is 0.4 in size and must reach 0.5, a factor of 1.25: 0.1 becomes 0.125 and
  // 0.2 becomes 0.25. Signs are kept.
  const QByteArray bytes = EncodeWave({0.1f, -0.4f, 0.2f}, 0.5);
  ASSERT_EQ(bytes.size(), 44 + 6);
  EXPECT_EQ(qFromLittleEndian<qint16>(bytes.constData() + 44), std::lround(0.125 * 32767));
  EXPECT_EQ(qFromLittleEndian<qint16>(bytes.constData() + 46), std::lround(-0.5 * 32767));
  EXPECT_EQ(qFromLittleEndian<qint16>(bytes.constData() + 48), std::lround(0.25 * 32767));

  // Silence has no loudest sample to scale by, as its peak is zero; it must come out as plain
  // zeros of the same length.
  const QByteArray silence = EncodeWave({0.0f, 0.0f}, 0.5);
  ASSERT_EQ(silence.size(), 44 + 4);
  EXPECT_EQ(silence.mid(44), QByteArray(4, '\0'));
}

}  // namespace
