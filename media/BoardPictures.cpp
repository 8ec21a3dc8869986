// The four pictures of the board, as the PNG files the program's resources are made of.
#include "media/BoardPictures.h"

#include <QBuffer>
#include <QDir>
#include <QImage>

#include "media/Emblems.h"
#include "media/InstallFolder.h"
#include "media/ScoreTable.h"

namespace {

// The buffer holds a pointer to bytes, so the encoded file grows in memory and WriteWhole receives
// it in one piece.
QByteArray Png(const QImage& picture) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  picture.save(&buffer, "PNG");
  return bytes;
}

}  // namespace

QStringList WriteBoardPictures(const QString& folder) {
  const QDir root(folder);
  // Without the folder nothing can be written, so its own path is returned as the one failure.
  if (!QDir().mkpath(folder)) return {folder};
  const struct {
    const char* name;
    QImage (*draw)();
  } pictures[] = {{"Tabella.png", ScoreTablePicture},
                  {"Logo.png", LogoPicture},
                  {"Decorazione.png", DecorationPicture},
                  {"Icona.png", WindowIconPicture}};
  QStringList failed;
  for (const auto& picture : pictures) {
    const QString path = root.filePath(picture.name);
    // A failure is noted and the loop goes on; an empty list means success.
    if (!WriteWhole(path, Png(picture.draw()))) failed << path;
  }
  return failed;
}
