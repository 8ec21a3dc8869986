// The program: builds the services and shows the main window.
#include <malloc.h>

#include <QApplication>
#include <QIcon>
#include <QThreadPool>

#include "game/frmVantrice.h"
#include "platform/qt/QtServices.h"

int main(int argc, char* argv[]) {
  // The game is one thread of small steps: Qt's helper threads for picture work, each with a
  // memory arena of its own, would cost more memory than they ever save in time.
  mallopt(M_ARENA_MAX, 2);
  QApplication app(argc, argv);
  QThreadPool::globalInstance()->setMaxThreadCount(1);
  app.setWindowIcon(QIcon(":/tavola/Icona.png"));
  InstallFontSubstitutes();
  QtServices qt;
  frmVantrice board(qt.services);
  board.Show();
  // As the start screen does when it hands over to the board.
  board.lblGiocatori(1).SetCaption("Giocatore");
  board.lblScritteVarie(0).SetCaption("G");
  return app.exec();
}
