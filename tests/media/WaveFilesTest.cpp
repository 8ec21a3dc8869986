// Every sound and tune is a 16-bit mono 22050 Hz PCM WAV file of a fitting length and loudness.
#include <gtest/gtest.h>

#include <QFile>
#include <QtEndian>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>
#include <vector>

#include "MediaFolder.h"

namespace {

// Checks the installed WAV files for format, length, loudness and silent gaps. ReadWave walks the
// chunks of one file and returns its header fields and samples as a WaveFile, whose Seconds and
// PeakDecibels the tests hold against fixed bounds. Names come from MediaFileNames, from the table
// of sounds or from a track number, and InstallPath turns them into paths. ReadWave takes the
// samples as 16-bit whatever the header says, so the lengths and peaks mean something only for
// files that also pass the format test.
struct WaveFile {
  quint32 riffSize = 0;
  quint32 formatSize = 0;
  quint16 formatTag = 0;
  quint16 channels = 0;
  quint32 rate = 0;
  quint32 byteRate = 0;
  quint16 blockAlign = 0;
  quint16 bits = 0;
  qint64 dataStart = 0;
  quint32 dataSize = 0;
  qint64 fileSize = 0;
  std::vector<qint16> samples;

  // Divides by the fixed rate, not by the rate field, and counts each sample as a frame: 44100
  // samples are 2 seconds only in a mono file at 22050 Hz.
  double Seconds() const { return static_cast<double>(samples.size()) / 22050.0; }
  // The loudest sample in decibels under full scale.
  double PeakDecibels() const {
    // Kept as int because the size of -32768 does not fit a qint16.
    int peak = 0;
    for (qint16 sample : samples) peak = std::max(peak, std::abs(static_cast<int>(sample)));
    // The logarithm of zero is not finite, so silence gets a value far below the lower loudness
    // bounds. A peak of 16384 gives about -6 dB.
    return peak == 0 ? -1000.0 : 20.0 * std::log10(peak / 32768.0);
  }
};

// Reads the chunks as any player would: "fmt " and then "data", skipping others.
std::optional<WaveFile> ReadWave(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
  const QByteArray bytes = file.readAll();
  const char* data = bytes.constData();
  WaveFile wave;
  wave.fileSize = bytes.size();
  // The length is tested first, so that the comparisons stay within a file shorter than 12 bytes.
  if (bytes.size() < 12 || std::memcmp(data, "RIFF", 4) != 0 ||
      std::memcmp(data + 8, "WAVE", 4) != 0)
    return std::nullopt;
  wave.riffSize = qFromLittleEndian<quint32>(data + 4);
  qint64 position = 12;
  // A chunk needs its whole 8-byte header in the file; fewer bytes left over at the end are
  // ignored.
  while (position + 8 <= bytes.size()) {
    const quint32 size = qFromLittleEndian<quint32>(data + position + 4);
    const char* body = data + position + 8;
    if (std::memcmp(data + position, "fmt ", 4) == 0 && size >= 16) {
      wave.formatSize = size;
      wave.formatTag = qFromLittleEndian<quint16>(body);
      wave.channels = qFromLittleEndian<quint16>(body + 2);
      wave.rate = qFromLittleEndian<quint32>(body + 4);
      wave.byteRate = qFromLittleEndian<quint32>(body + 8);
      wave.blockAlign = qFromLittleEndian<quint16>(body + 12);
      wave.bits = qFromLittleEndian<quint16>(body + 14);
    } else if (std::memcmp(data + position, "data", 4) == 0) {
      wave.dataStart = position + 8;
      wave.dataSize = size;
      // The declared size is kept in dataSize for the tests, but no more samples are read than the
      // file holds. An odd last byte is dropped by the halving.
      const qint64 available = std::min<qint64>(size, bytes.size() - wave.dataStart);
      wave.samples.resize(static_cast<std::size_t>(available / 2));
      for (std::size_t i = 0; i < wave.samples.size(); ++i)
        wave.samples[i] = qFromLittleEndian<qint16>(body + 2 * i);
      // Reading stops at the first data chunk. Format fields keep their zeros if no format chunk
      // came before it, and the format test then fails.
      return wave;
    }
    // Chunks start at even offsets: a chunk of size 3 takes 8 + 3 + 1 = 12 bytes.
    position += 8 + size + (size & 1);
  }
  // Reached when the chunks run out without any "data", which callers see just as they see a file
  // that could not be opened.
  return std::nullopt;
}

// Both bounds are inclusive.
struct SoundCase {
  const char* name;
  double shortest;  // seconds
  double longest;
};

// What each sound stands for bounds its length: a click is over at once, a fanfare takes its time.
const SoundCase kSounds[] = {
    {"Suoni/1.wav", 0.2, 0.6},         {"Suoni/2.wav", 0.2, 0.6},
    {"Suoni/3.wav", 0.2, 0.6},         {"Suoni/4.wav", 0.2, 0.6},
    {"Suoni/5.wav", 0.2, 0.6},         {"Suoni/6.wav", 0.2, 0.6},
    {"Suoni/Click.wav", 0.01, 0.15},   {"Suoni/Punti.wav", 0.2, 1.0},
    {"Suoni/Dadi.wav", 0.6, 1.0},      {"Suoni/CiaoCiao.wav", 0.4, 2.5},
    {"Suoni/Stop.wav", 0.15, 0.6},     {"Suoni/Posa2.wav", 0.08, 0.4},
    {"Suoni/Posa1.wav", 0.08, 0.4},    {"Suoni/Deng.wav", 0.2, 1.0},
    {"Suoni/Vittoria.wav", 2.0, 3.0},  {"Suoni/Claps.wav", 2.0, 3.0},
    {"Suoni/Via.wav", 0.1, 0.5},       {"Suoni/Tocca a te.wav", 0.4, 2.5},
    {"Suoni/Gioca.wav", 0.3, 2.0},     {"Suoni/Vai.wav", 0.3, 2.0},
    {"Suoni/Sconfitta.wav", 1.5, 2.5}, {"Musiche/Mus00.wav", 30.0, 60.0},
};

// The main window closes every sound 800 ms after the exit's "SI", which starts the goodbye:
// the goodbye must be over by then, whole and audible, fading out rather than cut.
TEST(WaveFiles, TheGoodbyeIsHeardWholeBeforeTheWindowCloses) {
  const std::optional<WaveFile> wave = ReadWave(InstallPath("Suoni/CiaoCiao.wav"));
  ASSERT_TRUE(wave.has_value());
  EXPECT_LE(wave->Seconds(), 0.75);
  const std::size_t window = 22050 / 100;  // 10 ms
  int loudWindows = 0;
  for (std::size_t start = 0; start + window <= wave->samples.size(); start += window) {
    int loudest = 0;
    for (std::size_t i = start; i < start + window; ++i)
      loudest = std::max(loudest, std::abs(static_cast<int>(wave->samples[i])));
    if (loudest > 1000) ++loudWindows;  // above -30 dBFS
  }
  EXPECT_GE(loudWindows, 30) << "under 0.3 s of speech";
  const std::size_t lastMillisecond = 22;
  ASSERT_GT(wave->samples.size(), lastMillisecond);
  int lastLoudest = 0;
  for (std::size_t i = wave->samples.size() - lastMillisecond; i < wave->samples.size(); ++i)
    lastLoudest = std::max(lastLoudest, std::abs(static_cast<int>(wave->samples[i])));
  EXPECT_LT(lastLoudest, 330) << "the last millisecond must be under -40 dBFS";
}

// The game's table of track lengths: the game moves on after these many seconds.
const int kTrackSeconds[] = {167, 148, 124, 120, 143, 128, 97, 169, 136, 117, 125, 177};

TEST(WaveFiles, AreMonoSixteenBitPcmAt22050HzWithTrueSizes) {
  for (const QString& name : MediaFileNames()) {
    if (!name.endsWith(".wav")) continue;
    SCOPED_TRACE(name.toStdString());
    const std::optional<WaveFile> wave = ReadWave(InstallPath(name));
    // An assertion rather than an expectation, because the lines below read through the optional.
    // It ends the whole test at the first unreadable file.
    ASSERT_TRUE(wave.has_value());
    EXPECT_EQ(wave->formatTag, 1);
    EXPECT_EQ(wave->channels, 1);
    EXPECT_EQ(wave->rate, 22050u);
    EXPECT_EQ(wave->bits, 16);
    EXPECT_EQ(wave->blockAlign, 2);
    // One mono 16-bit frame takes 2 bytes, and 22050 of them a second make 44100.
    EXPECT_EQ(wave->byteRate, 44100u);
    EXPECT_EQ(wave->formatSize, 16u);
    EXPECT_EQ(wave->riffSize, wave->fileSize - 8);
    // The data chunk must be the last thing in the file: a trailing chunk or a cut-off sound
    // breaks this equality.
    EXPECT_EQ(wave->dataStart + wave->dataSize, wave->fileSize);
  }
}

TEST(WaveFiles, SoundsLastWhatTheyStandFor) {
  for (const SoundCase& sound : kSounds) {
    SCOPED_TRACE(sound.name);
    const std::optional<WaveFile> wave = ReadWave(InstallPath(sound.name));
    ASSERT_TRUE(wave.has_value());
    EXPECT_GE(wave->Seconds(), sound.shortest);
    EXPECT_LE(wave->Seconds(), sound.longest);
  }
}

TEST(WaveFiles, BackgroundTracksOutlastTheirPlace) {
  // Track 0 has no entry in kTrackSeconds and is bounded by kSounds instead. The table starts with
  // track 1, hence the index track - 1.
  for (int track = 1; track <= 12; ++track) {
    // The number is padded to two digits, so track 1 gives Mus01.wav.
    const QString name = QString("Musiche/Mus%1.wav").arg(track, 2, 10, QChar('0'));
    SCOPED_TRACE(name.toStdString());
    const std::optional<WaveFile> wave = ReadWave(InstallPath(name));
    ASSERT_TRUE(wave.has_value());
    EXPECT_GE(wave->Seconds(), kTrackSeconds[track - 1]);
    // A track may run over its place by two seconds at most: the first must last from 167 to 169
    // seconds.
    EXPECT_LE(wave->Seconds(), kTrackSeconds[track - 1] + 2.0);
  }
}

// Audible, never clipped, and the music quieter than the effects that play over it.
TEST(WaveFiles, LoudnessFitsTheirUse) {
  for (const QString& name : MediaFileNames()) {
    if (!name.endsWith(".wav")) continue;
    SCOPED_TRACE(name.toStdString());
    const std::optional<WaveFile> wave = ReadWave(InstallPath(name));
    ASSERT_TRUE(wave.has_value());
    const double peak = wave->PeakDecibels();
    // In sample values the ceiling of -0.5 dB is about 30900 of 32768. Music must peak between
    // about 11600 and 19500, other sounds above about 8200.
    EXPECT_LT(peak, -0.5);
    if (name.startsWith("Musiche/")) {
      EXPECT_GT(peak, -9.0);
      EXPECT_LT(peak, -4.5);
    } else {
      EXPECT_GT(peak, -12.0);
    }
  }
}

// A tune that falls silent in the middle would sound like the game had stopped its music.
TEST(WaveFiles, TracksPlayFromStartToEnd) {
  for (int track = 0; track <= 12; ++track) {
    const QString name = QString("Musiche/Mus%1.wav").arg(track, 2, 10, QChar('0'));
    SCOPED_TRACE(name.toStdString());
    const std::optional<WaveFile> wave = ReadWave(InstallPath(name));
    ASSERT_TRUE(wave.has_value());
    // The loop needs four seconds from its start to the end, so a track of 10 seconds has its
    // first seven checked. A track under four seconds would have none checked.
    const std::size_t second = 22050;
    // Every whole second but the fading last three holds some sound.
    for (std::size_t start = 0; start + 4 * second <= wave->samples.size(); start += second) {
      int loudest = 0;
      for (std::size_t i = start; i < start + second; ++i)
        loudest = std::max(loudest, std::abs(static_cast<int>(wave->samples[i])));
      // About 41 dB under full scale. The assertion stops at the first quiet second, and the
      // division turns the sample index into that second's number.
      ASSERT_GT(loudest, 300) << "silent second at " << start / second;
    }
  }
}

}  // namespace
