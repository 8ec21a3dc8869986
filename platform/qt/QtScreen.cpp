// Measuring the screen.
#include "platform/qt/QtScreen.h"

#include <QGuiApplication>
#include <QScreen>

// Takes 1440 twips to the inch: at 96 dots per inch a pixel is 15 twips, so 1920 pixels give
// 28800.
QtScreen::QtScreen() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  // The header's default sizes then stay.
  if (screen == nullptr) return;
  tppX_ = static_cast<float>(1440.0 / screen->logicalDotsPerInchX());
  tppY_ = static_cast<float>(1440.0 / screen->logicalDotsPerInchY());
  width_ = static_cast<float>(screen->geometry().width()) * tppX_;
  height_ = static_cast<float>(screen->geometry().height()) * tppY_;
}
