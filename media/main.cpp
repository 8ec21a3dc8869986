// The generator of the media: the install folder's pictures, sounds and tunes, or the board's own.
#include <QGuiApplication>
#include <QStringList>
#include <cstdio>

#include "media/BoardPictures.h"
#include "media/InstallFolder.h"

int main(int argc, char* argv[]) {
  // Drawing text needs fonts and fonts need a platform, but the build machine may have no display.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication application(argc, argv);
  const QStringList arguments = application.arguments();
  const bool board = arguments.size() == 3 && arguments[1] == "--board";
  if (arguments.size() != 2 && !board) {
    std::fprintf(stderr,
                 "usage: vantrice_media <install folder>\n"
                 "       vantrice_media --board <folder of the board's pictures>\n");
    return 2;
  }
  const QStringList failed =
      board ? WriteBoardPictures(arguments[2]) : WriteInstallFolder(arguments[1]);
  for (const QString& path : failed)
    std::fprintf(stderr, "vantrice_media: could not write %s\n", qPrintable(path));
  return failed.isEmpty() ? 0 : 1;
}
