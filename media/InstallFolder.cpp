// The list of the install folder's media files, and their writing on all processor cores.
#include "media/InstallFolder.h"

#include <QBuffer>
#include <QDir>
#include <QSaveFile>
#include <atomic>
#include <functional>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "media/CityViews.h"
#include "media/Effects.h"
#include "media/Symbols.h"
#include "media/Tunes.h"
#include "media/Voices.h"
#include "media/Wave.h"

namespace {

// Effects a few decibels under full scale; music lower still (-6 dBFS), so that the effects
// stand out over it.
constexpr double kEffectPeak = 0.7;
constexpr double kVoicePeak = 0.8;
constexpr double kMusicPeak = 0.5;
constexpr int kJpegQuality = 90;

// One file still to be made: the picture or sound exists only once `bytes` is called, perhaps on a
// worker thread, so the function must own all it captures.
struct MediaFile {
  QString path;  // inside the install folder
  std::function<QByteArray()> bytes;
  // Text drawing and the speech synthesiser's process stay on the thread of the application.
  bool onMainThread = false;
};

// If the encoder writes nothing, the result stays empty and WriteWhole reports the file as failed.
QByteArray Jpeg(const QImage& picture) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  picture.save(&buffer, "JPG", kJpegQuality);
  return bytes;
}

std::vector<MediaFile> MediaFiles() {
  std::vector<MediaFile> files;
  // The longest jobs first, so that the threads run out of work together.
  for (int track = 1; track <= kBackgroundTracks; ++track)
    files.push_back({QString("Musiche/Mus%1.wav").arg(track, 2, 10, QChar('0')),
                     [track] { return EncodeWave(BackgroundTrack(track), kMusicPeak); }});
  files.push_back(
      {"Musiche/Mus00.wav", [] { return EncodeWave(IntroAndVictoryMusic(), kMusicPeak); }});
  for (int view = 1; view <= kCityViews; ++view)
    files.push_back({QString("Foto/Foto%1.jpg").arg(view, 2, 10, QChar('0')),
                     [view] { return Jpeg(CityView(view)); }});
  for (int symbol = 1; symbol <= 6; ++symbol) {
    files.push_back(
        {QString("Immagini/%1.jpg").arg(symbol), [symbol] { return Jpeg(SymbolPicture(symbol)); }});
    files.push_back({QString("Suoni/%1.wav").arg(symbol),
                     [symbol] { return EncodeWave(SymbolSound(symbol), kEffectPeak); }});
  }
  for (int throwNumber = 1; throwNumber <= 3; ++throwNumber)
    files.push_back({QString("Immagini/0%1.jpg").arg(throwNumber),
                     [throwNumber] { return Jpeg(ThrowButtonPicture(throwNumber)); }, true});

  const struct {
    const char* name;
    Samples (*make)();
  } effects[] = {{"Click.wav", ClickSound},
                 {"Punti.wav", RegistrationDing},
                 {"Dadi.wav", DiceRattle},
                 {"Stop.wav", RevealStopTone},
                 {"Posa1.wav", [] { return DieLanding(1); }},
                 {"Posa2.wav", [] { return DieLanding(2); }},
                 {"Deng.wav", RefusalDeng},
                 {"Vittoria.wav", VictoryFanfare},
                 {"Claps.wav", Applause},
                 {"Via.wav", GoSwoosh},
                 {"Sconfitta.wav", DefeatTones}};
  for (const auto& effect : effects)
    files.push_back({QString("Suoni/") + effect.name,
                     [make = effect.make] { return EncodeWave(make(), kEffectPeak); }});

  // With no synthesiser each phrase is sung: one MIDI note per syllable. The goodbye must end
  // before the main window closes every sound, 800 ms after the exit's "SI".
  const struct {
    const char* name;
    const char* text;
    std::vector<double> syllables;
    double longestSeconds;  // 0: as long as it is said
  } voices[] = {{"CiaoCiao.wav", "Ciao ciao!", {79, 76, 79, 76}, 0.75},
                {"Tocca a te.wav", "Tocca a te!", {72, 72, 76, 79}, 0},
                {"Gioca.wav", "Gioca!", {76, 79}, 0},
                {"Vai.wav", "Vai!", {72, 79}, 0}};
  for (const auto& voice : voices)
    files.push_back(
        {QString("Suoni/") + voice.name,
         [text = QString(voice.text), syllables = voice.syllables, longest = voice.longestSeconds] {
           Samples phrase = SpokenPhrase(text, syllables);
           if (longest > 0) phrase = EndingWithin(std::move(phrase), longest);
           return EncodeWave(phrase, kVoicePeak);
         },
         true});
  return files;
}

}  // namespace

// The checks run in order and stop at the first failure. Without a commit, QSaveFile drops its
// temporary file and leaves any earlier file at `path` as it was. The folder must already exist.
bool WriteWhole(const QString& path, const QByteArray& bytes) {
  QSaveFile file(path);
  return !bytes.isEmpty() && file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() &&
         file.commit();
}

QStringList WriteInstallFolder(const QString& folder) {
  const QDir root(folder);
  QStringList failed;
  // mkpath also succeeds on a folder that is already there, so a repeated run passes. If one can't
  // be created, the function returns before making any media.
  for (const char* subfolder : {"Immagini", "Foto", "Suoni", "Musiche"})
    if (!root.mkpath(subfolder)) failed << root.filePath(subfolder);
  if (!failed.isEmpty()) return failed;

  const std::vector<MediaFile> files = MediaFiles();
  std::mutex failedLock;
  // A failure is noted and the other files still get made. The lock covers just the shared list,
  // not the slow work of making and writing.
  auto make = [&](const MediaFile& file) {
    const QString path = root.filePath(file.path);
    if (!WriteWhole(path, file.bytes())) {
      const std::lock_guard<std::mutex> hold(failedLock);
      failed << path;
    }
  };
  // Each fetch-and-add hands out a different index, so no two workers take the same file, and a
  // worker that finishes early simply takes the next.
  std::atomic<std::size_t> next{0};
  std::vector<std::thread> workers;
  // hardware_concurrency may return 0 when the count is unknown; one worker is still needed then.
  const unsigned threads = std::max(1u, std::thread::hardware_concurrency());
  for (unsigned worker = 0; worker < threads; ++worker) {
    workers.emplace_back([&] {
      for (std::size_t i = next++; i < files.size(); i = next++)
        if (!files[i].onMainThread) make(files[i]);
    });
  }
  // These run here while the workers skip them, so this function must be called on the
  // application's thread.
  for (const MediaFile& file : files)
    if (file.onMainThread) make(file);
  // The workers use this function's local variables, so they must end before it returns; after
  // this, `failed` needs no lock.
  for (std::thread& worker : workers) worker.join();
  // Threads finish in varying order; sorting makes the list repeatable.
  failed.sort();
  return failed;
}
