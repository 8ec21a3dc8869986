// The one QApplication of the Qt view's tests, made by the first suite that needs it.
#pragma once

#include <QApplication>

inline void EnsureApplication() {
  if (QApplication::instance() != nullptr) return;
  static int argc = 1;
  static char name[] = "qt_tests";
  static char* argv[] = {name, nullptr};
  new QApplication(argc, argv);
}
