// Writing the board's own pictures, which the build compiles into the program.
#pragma once

#include <QString>
#include <QStringList>

// Writes Tabella.png, Logo.png, Decorazione.png and Icona.png into `folder`, creating it.
// Returns the files that could not be written.
QStringList WriteBoardPictures(const QString& folder);
