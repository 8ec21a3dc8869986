// The program: builds the services and shows the main window.
#include <QApplication>
#include <QIcon>

#include "game/frmVantrice.h"
#include "platform/qt/QtServices.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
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
