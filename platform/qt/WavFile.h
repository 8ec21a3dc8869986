// The sound data of a PCM WAV file, read from disk as it plays rather than loaded whole.
#pragma once

#include <QAudioFormat>
#include <QFile>
#include <QIODevice>

class WavStream : public QIODevice {
 public:
  // Opens the file and finds its format and its sound data; Valid() tells whether it could.
  explicit WavStream(const QString& path);
  bool Valid() const { return valid_; }
  const QAudioFormat& Format() const { return format_; }
  // Back to the first sample.
  void Rewind();

  bool isSequential() const override { return true; }
  qint64 bytesAvailable() const override;

 protected:
  qint64 readData(char* data, qint64 maxSize) override;
  qint64 writeData(const char*, qint64) override { return -1; }

 private:
  bool ReadHeader();

  QFile file_;
  QAudioFormat format_;
  qint64 dataStart_ = 0;
  qint64 dataEnd_ = 0;
  bool valid_ = false;
};
