// Playing the game's sounds; with no audio output or an unreadable file, silence.
#include "platform/qt/QtAudio.h"

#include <QAudioSink>
#include <QMediaDevices>

#include "platform/FileSystem.h"
#include "platform/qt/WavFile.h"

namespace {

// Plays a sound by letting an audio sink pull samples from the WAV stream held beside it. Open
// makes such a player only for a plain file.
class SinkPlayer : public SoundPlayer {
 public:
  explicit SinkPlayer(const QString& path) : stream_(path) {
    const QAudioDevice output = QMediaDevices::defaultAudioOutput();
    // Without a sink Play does nothing, which is how an unusable file or output stays silent.
    if (stream_.Valid() && !output.isNull() && output.isFormatSupported(stream_.Format()))
      sink_ = std::make_unique<QAudioSink>(output, stream_.Format());
  }
  ~SinkPlayer() override {
    if (sink_) sink_->stop();
  }
  void Rewind() override {
    if (sink_) sink_->stop();
    stream_.Rewind();
  }
  void Play() override {
    if (!sink_) return;
    // Play does not rewind; it goes on from the stream's current position.
    sink_->stop();
    sink_->start(&stream_);
  }

 private:
  WavStream stream_;
  // Declared after the stream, so it is destroyed first and never outlives the device it reads.
  std::unique_ptr<QAudioSink> sink_;
};

}  // namespace

std::unique_ptr<SoundPlayer> QtAudio::Open(const std::string& gamePath) {
  if (!files_.IsPlainFile(gamePath)) return nullptr;
  const QString host = QString::fromStdString(files_.HostPath(gamePath).string());
  return std::make_unique<SinkPlayer>(host);
}
