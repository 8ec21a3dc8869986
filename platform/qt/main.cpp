// The program: builds the services and the three windows, and opens on the start screen.
#include <QApplication>
#include <QDir>
#include <QIcon>
#include <QThreadPool>

#include "game/frmVantrice.h"
#include "platform/qt/QtServices.h"
#include "screens/frmSplashVantrice.h"
#include "screens/frmVantriceKZ.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  // Started from a shortcut or from any other folder, the program finds its install folder
  // beside itself when no install root holds it.
  QDir::setCurrent(QCoreApplication::applicationDirPath());
  app.setWindowIcon(QIcon(":/tavola/Icona.png"));
  InstallFontSubstitutes();
  // The game's pictures are small: Qt's worker threads for scaling and converting them cost
  // more in wake-ups than they save, most of all in the slide show, which decodes a photo on
  // every tick.
  QThreadPool::globalInstance()->setMaxThreadCount(1);
  QtServices qt;
  frmVantrice board(qt.services);
  frmSplashVantrice splash(qt.services, board);
  frmVantriceKZ autori(qt.services);
  board.SetFinestre(&splash, &autori);
  splash.Show();
  // The program ends when the last of its windows unloads, or when the player closes a window
  // from outside the game (which saves nothing).
  const int code = app.exec();
  qt.windows.CloseAll();
  return code;
}
