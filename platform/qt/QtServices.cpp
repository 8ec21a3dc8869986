// Building the program's services.
#include "platform/qt/QtServices.h"

#include <QFont>

// Gathers the service objects into one Services value. That member is declared last, so the
// objects it is given are already constructed.
QtServices::QtServices()
    : files(VANTRICE_DRIVE_C, std::filesystem::current_path()), services{scheduler, audio,  clock,
                                                                         random,    screen, files,
                                                                         windows} {}

// Qt turns to these substitutes when the named family is not installed.
void InstallFontSubstitutes() {
  QFont::insertSubstitution("Times New Roman", "Liberation Serif");
  QFont::insertSubstitution("Arial", "Liberation Sans");
  QFont::insertSubstitution("MS Sans Serif", "Liberation Sans");
}
