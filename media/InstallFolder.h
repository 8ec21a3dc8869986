// Writing the media of the install folder "Vantrice": every picture, sound and tune.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// Writes every media file under `folder`, creating its subfolders, and never touches any other
// file there: the game keeps its data files ("Dati.txt" and the others) beside them. Each file
// is replaced whole, so an interrupted run never leaves half a picture. Returns the files that
// could not be written.
QStringList WriteInstallFolder(const QString& folder);

// Writes `bytes` as the whole file at `path` through a temporary file, so that a reader never
// sees half of it; empty bytes count as a failure, since no media file is empty.
bool WriteWhole(const QString& path, const QByteArray& bytes);
