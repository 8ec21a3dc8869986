// The generator of the install folder: draws and synthesises every picture, sound and tune.
#include <QGuiApplication>
#include <QStringList>
#include <cstdio>

#include "media/InstallFolder.h"

int main(int argc, char* argv[]) {
  // Drawing text needs fonts and fonts need a platform, but the build machine may have no display.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication application(argc, argv);
  const QStringList arguments = application.arguments();
  if (arguments.size() != 2) {
    std::fprintf(stderr, "usage: vantrice_media <output folder>\n");
    return 2;
  }
  const QStringList failed = WriteInstallFolder(arguments[1]);
  for (const QString& path : failed)
    std::fprintf(stderr, "vantrice_media: could not write %s\n", qPrintable(path));
  return failed.isEmpty() ? 0 : 1;
}
